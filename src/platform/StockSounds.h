// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stock sounds in an installed game's folder, and what each was when it was copied there: a
// later start brings a sound that is missing, and refreshes a stock sound the player left as it
// came when an upgrade changed it; a sound the player replaced is never touched.

#include <QByteArray>
#include <QHash>
#include <QString>

// The hidden file in the game's folder naming the stock sounds copied into it, each with its size
// and digest as copied.
inline constexpr char kStockSoundsRecord[] = ".stock-sounds";

class StockSoundRecord {
public:
    // Reads the record in gameFolder; a missing or unreadable one counts as empty.
    explicit StockSoundRecord(const QString& gameFolder);

    // Brings the stock sound from into the game's folder as to: copies it where nothing of that
    // name is, and replaces a regular file that is still the stock sound the record names with a
    // changed stock sound. False only when a copy was due and could not be made whole.
    bool bring(const QString& from, const QString& to);

    // Writes the record back when anything changed.
    void save();

private:
    struct Copied {
        qint64 size = 0;
        QByteArray digest; // SHA-256, in hex
    };
    QString m_path;
    QHash<QString, Copied> m_copied;
    bool m_changed = false;
};
