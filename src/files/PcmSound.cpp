// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PcmSound.h"

#include "files/WaveFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace files {
namespace {

// Turns a wave into signed 16-bit samples and converts such samples to another rate and channel
// count. DecodePcm() reads the header at fixed offsets and widens 8-bit data, so ConvertPcm() has
// a single sample format to handle. Neither changes its input.
constexpr qsizetype kHeaderBytes = 44;

} // namespace

std::optional<PcmSound> DecodePcm(QByteArrayView checkedWave) {
    // The header DecodableWave lays out: channels at 22, rate at 24, bits at 34, data size at 40.
    if (checkedWave.size() < kHeaderBytes || checkedWave.first(4) != "RIFF")
        return std::nullopt;
    const char* header = checkedWave.data();
    const PcmFormat format{qFromLittleEndian<quint32>(header + 24), qFromLittleEndian<quint16>(header + 22)};
    const quint16 bits = qFromLittleEndian<quint16>(header + 34);
    const quint32 dataBytes = qFromLittleEndian<quint32>(header + 40);
    // The size is compared in 64 bits against what really follows the header, so sliced() below
    // cannot run past the end.
    if (format.channels < 1 || format.channels > 2 || format.rate == 0 || (bits != 8 && bits != 16) ||
        dataBytes == 0 || dataBytes > quint64(checkedWave.size() - kHeaderBytes))
        return std::nullopt;
    const QByteArrayView data = checkedWave.sliced(kHeaderBytes, dataBytes);
    PcmSound sound{format, {}};
    if (bits == 16) {
        // Clearing the lowest bit drops an odd last byte: 5 bytes of data give 4, or two samples.
        sound.samples = QByteArray(data.data(), data.size() & ~qsizetype(1));
        return sound;
    }
    // 8-bit samples are unsigned, centred on 128.
    sound.samples.resize(data.size() * 2);
    char* out = sound.samples.data();
    // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (qsizetype i = 0; i < data.size(); ++i)
        qToLittleEndian<qint16>(qint16((int(quint8(data[i])) - 128) * 256), out + 2 * i);
    return sound;
}

// Formats it cannot handle, such as a rate of 0 or three channels, also return the samples
// unchanged, so the result is not proof that a conversion took place.
QByteArray ConvertPcm(const PcmSound& sound, PcmFormat to) {
    if (sound.format == to || to.rate == 0 || to.channels < 1 || to.channels > 2 || sound.format.rate == 0 ||
        sound.format.channels < 1 || sound.format.channels > 2)
        return sound.samples;
    const int fromChannels = sound.format.channels;
    // The division drops an incomplete last frame: 10 bytes of stereo hold 2 frames.
    const qsizetype frames = sound.samples.size() / (2 * fromChannels);
    if (frames == 0)
        return {};
    // One channel first (two averaged), then the rate, then the channels asked for.
    std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
    const char* in = sound.samples.constData();
    for (qsizetype f = 0; f < frames; ++f) {
        left[f] = qFromLittleEndian<qint16>(in + 2 * fromChannels * f);
        right[f] = fromChannels == 2 ? qFromLittleEndian<qint16>(in + 2 * fromChannels * f + 2) : left[f];
    }
    const bool keepStereo = fromChannels == 2 && to.channels == 2;
    const double step = double(sound.format.rate) / to.rate;
    // Counts the output positions that do not pass the last input frame. With 4 frames going from
    // 22050 to 44100, step is 0.5 and the count is floor(3 / 0.5) + 1 = 7, at positions 0 to 3.
    const qsizetype outFrames = std::max<qsizetype>(1, qsizetype(std::floor((frames - 1) / step)) + 1);
    QByteArray out(outFrames * 2 * to.channels, Qt::Uninitialized);
    char* at = out.data();
    const auto sampleAt = [&](const std::vector<float>& channel, double position) {
        const qsizetype i = qsizetype(position);
        const double t = position - i;
        const float a = channel[std::size_t(i)];
        // The last frame has no successor, so it stands in for its own neighbour and is held.
        const float b = i + 1 < frames ? channel[std::size_t(i + 1)] : a;
        return a + float(t) * (b - a);
    };
    for (qsizetype f = 0; f < outFrames; ++f) {
        const double position = f * step;
        const float l = sampleAt(left, position);
        const float r = sampleAt(right, position);
        const auto put = [&](float value) {
            qToLittleEndian<qint16>(qint16(std::lround(std::clamp(value, -32768.0f, 32767.0f))), at);
            at += 2;
        };
        // A mono source has equal left and right values, so averaging leaves it as it was; stereo
        // values of 100 and 300 give 200.
        if (to.channels == 1) {
            put((l + r) / 2);
        } else if (keepStereo) {
            put(l);
            put(r);
        } else {
            // Reached only for a mono source with stereo output, so m equals l and is written
            // twice to fill the frame.
            const float m = (l + r) / 2;
            put(m);
            put(m);
        }
    }
    return out;
}

} // namespace files
