// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFolder.h"
#include "platform/StockSounds.h"
#include "support/FileBytes.h"
#include "support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StockSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(stock));
        putStock("a.wav", "a, first made");
        putStock("b.wav", "b, first made");
        putStock("c.wav", "c, first made");
    }
    void putStock(const QString& name, const QByteArray& bytes) { write(stock + '/' + name, bytes); }
    static void write(const QString& path, const QByteArray& bytes) { WriteFileBytes(path, bytes); }
    static QByteArray read(const QString& path) { return FileBytes(path); }
    QString inGame(const QString& name) const { return game + '/' + name; }
    // The stock sounds as a newer release installs them.
    void upgrade() {
        putStock("a.wav", "a, made again");
        putStock("b.wav", "b, made again");
        putStock("c.wav", "c, made again, longer");
    }

    QTemporaryDir root;
    QString stock = root.filePath("usr/share/lexomir");
    QString game = root.filePath("home/.local/share/lexomir");
};

// After an upgrade, a stock sound the player left as it came is the new one; a recording of the
// player's, even one of the copy's size, stays; a deleted sound comes back new.
TEST_F(StockSoundsTest, UpgradeRefreshesOnlyWhatThePlayerLeftAlone) {
    ASSERT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());
    write(inGame("b.wav"), "b, the player"); // as long as the copy
    ASSERT_TRUE(QFile::remove(inGame("c.wav")));
    upgrade();

    ASSERT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());

    EXPECT_EQ(read(inGame("a.wav")), "a, made again");
    EXPECT_EQ(read(inGame("b.wav")), "b, the player");
    EXPECT_EQ(read(inGame("c.wav")), "c, made again, longer");
    // The refreshed sound is the copy now: the next upgrade refreshes it again.
    putStock("a.wav", "a, made a third time");
    SeedGameFolder(stock, game);
    EXPECT_EQ(read(inGame("a.wav")), "a, made a third time");
    EXPECT_EQ(read(inGame("b.wav")), "b, the player");
}

// A folder seeded before the record was kept: a sound that is the stock one counts as the copy
// from then on; one that differs is the player's; with no record at all nothing is replaced.
TEST_F(StockSoundsTest, SoundsCopiedBeforeTheRecordWasKept) {
    ASSERT_TRUE(QDir().mkpath(game));
    write(inGame("a.wav"), "a, first made");
    write(inGame("b.wav"), "b, recorded");
    write(inGame("c.wav"), "c, first made");
    SeedGameFolder(stock, game);
    ASSERT_TRUE(QFile::remove(inGame(kStockSoundsRecord)));
    SeedGameFolder(stock, game); // the record made afresh, from what is there
    upgrade();

    SeedGameFolder(stock, game);

    EXPECT_EQ(read(inGame("a.wav")), "a, made again");
    EXPECT_EQ(read(inGame("b.wav")), "b, recorded");
    EXPECT_EQ(read(inGame("c.wav")), "c, made again, longer");
}

#ifndef _WIN32
// A link under a sound's name is the player's, even when it leads to the old stock sound; so is a
// record line that names a sound with a digest the file does not have.
TEST_F(StockSoundsTest, LinksAndStrangeRecordsAreLeftAlone) {
    ASSERT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());
    const QString kept = root.filePath("kept-a.wav");
    ASSERT_TRUE(QFile::copy(inGame("a.wav"), kept));
    ASSERT_TRUE(QFile::remove(inGame("a.wav")));
    ASSERT_TRUE(QFile::link(kept, inGame("a.wav")));
    write(inGame(kStockSoundsRecord), "b.wav\t13\tnot-a-digest\ngarbage line\n");
    upgrade();

    EXPECT_TRUE(SeedGameFolder(stock, game).notCopied.isEmpty());

    EXPECT_TRUE(QFileInfo(inGame("a.wav")).isSymLink());
    EXPECT_EQ(read(kept), "a, first made");
    EXPECT_EQ(read(inGame("b.wav")), "b, first made");
    EXPECT_EQ(read(inGame("c.wav")), "c, first made");
}
#endif

} // namespace
