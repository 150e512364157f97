// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFolder.h"
#include "platform/StockSounds.h"

#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

// The portable game stays in its own folder; an installed one, or one that may not write where it
// is, moves to the player's data folder and is seeded from the stock files, or from the files
// beside the program when none are installed.
TEST(GameFolder, PortableOnlyWhenWritableWithNoStockBesideIt) {
    QTemporaryDir root;
    const QString program = root.filePath("bin");
    const QString stock = root.filePath("share/lexomir");
    const QString data = root.filePath("home/.local/share");
    struct Case {
        bool writable;
        bool stockInstalled;
        QString folder;
        QString seededFrom;
    };
    const Case cases[] = {
        {true, false, program, QString()},
        {true, true, data + "/lexomir", stock},
        {false, false, data + "/lexomir", program},
        {false, true, data + "/lexomir", stock},
    };
    for (const Case& c : cases) {
        QDir(root.path()).removeRecursively();
        QDir().mkpath(program);
        if (c.stockInstalled)
            QDir().mkpath(stock);
        const GameFolderPlace place = ChooseGameFolder(program, c.writable, stock, data);
        EXPECT_EQ(place.folder, c.folder) << "writable " << c.writable << ", stock " << c.stockInstalled;
        EXPECT_EQ(place.stockFolder, c.seededFrom)
            << "writable " << c.writable << ", stock " << c.stockInstalled;
    }
}

// XDG_DATA_HOME counts only as an absolute path; otherwise the data folder is under the home.
TEST(GameFolder, DataHomeFollowsTheDesktopsRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/players/ann/data", "/home/ann", "/players/ann/data"},
        {"/players/ann/data/", "/home/ann", "/players/ann/data"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {"data", "/home/ann", "/home/ann/.local/share"},
        {"/players/caf\xe9/data", "/home/ann", "/players/caf\xe9/data"},
        {"", "/home/caf\xe9//", "/home/caf\xe9/.local/share"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataHomeFrom(c.xdg, c.home), QByteArray(c.expected)) << "XDG_DATA_HOME=" << c.xdg;
}

#ifndef _WIN32
// A data folder whose name is not UTF-8 is the very folder the game opens: what it writes there
// is found under the folder's own bytes, not in a folder of a lookalike name.
TEST(GameFolder, APathFromTheEnvironmentIsTakenAsItsBytes) {
    QTemporaryDir root;
    const QByteArray home = QFile::encodeName(root.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home);
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", home + "/conf\xe9");
    const QString data = PlayerDataHome();
    const QString config = PlayerConfigHome();
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("XDG_CONFIG_HOME", savedConfig);

    QFile inData(data + "/lexomir.txt");
    ASSERT_TRUE(inData.open(QIODevice::WriteOnly)) << data.toStdString();
    inData.close();
    QFile inConfig(config + "/settings.txt");
    ASSERT_TRUE(inConfig.open(QIODevice::WriteOnly)) << config.toStdString();
    inConfig.close();
    struct stat st {};
    EXPECT_EQ(::stat((home + "/.local/share/lexomir.txt").constData(), &st), 0);
    EXPECT_EQ(::stat((home + "/conf\xe9/settings.txt").constData(), &st), 0);
    int entries = 0;
    if (DIR* dir = ::opendir(QFile::encodeName(root.path()).constData())) {
        while (const dirent* entry = ::readdir(dir))
            entries += entry->d_name[0] == '.' ? 0 : 1;
        ::closedir(dir);
    }
    EXPECT_EQ(entries, 1) << "no folder of a lookalike name";
}
#endif

class SeedGameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(stock));
        // Sounds and lists of a few kilobytes, so a small file size limit stops a copy part way.
        putStock("a.wav", QByteArray(4096, 'a'));
        putStock("..wav", QByteArray(4096, '.'));
        putStock("animals.wds", QByteArray("cat\r\ndog\r\n").repeated(400));
        putStock("space.wds", QByteArray("moon\r\nstar\r\n").repeated(400));
        // Seeded from a program's folder, the rest of what is there stays behind.
        putStock("lexomir", "the program");
        putStock("CMakeCache.txt", "a build's files");
    }
    void putStock(const QString& name, const QByteArray& bytes) { write(stock + '/' + name, bytes); }
    static void write(const QString& path, const QByteArray& bytes) { WriteFileBytes(path, bytes); }
    static QByteArray read(const QString& path) { return FileBytes(path); }
    QString inGame(const QString& name) const { return game + '/' + name; }
    QStringList gameFiles() const { return QDir(game).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir root;
    QString stock = root.filePath("usr/share/lexomir");
    QString game = root.filePath("home/.local/share/lexomir");
};

