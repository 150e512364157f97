// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PcmSound.h"
#include "files/WaveFile.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray Samples(const std::vector<qint16>& values) {
    QByteArray bytes(qsizetype(values.size()) * 2, '\0');
    for (std::size_t i = 0; i < values.size(); ++i)
        qToLittleEndian(values[i], bytes.data() + 2 * i);
    return bytes;
}

// A whole WAV file of PCM in the given format.
QByteArray Wave(quint16 channels, quint32 rate, quint16 bits, const QByteArray& data) {
    QByteArray header(44, '\0');
    char* at = header.data();
    memcpy(at, "RIFF", 4);
    qToLittleEndian<quint32>(36 + data.size(), at + 4);
    memcpy(at + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, at + 16);
    qToLittleEndian<quint16>(1, at + 20);
    qToLittleEndian<quint16>(channels, at + 22);
    qToLittleEndian<quint32>(rate, at + 24);
    qToLittleEndian<quint32>(rate * channels * bits / 8, at + 28);
    qToLittleEndian<quint16>(channels * bits / 8, at + 32);
    qToLittleEndian<quint16>(bits, at + 34);
    memcpy(at + 36, "data", 4);
    qToLittleEndian<quint32>(data.size(), at + 40);
    return header + data;
}

// A checked sound decodes to 16-bit samples in its own format: 8-bit ones centred on zero.
TEST(PcmSound, DecodesTheCheckedSound) {
    const QByteArray sixteen = Samples({0, 1000, -1000, 32767});
    const auto mono = files::DecodePcm(files::DecodableWave(Wave(1, 22050, 16, sixteen)));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->format, (files::PcmFormat{22050, 1}));
    EXPECT_EQ(mono->samples, sixteen);

    const auto eight =
        files::DecodePcm(files::DecodableWave(Wave(2, 8000, 8, QByteArray("\x80\xFF\x00\x81", 4))));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->format, (files::PcmFormat{8000, 2}));
    EXPECT_EQ(eight->samples, Samples({0, 127 * 256, -128 * 256, 256}));

    EXPECT_FALSE(files::DecodePcm(QByteArray("not a sound at all, but long enough to hold a header")));
    EXPECT_FALSE(files::DecodePcm(QByteArray()));
}

// A sound in another format than the stream's is converted: channels doubled or averaged, the rate
// by linear steps between frames; the same format is left as it is.
TEST(PcmSound, ConvertsToTheStreamsFormat) {
    const files::PcmSound mono{{1000, 1}, Samples({0, 100, 200})};
    const files::PcmSound stereo{{1000, 2}, Samples({0, 100, 200, 300})};
    struct Case {
        const char* what;
        const files::PcmSound& sound;
        files::PcmFormat to;
        std::vector<qint16> expected;
    } const cases[] = {
        {"same format", mono, {1000, 1}, {0, 100, 200}},
        {"mono to stereo", mono, {1000, 2}, {0, 0, 100, 100, 200, 200}},
        {"stereo to mono", stereo, {1000, 1}, {50, 250}},
        {"twice the rate", mono, {2000, 1}, {0, 50, 100, 150, 200}},
        {"half the rate", mono, {500, 1}, {0, 200}},
        {"stereo at twice the rate", stereo, {2000, 2}, {0, 100, 100, 200, 200, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::ConvertPcm(c.sound, c.to), Samples(c.expected)) << c.what;
}

} // namespace
