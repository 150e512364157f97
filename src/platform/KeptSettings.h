// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choices the game keeps between runs, in an INI file of groups and keys as Qt writes one. The
// file is read once, as the game starts, up to a size no settings file comes near, and written on a
// thread of its own: a slow disk or a huge file never holds up a key. A choice that cannot be kept
// is told, with why.

#include "shell/KeptValues.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The largest settings file read; a larger one is left as it is, and nothing is kept in it.
inline constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// The value of group/key in the INI text; nothing when it holds none.
std::optional<QString> IniValue(const QByteArray& ini, const QString& group, const QString& key);
// The INI text with group/key set to value: the key's line replaced, or added to its group, or the
// group added at the end; every other line kept byte for byte.
QByteArray WithIniValue(const QByteArray& ini, const QString& group, const QString& key,
                        const QString& value);

class KeptSettings : public QObject, public KeptValues {
public:
    explicit KeptSettings(QString path);
    // Waits 50 ms at most for a write under way; one that takes longer is left to end with the game.
    ~KeptSettings() override;
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

    // The player's settings file: Lexomir/Lexomir.ini in the player's settings folder.
    static QString PlayerFile();

    std::optional<QString> value(const QString& group, const QString& key) const override;
    // Keeps group/key = value. When it cannot be kept, notKept is called later, on this object's
    // thread, with why, for the player ("the folder ... may not be written to").
    void setValue(const QString& group, const QString& key, const QString& value,
                  std::function<void(const QString& why)> notKept = {});

    // The same, with nothing told when it cannot be kept.
    void keep(const QString& group, const QString& key, const QString& value) override {
        setValue(group, key, value);
    }
    // Waits up to ms for the writes asked for so far; true when they are done.
    bool waitForWrites(int ms);

private:
    struct Writer;
    QString m_path;
    QByteArray m_content;
    QString m_unwritable; // why nothing can be kept in the file, when it was not read
    std::shared_ptr<Writer> m_writer;
};