// The first start makes the folder and copies every stock sound and list as it is, and nothing
// else; the stock folder is only read.
TEST_F(SeedGameFolderTest, FirstStartCopiesEverySoundAndList) {
    const QStringList stockBefore = QDir(stock).entryList(QDir::Files | QDir::Hidden, QDir::Name);

    const SeedOutcome outcome = SeedGameFolder(stock, game);

    EXPECT_TRUE(outcome.folderMade);
    EXPECT_TRUE(outcome.notCopied.isEmpty()) << outcome.notCopied.join(", ").toStdString();
    const QStringList copied = {"..wav", "a.wav", "animals.wds", "space.wds"};
    for (const QString& name : copied)
        EXPECT_EQ(read(inGame(name)), read(stock + '/' + name)) << name.toStdString();
    QStringList expected = QStringList(copied) << kStockListsRecord << kStockSoundsRecord;
    expected.sort();
    EXPECT_EQ(gameFiles(), expected);
    EXPECT_EQ(QDir(stock).entryList(QDir::Files | QDir::Hidden, QDir::Name), stockBefore);
}

// A later start replaces none of the player's files, brings back a deleted sound but not a
// deleted stock list, and brings a stock list that is new since the last start.
TEST_F(SeedGameFolderTest, LaterStartsKeepThePlayersChoices) {
    ASSERT_TRUE(QDir().mkpath(game));
    write(inGame("animals.wds"), "lion\r\n"); // the player's own list of a stock list's name
    write(inGame("night.wds"), "owl\r\n");    // a list of the player's own
    ASSERT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());
    EXPECT_EQ(read(inGame("animals.wds")), "lion\r\n");

    write(inGame("a.wav"), "the player's own recording");
    ASSERT_TRUE(QFile::remove(inGame("..wav")));
    ASSERT_TRUE(QFile::remove(inGame("space.wds")));
    ASSERT_TRUE(QFile::remove(inGame("animals.wds")));
    putStock("fruit.wds", "apple\r\npear\r\n");

    const SeedOutcome outcome = SeedGameFolder(stock, game);

    EXPECT_TRUE(outcome.notCopied.isEmpty()) << outcome.notCopied.join(", ").toStdString();
    EXPECT_EQ(read(inGame("a.wav")), "the player's own recording");
    EXPECT_EQ(read(inGame("..wav")), read(stock + "/..wav"));
    EXPECT_FALSE(QFile::exists(inGame("space.wds")));
    EXPECT_FALSE(QFile::exists(inGame("animals.wds")));
    EXPECT_EQ(read(inGame("fruit.wds")), "apple\r\npear\r\n");
    EXPECT_EQ(read(inGame("night.wds")), "owl\r\n");

    // Taking a name out of the record is how a player asks for that stock list again.
    write(inGame(kStockListsRecord), "animals.wds\nfruit.wds\n");
    SeedGameFolder(stock, game);
    EXPECT_EQ(read(inGame("space.wds")), read(stock + "/space.wds"));
    EXPECT_FALSE(QFile::exists(inGame("animals.wds")));
}

