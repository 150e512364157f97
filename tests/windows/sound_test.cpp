// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WaveFile.h"
#include "platform/QtSoundPlayer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct WaveShape {
    std::uint16_t audioFormat = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint32_t dataBytes = 4410;
};

// A WAV file of silence: by default a real one, 16-bit mono PCM at 22.05 kHz, a tenth of a second.
// A data chunk of odd length gets the pad byte RIFF asks for.
QByteArray WaveBytes(const WaveShape& shape = {}) {
    QByteArray bytes;
    const auto add32 = [&](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    const auto add16 = [&](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    const std::uint16_t frameBytes = shape.channels * shape.bits / 8;
    bytes.append("RIFF");
    add32(36 + shape.dataBytes + (shape.dataBytes & 1));
    bytes.append("WAVEfmt ");
    add32(16);
    add16(shape.audioFormat);
    add16(shape.channels);
    add32(shape.rate);
    add32(shape.rate * frameBytes);
    add16(frameBytes);
    add16(shape.bits);
    bytes.append("data");
    add32(shape.dataBytes);
    bytes.append(QByteArray(shape.dataBytes, shape.bits == 8 ? '\x80' : '\0'));
    if (shape.dataBytes & 1)
        bytes.append('\0');
    return bytes;
}

QByteArray WaveBytes(std::uint16_t audioFormat) {
    WaveShape shape;
    shape.audioFormat = audioFormat;
    return WaveBytes(shape);
}

// The sound stream as the player drives it: what was opened, written and cut off.
class RecordingOutput : public SoundOutput {
public:
    struct Log {
        QList<files::PcmFormat> opened;
        QList<QByteArray> played;
        int stops = 0;
        int closes = 0;
    };
    explicit RecordingOutput(Log& log)
        : m_log(log) {}
    void open(const files::PcmFormat& format) override {
        if (m_open && format == m_format)
            return;
        m_open = true;
        m_format = format;
        m_log.opened << format;
    }
    void close() override {
        m_open = false;
        ++m_log.closes;
    }
    bool isOpen() const override { return m_open; }
    files::PcmFormat format() const override { return m_format; }
    void play(const QByteArray& samples) override { m_log.played << samples; }
    void stop() override { ++m_log.stops; }
    bool working() const override { return m_working; }
    void setWorking(bool working) {
        m_working = working;
        onWorkingChanged(working);
    }

private:
    Log& m_log;
    bool m_open = false;
    bool m_working = true;
    files::PcmFormat m_format;
};

// Counts the default beeps instead of making them, and plays into a recording output.
class CountingSoundPlayer : public QtSoundPlayer {
public:
    explicit CountingSoundPlayer(RecordingOutput::Log& log)
        : QtSoundPlayer(std::make_unique<RecordingOutput>(log)) {}
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

class SoundTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    RecordingOutput::Log output;
};

// A sound file reaches the decoder only when the sizes it claims lie inside it and it is no larger
// than a sound needs to be; the decoder would ask for whatever a data chunk claims.
TEST_F(SoundTest, WaveCheck) {
    const QByteArray wave = WaveBytes();
    const auto withSize = [](QByteArray bytes, int at, std::uint32_t size) {
        qToLittleEndian(size, bytes.data() + at);
        return bytes;
    };
    QByteArray listFirst = wave.left(12) + "LIST" + QByteArray(4, '\0') + wave.mid(12);
    listFirst = withSize(withSize(listFirst, 16, 0), 4, listFirst.size() - 8);
    QByteArray oddList =
        wave.left(12) + "LIST" + QByteArray(4, '\0') + "abc" + QByteArray(1, '\0') + wave.mid(12);
    oddList = withSize(withSize(oddList, 16, 3), 4, oddList.size() - 8);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool playable;
    } const cases[] = {
        {"good.wav", wave, true},
        {"trailing.wav", wave + "junk", true},
        {"list-first.wav", listFirst, true},
        {"odd-chunk-padded.wav", oddList, true},
        {"empty.wav", QByteArray(), false},
        {"riff.wav", QByteArray("RIFF"), false},
        {"short.wav", wave.left(43), false},
        {"text.wav", QByteArray("This is not a sound, just some text that is long enough."), false},
        {"avi.wav", QByteArray(wave).replace(8, 4, "AVI "), false},
        // 144 bytes whose data chunk claims 4 GiB.
        {"huge-data.wav", withSize(withSize(wave.left(144), 40, 0xFFFFFFFF), 4, 136), false},
        {"data-one-past.wav", withSize(wave, 40, 2205 * 2 + 1), false},
        {"riff-past-end.wav", withSize(wave, 4, wave.size() - 7), false},
        {"riff-tiny.wav", withSize(wave, 4, 2), false},
        {"fmt-past-end.wav", withSize(wave, 16, 0x7FFFFFF0), false},
        {"fmt-short.wav", withSize(wave, 16, 8), false},
        {"no-fmt.wav", QByteArray(wave).replace(12, 4, "junk"), false},
        {"no-data.wav", QByteArray(wave).replace(36, 4, "junk"), false},
        // What the decoder would wait on for good, or would play as silence.
        {"odd-16-bit-data.wav", WaveBytes({.dataBytes = 4411}), false},
        {"half-frame-stereo.wav", WaveBytes({.channels = 2, .dataBytes = 4410}), false},
        {"odd-8-bit-data.wav", WaveBytes({.bits = 8, .dataBytes = 2205}), true},
        {"stereo.wav", WaveBytes({.channels = 2, .rate = 44100, .dataBytes = 8820}), true},
        {"empty-data.wav", WaveBytes({.dataBytes = 0}), false},
        {"no-channels.wav", WaveBytes({.channels = 0}), false},
        {"64-channels.wav", WaveBytes({.channels = 64, .dataBytes = 1280}), false},
        {"rate-zero.wav", WaveBytes({.rate = 0}), false},
        {"rate-huge.wav", WaveBytes({.rate = 0xFFFFFFFF}), false},
        {"24-bit.wav", WaveBytes({.bits = 24, .dataBytes = 6615}), false},
        {"float.wav", WaveBytes({.audioFormat = 3, .bits = 32, .dataBytes = 8820}), false},
        {"block-align-wrong.wav", QByteArray(wave).replace(32, 2, QByteArray("\x04\x00", 2)), false},
        {"too-large.wav",
         withSize(withSize(wave + QByteArray(files::kMaxSoundFileBytes, '\0'), 40,
                           2205 * 2 + files::kMaxSoundFileBytes),
                  4, wave.size() - 8 + files::kMaxSoundFileBytes),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::IsPlayableWaveFile(write(QString::fromLatin1(c.name), c.bytes)), c.playable)
            << c.name;
    EXPECT_FALSE(files::IsPlayableWaveFile(path(QStringLiteral("missing.wav"))));
    // The largest sound that loads is exactly at the bound.
    const qint64 room = files::kMaxSoundFileBytes - wave.size();
    const QByteArray largest = withSize(withSize(wave + QByteArray(room, '\0'), 40, 2205 * 2 + room), 4,
                                        files::kMaxSoundFileBytes - 8);
    EXPECT_TRUE(files::IsPlayableWaveFile(write(QStringLiteral("largest.wav"), largest)));
    // A folder is no sound, nor is a FIFO (which would block the reader).
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.wav")));
    EXPECT_FALSE(files::IsPlayableWaveFile(path(QStringLiteral("dir.wav"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("fifo.wav"))).constData(), 0600), 0);
    EXPECT_FALSE(files::IsPlayableWaveFile(path(QStringLiteral("fifo.wav"))));
}

// A name is found in any case, as on Windows: a missing "A.wav" finds "a.wav".
TEST_F(SoundTest, FindsTheFileIgnoringCase) {
    const QString lower = write(QStringLiteral("a.wav"), WaveBytes());
    const QString exact = write(QStringLiteral("B.wav"), WaveBytes());
    CountingSoundPlayer player(output);
    EXPECT_EQ(player.FindSoundFile(path(QStringLiteral("A.wav"))), lower);
    EXPECT_EQ(player.FindSoundFile(exact), exact);
    EXPECT_EQ(player.FindSoundFile(path(QStringLiteral("C.wav"))), QString());
    // The folder is listed once a board: a file that comes later is found once a board opens.
    const QString later = write(QStringLiteral("c.wav"), WaveBytes());
    EXPECT_EQ(player.FindSoundFile(path(QStringLiteral("C.wav"))), QString());
    player.PrepareSounds({});
    EXPECT_EQ(player.FindSoundFile(path(QStringLiteral("C.wav"))), later);
}

// A file that cannot be played gives the default beep; a real one (in either case) plays without one.
TEST_F(SoundTest, BeepsForWhatCannotBePlayed) {
    write(QStringLiteral("a.wav"), WaveBytes());
    write(QStringLiteral("junk.wav"), QByteArray("junk"));
    write(QStringLiteral("text.wav"), QByteArray(100, 'x'));
    write(QStringLiteral("mulaw.wav"), WaveBytes(7)); // a header, but nothing this player decodes

    CountingSoundPlayer player(output);
    player.sndPlaySound(path(QStringLiteral("a.wav")));
    player.sndPlaySound(path(QStringLiteral("A.wav")));
    EXPECT_EQ(player.beeps, 0);
    EXPECT_EQ(output.played.size(), 2);

    player.sndPlaySound(path(QStringLiteral("missing.wav")));
    EXPECT_EQ(player.beeps, 1);
    player.sndPlaySound(path(QStringLiteral("junk.wav")));
    EXPECT_EQ(player.beeps, 2);
    player.sndPlaySound(path(QStringLiteral("text.wav")));
    EXPECT_EQ(player.beeps, 3);

    player.sndPlaySound(path(QStringLiteral("mulaw.wav")));
    EXPECT_EQ(player.beeps, 4);
    player.sndPlaySound(path(QStringLiteral("mulaw.wav")));
    EXPECT_EQ(player.beeps, 5);
}

// 144 bytes claiming 4 GiB of sound: the decoder never sees them, the letter beeps, every time.
TEST_F(SoundTest, AFileClaimingMoreThanItHoldsBeeps) {
    QByteArray claims = WaveBytes().left(144);
    qToLittleEndian<std::uint32_t>(136, claims.data() + 4);
    qToLittleEndian<std::uint32_t>(0xFFFFFFFF, claims.data() + 40);
    write(QStringLiteral("a.wav"), claims);
    CountingSoundPlayer player(output);
    player.PrepareSounds({path(QStringLiteral("a.wav"))});
    player.sndPlaySound(path(QStringLiteral("a.wav")));
    player.sndPlaySound(path(QStringLiteral("A.wav")));
    EXPECT_EQ(player.beeps, 2);
    EXPECT_TRUE(player.LoadedFiles().isEmpty());
}

// A board loads its own sounds, found in any case, and nothing else of the folder; the next
// board's sounds replace them, and a closed board lets its stream go.
TEST_F(SoundTest, LoadsOnlyTheSoundsOfTheBoard) {
    for (const char* name : {"a.wav", "b.wav", "c.wav", "mark.wav", "other.wav"})
        write(QString::fromLatin1(name), WaveBytes());
    CountingSoundPlayer player(output);
    player.PrepareSounds({path(QStringLiteral("A.wav")), path(QStringLiteral("b.wav")),
                          path(QStringLiteral("x.wav")), path(QStringLiteral("mark.wav"))});
    const auto loaded = [&] {
        QStringList names;
        for (const QString& file : player.LoadedFiles())
            names << QFileInfo(file).fileName();
        names.sort();
        return names;
    };
    EXPECT_EQ(loaded(), (QStringList{"a.wav", "b.wav", "mark.wav"}));
    // A letter played that no board named still plays, and loads on its way.
    player.sndPlaySound(path(QStringLiteral("c.wav")));
    EXPECT_EQ(loaded(), (QStringList{"a.wav", "b.wav", "c.wav", "mark.wav"}));
    EXPECT_EQ(output.played.size(), 1);

    player.PrepareSounds({path(QStringLiteral("b.wav"))});
    EXPECT_EQ(loaded(), (QStringList{"b.wav"}));
    EXPECT_EQ(output.opened.size(), 1) << "the stream stays open from board to board in one format";
    player.ReleaseSounds();
    EXPECT_EQ(output.closes, 1);
    EXPECT_EQ(player.beeps, 0);
}

// What passes the check is what is written into the stream, decoded when the board opens: a
// letter either plays or beeps, never stays silent. A chunk and its pad byte before the data are
// no matter, and 8-bit samples are played as 16-bit ones.
TEST_F(SoundTest, EverySoundPlaysOrBeeps) {
    QByteArray wave = WaveBytes();
    for (int i = 0; i < 2205; ++i)
        qToLittleEndian<qint16>(qint16(i * 7 - 5000), wave.data() + 44 + 2 * i);
    QByteArray oddList =
        wave.left(12) + "LIST" + QByteArray(4, '\0') + "abc" + QByteArray(1, '\0') + wave.mid(12);
    qToLittleEndian<std::uint32_t>(3, oddList.data() + 16);
    qToLittleEndian<std::uint32_t>(oddList.size() - 8, oddList.data() + 4);
    QByteArray eightBit = WaveBytes({.bits = 8, .dataBytes = 2205});
    eightBit[44] = char(0xFF);
    eightBit[45] = char(0x00);
    QByteArray eightBitPlayed(4410, '\0');
    qToLittleEndian<qint16>(127 * 256, eightBitPlayed.data());
    qToLittleEndian<qint16>(-128 * 256, eightBitPlayed.data() + 2);
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray played; // empty: beeps
    } const cases[] = {
        {"good.wav", wave, wave.mid(44)},
        {"odd-chunk-padded.wav", oddList, wave.mid(44)},
        {"odd-8-bit-data.wav", eightBit, eightBitPlayed},
        {"odd-16-bit-data.wav", WaveBytes({.dataBytes = 4411}), {}},
        {"64-channels.wav", WaveBytes({.channels = 64, .dataBytes = 1280}), {}},
        {"rate-huge.wav", WaveBytes({.rate = 0xFFFFFFFF}), {}},
        {"empty-data.wav", WaveBytes({.dataBytes = 0}), {}},
    };
    QStringList files;
    for (const auto& c : cases)
        files << write(QString::fromLatin1(c.name), c.bytes);
    CountingSoundPlayer player(output);
    player.PrepareSounds(files);
    ASSERT_EQ(output.opened, (QList<files::PcmFormat>{{22050, 1}}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int beeps = player.beeps;
        const qsizetype played = output.played.size();
        player.sndPlaySound(files[qsizetype(i)]);
        if (cases[i].played.isEmpty()) {
            EXPECT_EQ(player.beeps - beeps, 1) << cases[i].name;
            EXPECT_EQ(output.played.size(), played) << cases[i].name;
        } else {
            EXPECT_EQ(player.beeps, beeps) << cases[i].name;
            ASSERT_EQ(output.played.size(), played + 1) << cases[i].name;
            EXPECT_EQ(output.played.last(), cases[i].played) << cases[i].name;
        }
    }
}

// The stream takes the format most of the board's sounds have; a sound in another is converted
// when it loads, so every key writes samples the stream plays as they are.
TEST_F(SoundTest, OneStreamInTheFormatOfMostSounds) {
    write(QStringLiteral("a.wav"), WaveBytes({.rate = 44100, .dataBytes = 8820}));
    write(QStringLiteral("b.wav"), WaveBytes({.rate = 44100, .dataBytes = 8820}));
    write(QStringLiteral("c.wav"), WaveBytes({.channels = 2, .rate = 22050, .dataBytes = 8820}));
    CountingSoundPlayer player(output);
    player.PrepareSounds(
        {path(QStringLiteral("a.wav")), path(QStringLiteral("b.wav")), path(QStringLiteral("c.wav"))});
    ASSERT_EQ(output.opened, (QList<files::PcmFormat>{{44100, 1}}));
    player.sndPlaySound(path(QStringLiteral("c.wav")));
    ASSERT_EQ(output.played.size(), 1);
    // 2205 stereo frames at 22.05 kHz: one channel, twice the frames (the last one not doubled).
    EXPECT_EQ(output.played[0].size(), 4409 * 2);
}

// The decoder is handed what was checked, once, when the board opens: a file changed afterwards
// still plays what was checked.
TEST_F(SoundTest, PlaysTheSoundThatWasChecked) {
    const QString file = write(QStringLiteral("a.wav"), WaveBytes());
    CountingSoundPlayer player(output);
    player.PrepareSounds({file});
    write(QStringLiteral("a.wav"), QByteArray("junk"));
    player.sndPlaySound(file);
    EXPECT_EQ(player.beeps, 0);
    ASSERT_EQ(output.played.size(), 1);
    EXPECT_EQ(output.played[0], WaveBytes().mid(44));
}

// Whether sounds can be heard follows the output, and is told as it changes.
TEST_F(SoundTest, TellsWhenNoSoundCanBeHeard) {
    auto recording = std::make_unique<RecordingOutput>(output);
    RecordingOutput& stream = *recording;
    QtSoundPlayer player(std::move(recording));
    QList<bool> told;
    player.onCanPlayChanged = [&](bool canPlay) { told << canPlay; };
    EXPECT_TRUE(player.CanPlay());
    stream.setWorking(false);
    EXPECT_FALSE(player.CanPlay());
    stream.setWorking(true);
    EXPECT_TRUE(player.CanPlay());
    EXPECT_EQ(told, (QList<bool>{false, true}));
}

// A file that failed is looked at again once it changes: a mended sound stops beeping.
TEST_F(SoundTest, AMendedSoundIsCheckedAgain) {
    const QString file = write(QStringLiteral("a.wav"), WaveBytes({.dataBytes = 4411}));
    CountingSoundPlayer player(output);
    player.PrepareSounds({file});
    player.sndPlaySound(file);
    EXPECT_EQ(player.beeps, 1);
    player.sndPlaySound(file);
    EXPECT_EQ(player.beeps, 2) << "not mended: beeps again, without being read again";
    // The same size, only its time changed.
    QByteArray mended = WaveBytes({.dataBytes = 4410});
    mended.append(2, '\0');
    qToLittleEndian<std::uint32_t>(mended.size() - 8, mended.data() + 4);
    write(QStringLiteral("a.wav"), mended);
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    touched.close();
    player.sndPlaySound(file);
    EXPECT_EQ(player.beeps, 2);
    // A working sound broken again while loaded keeps what was loaded.
    write(QStringLiteral("a.wav"), QByteArray("junk"));
    player.sndPlaySound(file);
    EXPECT_EQ(player.beeps, 2);
    EXPECT_EQ(output.played.size(), 2);
}

} // namespace
