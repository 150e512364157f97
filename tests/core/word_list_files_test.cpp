#include "wordlists/WordListFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace wordlists;

namespace {

class WordListFolder : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir folder;
    QDir dir{folder.path()};
};

} // namespace

TEST_F(WordListFolder, WritesEveryWordFollowedByCrLf) {
    // The list pets with cat and dog is exactly these ten bytes.
    ASSERT_TRUE(WriteWordList(folder.path(), "pets", {"cat", "dog"}));
    EXPECT_EQ(bytesOf("pets.wds"), QByteArray::fromHex("6361740D0A646F670D0A"));
    EXPECT_EQ(WordListPath(folder.path(), "pets"), path("pets.wds"));
}

TEST_F(WordListFolder, ReadersAgreeOnTheEdgeFiles) {
    // Each file is read by lines and counted; the line readers never trim, skip or keep a CR.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"crlf", "cat\r\ndog\r\n", {"cat", "dog"}},
        {"no final end", "cat\r\ndog", {"cat", "dog"}},
        {"empty line", "cat\r\n\r\ndog\r\n", {"cat", "", "dog"}},
        {"lf only", "cat\ndog\n", {"cat", "dog"}},
        {"comma", "a,b\r\n", {"a,b"}},
        {"quotes", "\"hi\"\r\n", {"\"hi\""}},
        {"zero bytes", "", {}},
        {"inner spaces kept", " big cat \r\n", {" big cat "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("list.wds", c.bytes);
        const auto lines = ReadWordLines(path("list.wds"));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines);
        EXPECT_EQ(CountWords(folder.path(), "list.wds"), c.lines.size());
    }
}

TEST_F(WordListFolder, FieldsSplitAtCommasAndDropQuotes) {
    // Reading by fields is what a comma-separated reader gives, unlike the line readers.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList fields;
    };
    const Case cases[] = {
        {"plain", "cat\r\ndog\r\n", {"cat", "dog"}},
        {"no final end", "cat\r\ndog", {"cat", "dog"}},
        {"comma", "a,b\r\n", {"a", "b"}},
        {"quoted comma", "\"a,b\"\r\ncat\r\n", {"a,b", "cat"}},
        {"leading blanks", "  cat\r\n", {"cat"}},
        {"zero bytes", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("list.wds", c.bytes);
        EXPECT_EQ(ReadWordFields(path("list.wds")), c.fields);
    }
}

TEST_F(WordListFolder, ListsOnlyWdsFilesIgnoringCaseInNameAndOrder) {
    write("zoo.wds", "lion\r\n");
    write("PETS.WDS", "cat\r\n");
    write("birds.wds", "");
    write("notes.txt", "x\r\n");
    write("wds", "");
    dir.mkdir("folder.wds");

    const QStringList names = ListWordLists(folder.path());
    EXPECT_EQ(names, (QStringList{"birds.wds", "PETS.WDS", "zoo.wds"}));
    EXPECT_EQ(ListNameOf("PETS.WDS"), "PETS");
    EXPECT_EQ(CountWords(folder.path(), "birds.wds"), 0);
}

TEST_F(WordListFolder, AnEmptyOrMissingFolderHasNoLists) {
    EXPECT_TRUE(ListWordLists(folder.path()).isEmpty());
    EXPECT_TRUE(ListWordLists(path("missing")).isEmpty());
}

TEST_F(WordListFolder, ReadsUtf8OnlyWhenTheBytesAreUtf8) {
    // Lists made on Linux are usually UTF-8; older ones are one byte per character.
    write("utf8.wds", "caf\xC3\xA9\r\n");
    EXPECT_EQ(ReadWordLines(path("utf8.wds")), QStringList{QString::fromUtf8("caf\xC3\xA9")});

    write("ansi.wds", "caf\xE9\r\n\x80uro\r\n");
    EXPECT_EQ(ReadWordLines(path("ansi.wds")),
              (QStringList{QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC") + "uro"}));
}

TEST_F(WordListFolder, WritesOneByteCharactersWhenTheyFitAndUtf8Otherwise) {
    ASSERT_TRUE(WriteWordList(folder.path(), "ansi", {QString::fromUtf8("caf\xC3\xA9")}));
    EXPECT_EQ(bytesOf("ansi.wds"), QByteArray("caf\xE9\r\n"));

    const QString greek = QString::fromUtf8("\xCE\xB1\xCE\xB2");
    ASSERT_TRUE(WriteWordList(folder.path(), "greek", {greek, "cat"}));
    EXPECT_EQ(bytesOf("greek.wds"), QByteArray("\xCE\xB1\xCE\xB2\r\ncat\r\n"));
    EXPECT_EQ(ReadWordLines(path("greek.wds")), (QStringList{greek, "cat"}));
}

TEST_F(WordListFolder, ReplacingAListKeepsNothingOfTheOldContent) {
    ASSERT_TRUE(WriteWordList(folder.path(), "pets", {"hamster", "goldfish", "dog"}));
    ASSERT_TRUE(WriteWordList(folder.path(), "pets", {"cat"}));
    EXPECT_EQ(bytesOf("pets.wds"), QByteArray("cat\r\n"));
}

#ifndef _WIN32
TEST_F(WordListFolder, AFailedWriteLeavesTheOldListWhole) {
    // A disk that fills up during a save must not cost the player the list that was there.
    ASSERT_TRUE(WriteWordList(folder.path(), "pets", {"cat", "dog"}));

    // A file size limit makes the write fail part way, for root too.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool wrote = WriteWordList(folder.path(), "pets", QStringList(40, "elephant"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(bytesOf("pets.wds"), QByteArray("cat\r\ndog\r\n"));
    EXPECT_EQ(dir.entryList(QDir::Files), QStringList{"pets.wds"});
}
#endif

TEST_F(WordListFolder, AWriteIntoAMissingFolderFails) {
    EXPECT_FALSE(WriteWordList(path("missing"), "pets", {"cat"}));
}

TEST_F(WordListFolder, DeleteRemovesOnlyThatListAndReportsFailure) {
    write("pets.wds", "cat\r\n");
    write("zoo.wds", "lion\r\n");
    EXPECT_TRUE(DeleteWordList(folder.path(), "pets"));
    EXPECT_EQ(ListWordLists(folder.path()), QStringList{"zoo.wds"});
    EXPECT_FALSE(DeleteWordList(folder.path(), "pets"));
}

TEST_F(WordListFolder, AMissingFileCannotBeRead) {
    EXPECT_FALSE(ReadWordLines(path("gone.wds")).has_value());
    EXPECT_FALSE(CountWords(folder.path(), "gone.wds").has_value());
}
