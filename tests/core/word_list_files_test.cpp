// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DeviceNode.h"
#include "support/FileSizeLimit.h"
#include "wordlists/WordListFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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
        {"cr only", "cat\rdog\r", {"cat", "dog"}},
        {"every end", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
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

#ifndef _WIN32
TEST_F(WordListFolder, AListNamedInAnotherEncodingIsListedReadablyAndReachable) {
    // A file named in Windows-1252 on a UTF-8 system ("caf\xE9.wds") is listed as "café.wds", and
    // that name counts, reads and deletes it; beside a list really named "café.wds", it is told
    // apart by its bytes.
    const QByteArray native = QFile::encodeName(folder.path()) + "/caf\xE9.wds";
    const auto make = [](const QByteArray& path, const QByteArray& bytes) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
    };
    make(native, "cat\r\ndog\r\nemu\r\n");
    write("bee.wds", "bee\r\n");
    const QString readable = QString::fromUtf8("caf\xC3\xA9.wds");
    EXPECT_EQ(ListWordLists(folder.path()), (QStringList{"bee.wds", readable}));
    EXPECT_EQ(CountWords(folder.path(), readable), 3);
    EXPECT_EQ(ReadWordLines(WordListFilePath(folder.path(), readable)), (QStringList{"cat", "dog", "emu"}));

    write(readable, "owl\r\n");
    const QStringList both = ListWordLists(folder.path());
    ASSERT_EQ(both, (QStringList{"bee.wds", "caf%E9.wds", readable}));
    EXPECT_EQ(CountWords(folder.path(), "caf%E9.wds"), 3);
    EXPECT_EQ(CountWords(folder.path(), readable), 1);

    EXPECT_TRUE(DeleteWordListFile(folder.path(), "caf%E9.wds"));
    struct stat st {};
    EXPECT_NE(::stat(native.constData(), &st), 0);
    EXPECT_EQ(ListWordLists(folder.path()), (QStringList{"bee.wds", readable}));
}
#endif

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

TEST_F(WordListFolder, AStrayByteLeavesEveryOtherLineUtf8) {
    // One line that is not UTF-8 is read in one byte a character; the others stay UTF-8.
    write("mixed.wds", "caf\xC3\xA9\r\nna\xEFve\r\n\xC3\xBC"
                       "ber");
    EXPECT_EQ(ReadWordLines(path("mixed.wds")),
              (QStringList{QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("na\xC3\xAFve"),
                           QString::fromUtf8("\xC3\xBC") + "ber"}));
}

TEST_F(WordListFolder, Utf16ListsAreReadAndWrittenBackAsTheyCame) {
    // UTF-16 with its byte-order mark, in either order; a 0x0A or 0x0D byte inside a character
    // ends no line, and the mark is no part of the first word.
    const QString text = QString::fromUtf8("\xC4\x8A"
                                           "at\r\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\rdog\r\n\xE0\xA8\x8D");
    const QStringList lines{QString::fromUtf8("\xC4\x8A") + "at",
                            QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), "dog",
                            QString::fromUtf8("\xE0\xA8\x8D")};
    for (const ListEncoding encoding : {ListEncoding::Utf16LE, ListEncoding::Utf16BE}) {
        const bool little = encoding == ListEncoding::Utf16LE;
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (const QChar ch : text) {
            const char low = char(ch.unicode() & 0xFF);
            const char high = char(ch.unicode() >> 8);
            bytes +=
                little ? QByteArray(1, low) + QByteArray(1, high) : QByteArray(1, high) + QByteArray(1, low);
        }
        write("list.wds", bytes);
        ListEncoding read{};
        EXPECT_EQ(ReadWordLines(path("list.wds"), nullptr, &read), lines);
        EXPECT_EQ(read, encoding);
        EXPECT_EQ(CountWords(folder.path(), "list.wds"), 4);
        EXPECT_EQ(ReadWordFields(path("list.wds")), lines);

        ASSERT_TRUE(WriteWordList(folder.path(), "copy", lines, nullptr, encoding));
        const QByteArray copy = bytesOf("copy.wds");
        EXPECT_TRUE(copy.startsWith(bytes.left(2)));
        EXPECT_EQ(ReadWordLines(path("copy.wds")), lines);
        EXPECT_EQ(copy.size() % 2, 0) << "whole UTF-16 units only";
    }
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

    bool wrote = true;
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.saved());
        ASSERT_TRUE(limit.holds());
        wrote = WriteWordList(folder.path(), "pets", QStringList(40, "elephant"));
    }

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

#ifndef _WIN32
namespace {

// Opens a pipe's writing end whenever a reader waits on it, so a reader that blocks in open() is
// let go (seeing an empty file) and the test fails instead of hanging.
class PipeReleaser {
public:
    explicit PipeReleaser(QByteArray path)
        : m_path(std::move(path))
        , m_thread([this] {
            while (!m_stop) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }) {}
    ~PipeReleaser() {
        m_stop = true;
        m_thread.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

TEST_F(WordListFolder, OnlyRegularFilesAndLinksToThemAreLists) {
    // A link to a pipe would freeze the game in open(), one to a device such as /dev/zero would
    // eat its memory. The device here is the test's own, one that reads as empty.
    write("pets.wds", "cat\r\ndog\r\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.wds")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("pipe.wds"), path("linkedpipe.wds")));
    QStringList unreadable{"pipe.wds", "linkedpipe.wds"};
    if (MakeDeviceNode(path("device"))) {
        ASSERT_TRUE(QFile::link(path("device"), path("device.wds")));
        unreadable << "device.wds";
    }
    ASSERT_TRUE(QFile::link(path("pets.wds"), path("linkedpets.wds")));
    PipeReleaser releaser(QFile::encodeName(path("pipe.wds")));

