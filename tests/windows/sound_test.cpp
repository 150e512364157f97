#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A real WAV file: 16-bit mono PCM at 22.05 kHz, a tenth of a second of silence.
QByteArray WaveBytes(std::uint16_t audioFormat = 1) {
    const int samples = 2205;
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
    bytes.append("RIFF");
    add32(36 + samples * 2);
    bytes.append("WAVEfmt ");
    add32(16);
    add16(audioFormat);
    add16(1);
    add32(22050);
    add32(44100);
    add16(2);
    add16(16);
    bytes.append("data");
    add32(samples * 2);
    bytes.append(QByteArray(samples * 2, '\0'));
    return bytes;
}

// Counts the default beeps instead of making them.
class CountingSoundPlayer : public QtSoundPlayer {
public:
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

    // Lets the sounds load; loading runs in the event loop.
    static void settle(const std::function<bool()>& done = [] { return false; }) {
        QDeadlineTimer deadline(1000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QTemporaryDir folder;
};

// Only a file that starts with a RIFF/WAVE header counts as a sound.
TEST_F(SoundTest, WaveHeaderCheck) {
    const QByteArray wave = WaveBytes();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool playable;
    } const cases[] = {
        {"good.wav", wave, true},
        {"empty.wav", QByteArray(), false},
        {"riff.wav", QByteArray("RIFF"), false},
        {"short.wav", wave.left(43), false},
        {"text.wav", QByteArray("This is not a sound, just some text that is long enough."), false},
        {"avi.wav", QByteArray(wave).replace(8, 4, "AVI "), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtSoundPlayer::HasWaveHeader(write(QString::fromLatin1(c.name), c.bytes)), c.playable)
            << c.name;
    EXPECT_FALSE(QtSoundPlayer::HasWaveHeader(path(QStringLiteral("missing.wav"))));
}

// A name is found in any case, as on Windows: a missing "A.wav" finds "a.wav".
TEST_F(SoundTest, FindsTheFileIgnoringCase) {
    const QString lower = write(QStringLiteral("a.wav"), WaveBytes());
    const QString exact = write(QStringLiteral("B.wav"), WaveBytes());
    EXPECT_EQ(QtSoundPlayer::FindSoundFile(path(QStringLiteral("A.wav"))), lower);
    EXPECT_EQ(QtSoundPlayer::FindSoundFile(exact), exact);
    EXPECT_EQ(QtSoundPlayer::FindSoundFile(path(QStringLiteral("C.wav"))), QString());
}

// A file that cannot be played gives the default beep; a real one (in either case) plays without one.
TEST_F(SoundTest, BeepsForWhatCannotBePlayed) {
    write(QStringLiteral("a.wav"), WaveBytes());
    write(QStringLiteral("junk.wav"), QByteArray("junk"));
    write(QStringLiteral("text.wav"), QByteArray(100, 'x'));
    write(QStringLiteral("mulaw.wav"), WaveBytes(7)); // a header, but nothing this player decodes

    CountingSoundPlayer player;
    player.sndPlaySound(path(QStringLiteral("a.wav")));
    player.sndPlaySound(path(QStringLiteral("A.wav")));
    settle();
    EXPECT_EQ(player.beeps, 0);

    player.sndPlaySound(path(QStringLiteral("missing.wav")));
    EXPECT_EQ(player.beeps, 1);
    player.sndPlaySound(path(QStringLiteral("junk.wav")));
    EXPECT_EQ(player.beeps, 2);
    player.sndPlaySound(path(QStringLiteral("text.wav")));
    EXPECT_EQ(player.beeps, 3);

    player.sndPlaySound(path(QStringLiteral("mulaw.wav")));
    settle([&] { return player.beeps == 4; });
    EXPECT_EQ(player.beeps, 4);
    player.sndPlaySound(path(QStringLiteral("mulaw.wav")));
    EXPECT_EQ(player.beeps, 5);
}

} // namespace