#ifndef _WIN32
// Whatever the player's folder holds under the record's name, the start goes on at once: a link is
// replaced by a record of its own and what it leads to is not touched, a pipe is not waited on, a
// folder is left alone, a record too large to be one is not read.
TEST_F(SeedGameFolderTest, TheRecordIsOnlyEverARegularFileOfItsOwn) {
    const QString outside = root.filePath("outside");
    const QString record = inGame(kStockListsRecord);
    struct Case {
        const char* what;
        std::function<void()> put;
        bool replaced; // a regular record stands there afterwards
    };
    const Case cases[] = {
        {"a link to a file", [&] { write(outside, "keep me\n"), QFile::link(outside, record); }, true},
        {"a link to nothing", [&] { QFile::link(outside + "-none", record); }, true},
        {"a pipe", [&] { ::mkfifo(QFile::encodeName(record).constData(), 0600); }, true},
        {"a folder", [&] { QDir().mkpath(record); }, false},
        {"a record of 120 MB",
         [&] {
             write(record, "animals.wds\n");
             QFile(record).resize(120 * 1000 * 1000);
         },
         true},
    };
    for (const Case& c : cases) {
        QDir(game).removeRecursively();
        QFile::remove(outside);
        ASSERT_TRUE(QDir().mkpath(game));
        c.put();
        const SeedOutcome outcome = SeedGameFolder(stock, game);
        EXPECT_TRUE(outcome.folderMade) << c.what;
        EXPECT_TRUE(outcome.notCopied.isEmpty()) << c.what;
        EXPECT_EQ(read(inGame("animals.wds")), read(stock + "/animals.wds")) << c.what;
        const QFileInfo after(record);
        if (c.replaced) {
            EXPECT_TRUE(after.isFile() && !after.isSymLink()) << c.what;
            EXPECT_EQ(read(record), "animals.wds\nspace.wds\n") << c.what;
        } else {
            EXPECT_TRUE(after.isDir()) << c.what;
        }
        if (QFileInfo::exists(outside)) {
            EXPECT_EQ(read(outside), "keep me\n") << c.what;
        }
        EXPECT_FALSE(QFileInfo::exists(outside + "-none")) << c.what;
    }
}

// A record is rewritten only when it gains a name: one holding a name twice is read as holding it
// once and stays as it is, start after start.
TEST_F(SeedGameFolderTest, TheRecordIsRewrittenOnlyWhenItChanges) {
    ASSERT_TRUE(QDir().mkpath(game));
    const QString record = inGame(kStockListsRecord);
    write(record, "animals.wds\nspace.wds\nanimals.wds\n");
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(record).constData(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const ino_t before = inode();
    SeedGameFolder(stock, game);
    SeedGameFolder(stock, game);
    EXPECT_EQ(inode(), before);
    EXPECT_FALSE(QFile::exists(inGame("animals.wds")));

    putStock("fruit.wds", "apple\r\n");
    SeedGameFolder(stock, game);
    EXPECT_NE(inode(), before);
    EXPECT_EQ(read(record), "animals.wds\nspace.wds\nfruit.wds\n");
}

// A copy stopped part way (a full disk) leaves no file behind that would pass for the stock one:
// nothing of that name is there, the list is not counted as given, and the next start copies both.
TEST_F(SeedGameFolderTest, ACopyStoppedPartWayIsTriedAgain) {
    {
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.holds());
        const SeedOutcome outcome = SeedGameFolder(stock, game);
        EXPECT_TRUE(outcome.folderMade);
        EXPECT_EQ(outcome.notCopied, QStringList({"..wav", "a.wav", "animals.wds", "space.wds"}));
    }
    EXPECT_FALSE(QFile::exists(inGame("a.wav")));
    EXPECT_FALSE(QFile::exists(inGame("animals.wds")));

    EXPECT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());
    EXPECT_EQ(read(inGame("a.wav")), read(stock + "/a.wav"));
    EXPECT_EQ(read(inGame("animals.wds")), read(stock + "/animals.wds"));
}
#endif

// The folder that cannot be had ends the program with a message; copies that failed are told and
// the game goes on; a portable game's folder is not touched and nothing is said.
TEST_F(SeedGameFolderTest, StartUpTellsWhatCouldNotBeDone) {
    ASSERT_TRUE(QDir().mkpath(root.filePath("home/.local/share")));
    write(game, "a file where the folder should be");
    FakeDialogs blocked;
    EXPECT_FALSE(PrepareGameFolder({game, stock}, blocked));
    ASSERT_EQ(blocked.messages.size(), 1u);
    EXPECT_EQ(blocked.messages[0].title, "Error");
    EXPECT_EQ(blocked.messages[0].text,
              "There was an error starting the program: the folder for your word lists and sounds, " + game +
                  ", cannot be used (it is not a folder). The program will now exit.");

    QFile::remove(game);
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(QFile::link(inGame("nowhere"), inGame("a.wav"))); // held: a link is never replaced
    FakeDialogs told;
#ifndef _WIN32
    {
        FileSizeLimit limit(1024);
        EXPECT_TRUE(PrepareGameFolder({game, stock}, told));
    }
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0].text,
              "These stock files could not be copied into your folder for word lists and "
              "sounds, " +
                  game + ": ..wav, animals.wds, space.wds.");
#endif

    const QString portable = root.filePath("portable");
    FakeDialogs quiet;
    EXPECT_TRUE(PrepareGameFolder({portable, QString()}, quiet));
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(portable));
}

} // namespace
