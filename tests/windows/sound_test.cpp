#include "files/WaveFile.h"
#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    QtSoundPlayer player;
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

// 144 bytes claiming 4 GiB of sound: the decoder never sees them, the letter beeps, every time.
TEST_F(SoundTest, AFileClaimingMoreThanItHoldsBeeps) {
    QByteArray claims = WaveBytes().left(144);
    qToLittleEndian<std::uint32_t>(136, claims.data() + 4);
    qToLittleEndian<std::uint32_t>(0xFFFFFFFF, claims.data() + 40);
    write(QStringLiteral("a.wav"), claims);
    CountingSoundPlayer player;
    player.PrepareSounds({path(QStringLiteral("a.wav"))});
    player.sndPlaySound(path(QStringLiteral("a.wav")));
    player.sndPlaySound(path(QStringLiteral("A.wav")));
    settle();
    EXPECT_EQ(player.beeps, 2);
    EXPECT_TRUE(player.LoadedFiles().isEmpty());
}

// A board loads its own sounds, found in any case, and nothing else of the folder; the next
// board's sounds replace them.
TEST_F(SoundTest, LoadsOnlyTheSoundsOfTheBoard) {
    for (const char* name : {"a.wav", "b.wav", "c.wav", "mark.wav", "other.wav"})
        write(QString::fromLatin1(name), WaveBytes());
    CountingSoundPlayer player;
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

    player.PrepareSounds({path(QStringLiteral("b.wav"))});
    settle();
    EXPECT_EQ(loaded(), (QStringList{"b.wav", "c.wav"})) << "the sound still playing stays";
    player.sndPlaySound(path(QStringLiteral("b.wav")));
    player.PrepareSounds({path(QStringLiteral("b.wav"))});
    EXPECT_EQ(loaded(), (QStringList{"b.wav"}));
    settle();
    EXPECT_EQ(player.beeps, 0);
}

} // namespace
