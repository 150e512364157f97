// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WaveFile.h"

#include "files/RegularFile.h"

#include <QtEndian>

#include <cstring>

namespace files {
namespace {

constexpr qsizetype kRiffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr qsizetype kChunkHeaderBytes = 8; // id, size
constexpr quint32 kMinFormatBytes = 16;
constexpr quint16 kPcm = 1;
constexpr quint16 kExtensible = 0xFFFE;
constexpr quint32 kMinExtensibleBytes = 40;
// The GUID of PCM in an extensible format chunk, after its first two bytes (the format tag).
constexpr char kPcmGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

quint32 read32(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 read16(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

struct Format {
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
};

// The format a chunk states, when it is PCM the decoder plays; channels 0 otherwise.
Format pcmFormat(QByteArrayView chunk) {
    quint16 tag = read16(chunk, 0);
    if (tag == kExtensible && chunk.size() >= kMinExtensibleBytes &&
        chunk.sliced(26, 14) == QByteArrayView(kPcmGuidTail, 14) && read16(chunk, 24) == kPcm)
        tag = kPcm;
    const Format format{read16(chunk, 2), read32(chunk, 4), read16(chunk, 14)};
    const quint16 blockAlign = read16(chunk, 12);
    if (tag != kPcm || format.channels < 1 || format.channels > 2 ||
        (format.bits != 8 && format.bits != 16) || format.rate < kMinSampleRate ||
        format.rate > kMaxSampleRate || blockAlign != format.channels * format.bits / 8)
        return {};
    return format;
}

QByteArray header(const Format& format, quint32 dataBytes) {
    const quint16 frameBytes = format.channels * format.bits / 8;
    QByteArray bytes(44, '\0');
    char* at = bytes.data();
    const auto put = [&](const char* text) {
        memcpy(at, text, 4);
        at += 4;
    };
    const auto put32 = [&](quint32 value) {
        qToLittleEndian(value, at);
        at += 4;
    };
    const auto put16 = [&](quint16 value) {
        qToLittleEndian(value, at);
        at += 2;
    };
    put("RIFF");
    put32(36 + dataBytes);
    put("WAVE");
    put("fmt ");
    put32(16);
    put16(kPcm);
    put16(format.channels);
    put32(format.rate);
    put32(format.rate * frameBytes);
    put16(frameBytes);
    put16(format.bits);
    put("data");
    put32(dataBytes);
    return bytes;
}

} // namespace

QByteArray DecodableWave(QByteArrayView bytes) {
    if (bytes.size() < kRiffHeaderBytes || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return {};
    // Everything the RIFF size claims must be there; bytes after it are left alone.
    const qint64 riffEnd = qint64(read32(bytes, 4)) + 8;
    if (riffEnd > bytes.size() || riffEnd < kRiffHeaderBytes)
        return {};

    Format format;
    qint64 at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= riffEnd) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const qint64 size = read32(bytes, at + 4);
        const qint64 body = at + kChunkHeaderBytes;
        if (size > riffEnd - body)
            return {};
        if (id == "fmt ") {
            if (size < kMinFormatBytes)
                return {};
            format = pcmFormat(bytes.sliced(body, size));
            if (format.channels == 0)
                return {};
        } else if (id == "data") {
            const qint64 frameBytes = format.channels * format.bits / 8;
            if (frameBytes == 0 || size == 0 || size % frameBytes != 0)
                return {};
            return header(format, quint32(size)) + bytes.sliced(body, size).toByteArray();
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return {};
}

bool IsWellFormedWave(QByteArrayView bytes) {
    return !DecodableWave(bytes).isEmpty();
}

QByteArray ReadDecodableWave(const QString& path) {
    // A FIFO or a device named like a sound would block or never end: only regular files are read.
    const FileBytes file = ReadRegularFile(path, kMaxSoundFileBytes);
    return file.outcome == ReadOutcome::Read ? DecodableWave(file.bytes) : QByteArray();
}

bool IsPlayableWaveFile(const QString& path) {
    return !ReadDecodableWave(path).isEmpty();
}

} // namespace files