    ASSERT_EQ(ListWordLists(folder.path()), (QStringList{"linkedpets.wds", "pets.wds"}));
    EXPECT_EQ(CountWords(folder.path(), "linkedpets.wds"), 2);

    // Named directly (a list replaced after the chooser listed it), they cannot be read either.
    for (const QString& name : unreadable) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(CountWords(folder.path(), name), std::nullopt);
        EXPECT_EQ(ReadWordLines(path(name)), std::nullopt);
        EXPECT_EQ(ReadWordFields(path(name)), std::nullopt);
    }
}

TEST_F(WordListFolder, AReadOnlyListReplacedKeepsItsPermissions) {
    // Saving over a list gives the new file the old one's permissions; without the right to
    // write it, the save fails and the list stays.
    write("pets.wds", "cat\r\n");
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path("pets.wds"), readOnly));
    const bool wrote = WriteWordList(folder.path(), "pets", {"dog"});
    if (::geteuid() == 0) {
        EXPECT_TRUE(wrote);
        EXPECT_EQ(bytesOf("pets.wds"), QByteArray("dog\r\n"));
    } else {
        EXPECT_FALSE(wrote);
        EXPECT_EQ(bytesOf("pets.wds"), QByteArray("cat\r\n"));
    }
    EXPECT_EQ(QFile::permissions(path("pets.wds")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              readOnly);

    // The permissions of owner, group and others, leaving out what they mean for this user.
    const auto modeOf = [this](const char* name) {
        return QFile::permissions(path(name)) &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("pets.wds"), shared));
    ASSERT_TRUE(WriteWordList(folder.path(), "pets", {"cat"}));
    EXPECT_EQ(modeOf("pets.wds"), shared);
}
#endif

TEST_F(WordListFolder, AListLargerThanOneMebibyteIsNotRead) {
    // No list comes near that size; reading a huge one would hold up the chooser every time.
    write("big.wds", QByteArray("elephant\r\n").repeated(2 * 1024 * 1024 / 10 + 1));
    ReadProblem problem = ReadProblem::None;
    EXPECT_EQ(ReadWordLines(path("big.wds"), &problem), std::nullopt);
    EXPECT_EQ(problem, ReadProblem::TooLarge);
    EXPECT_EQ(CountWords(folder.path(), "big.wds"), std::nullopt);
    EXPECT_EQ(ReadWordFields(path("big.wds")), std::nullopt);
    EXPECT_EQ(ListWordLists(folder.path()), QStringList{"big.wds"});

    // Exactly at the limit is still a list.
    write("edge.wds", QByteArray(kMaxListBytes - 2, 'a') + "\r\n");
    EXPECT_EQ(CountWords(folder.path(), "edge.wds"), 1);
    ReadWordLines(path("missing.wds"), &problem);
    EXPECT_EQ(problem, ReadProblem::Unreadable);
}

TEST_F(WordListFolder, ASavedListReadsBackAsExactlyTheWordsSaved) {
    // Whatever the player typed comes back: one byte a character only where those bytes could not
    // be taken for UTF-8.
    struct Case {
        const char* name;
        QStringList words;
        QByteArray bytes; // empty: not checked
    };
    const Case cases[] = {
        {"plain", {"cat", "dog"}, "cat\r\ndog\r\n"},
        {"one byte a character", {QString::fromUtf8("caf\xC3\xA9")}, "caf\xE9\r\n"},
        {"looks like UTF-8 in one byte", {QString::fromUtf8("\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2")}, {}},
        {"mixed",
         {QString::fromUtf8("\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2"), QString::fromUtf8("caf\xC3\xA9")},
         {}},
        {"right quote", {QString::fromUtf8("\xE2\x80\x99")}, "\x92\r\n"},
        {"outside one byte", {QString::fromUtf8("\xCE\xB1\xF0\x9F\x98\x80")}, "\xCE\xB1\xF0\x9F\x98\x80\r\n"},
        {"mark character first", {QString::fromUtf8("\xEF\xBB\xBF") + "cat", "dog"}, {}},
        {"mark lookalike", {QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWordList(folder.path(), "list", c.words));
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(bytesOf("list.wds"), c.bytes);
        }
        EXPECT_EQ(ReadWordLines(path("list.wds")), c.words);
        EXPECT_EQ(CountWords(folder.path(), "list.wds"), c.words.size());
    }
}

TEST_F(WordListFolder, AByteOrderMarkIsNoPartOfTheFirstWord) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"utf-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\ndog\r\n",
         {QString::fromUtf8("caf\xC3\xA9"), "dog"}},
        {"ascii",
         "\xEF\xBB\xBF"
         "cat\r\ndog",
         {"cat", "dog"}},
        {"one byte after it",
         "\xEF\xBB\xBF"
         "caf\xE9\r\n",
         {QString::fromUtf8("caf\xC3\xA9")}},
        {"mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("list.wds", c.bytes);
        EXPECT_EQ(ReadWordLines(path("list.wds")), c.lines);
        EXPECT_EQ(ReadWordFields(path("list.wds")), c.lines);
        EXPECT_EQ(CountWords(folder.path(), "list.wds"), c.lines.size());
    }
}
