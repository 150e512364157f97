#include "files/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace files {
namespace {

constexpr qsizetype kRiffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr qsizetype kChunkHeaderBytes = 8; // id, size
constexpr quint32 kMinFormatBytes = 16;

quint32 sizeAt(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

} // namespace

bool IsWellFormedWave(QByteArrayView bytes) {
    if (bytes.size() < kRiffHeaderBytes || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return false;
    // Everything the RIFF size claims must be there; bytes after it are left alone.
    const qint64 riffEnd = qint64(sizeAt(bytes, 4)) + 8;
    if (riffEnd > bytes.size() || riffEnd < kRiffHeaderBytes)
        return false;

    bool formatSeen = false;
    qint64 at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= riffEnd) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const qint64 size = sizeAt(bytes, at + 4);
        const qint64 body = at + kChunkHeaderBytes;
        if (size > riffEnd - body)
            return false;
        if (id == "fmt ") {
            if (size < kMinFormatBytes)
                return false;
            formatSeen = true;
        } else if (id == "data") {
            return formatSeen;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return false;
}

bool IsPlayableWaveFile(const QString& path) {
    // A FIFO or a device named like a sound would block or never end: only regular files are read.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxSoundFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte past the size tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(info.size() + 1);
    return bytes.size() == info.size() && IsWellFormedWave(bytes);
}

} // namespace files
