// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StockSounds.h"

#include "files/ReplaceFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace {

QByteArray DigestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The file's bytes, or nothing when it cannot be read whole.
std::optional<QByteArray> ReadWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

StockSoundRecord::StockSoundRecord(const QString& gameFolder)
    : m_path(QDir(gameFolder).filePath(QString::fromLatin1(kStockSoundsRecord))) {
    const std::optional<QByteArray> bytes = ReadWhole(m_path);
    if (!bytes)
        return;
    // A line: the name, its size and its digest, separated by tabs; a line that is not is skipped.
    for (const QByteArray& line : bytes->split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        bool sized = false;
        const qint64 size = fields.size() == 3 ? fields[1].toLongLong(&sized) : 0;
        if (sized && !fields[0].isEmpty())
            m_copied.insert(QString::fromUtf8(fields[0]), {size, fields[2]});
    }
}

bool StockSoundRecord::bring(const QString& from, const QString& to) {
    const QString name = QFileInfo(to).fileName();
    const QFileInfo held(to);
    const bool there = held.exists() || held.isSymLink();
    // A link, a folder or a device under the name is the player's.
    if (there && (held.isSymLink() || !held.isFile()))
        return true;
    const auto copied = m_copied.constFind(name);
    const bool recorded = copied != m_copied.cend();
    if (there && recorded && held.size() != copied->size)
        return true;
    const std::optional<QByteArray> stock = ReadWhole(from);
    if (!stock)
        return there;
    const QByteArray digest = DigestOf(*stock);
    if (there) {
        if (!recorded) {
            // Copied before the record was kept: counted as the stock sound when it is one.
            const std::optional<QByteArray> current =
                held.size() == stock->size() ? ReadWhole(to) : std::nullopt;
            if (current && DigestOf(*current) == digest) {
                m_copied.insert(name, {stock->size(), digest});
                m_changed = true;
            }
            return true;
        }
        if (copied->digest == digest)
            return true;
        const std::optional<QByteArray> current = ReadWhole(to);
        if (!current || DigestOf(*current) != copied->digest)
            return true;
    }
    if (!files::ReplaceFile(to, *stock))
        return there; // an old copy that could not be refreshed is still a sound to play
    m_copied.insert(name, {stock->size(), digest});
    m_changed = true;
    return true;
}

void StockSoundRecord::save() {
    if (!m_changed)
        return;
    QStringList names = m_copied.keys();
    names.sort();
    QByteArray bytes;
    for (const QString& name : names) {
        const Copied& copied = m_copied.value(name);
        bytes += name.toUtf8() + '\t' + QByteArray::number(copied.size) + '\t' + copied.digest + '\n';
    }
    // Should it not be written, a sound the player never changed is not refreshed by the next
    // upgrade; nothing of the player's is at stake.
    files::ReplaceFile(m_path, bytes);
    m_changed = false;
}
