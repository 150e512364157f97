#include "generation/WordLoading.h"

#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

// Readable QStrings in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

QStringList loaded(const modVars& vars) {
    QStringList words;
    for (int i = 1; i <= vars.wordCount; ++i)
        words << vars.words[i];
    return words;
}

} // namespace

// Longest word first; words of equal length keep their order in the file; nothing else is changed.
TEST(LoadWordList, SortsLongestFirstKeepingFileOrder) {
    struct Case {
        QByteArray file;
        QStringList words;
        int totalLetters;
    };
    const Case cases[] = {
        {"cat\r\nhouse\r\ndog\r\nmouse\r\n", {"house", "mouse", "cat", "dog"}, 16},
        {"Ant\r\n bee\r\nwasp", {" bee", "wasp", "Ant"}, 11},
        // A blank line would be a word without letters, never to be found.
        {"cat\r\n\r\ndog\r\n\r\n", {"cat", "dog"}, 6},
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        FakePlatform fake;
        fake.writeFile("list.wds", c.file);
        modVars vars;
        vars.wordListName = fake.path("list.wds");
        EXPECT_EQ(LoadWordList(vars), WordListLoad::Loaded);
        EXPECT_EQ(loaded(vars), c.words);
        EXPECT_EQ(vars.totalLetters, c.totalLetters);
    }
}

// At most 50 words are played, the first 50 of the file; the loader says it left some out.
TEST(LoadWordList, KeepsTheFirstFiftyWords) {
    FakePlatform fake;
    QByteArray file;
    for (int i = 1; i <= 52; ++i)
        file += (i == 51 ? QByteArray("longestwordhere") : "w" + QByteArray::number(i)) + "\r\n";
    fake.writeFile("many.wds", file);
    modVars vars;
    vars.wordListName = fake.path("many.wds");
    EXPECT_EQ(LoadWordList(vars), WordListLoad::Cut);
    EXPECT_EQ(vars.wordCount, 50);
    EXPECT_FALSE(loaded(vars).contains("longestwordhere"));
    EXPECT_FALSE(loaded(vars).contains("w52"));
    EXPECT_EQ(vars.words[1], "w10");

    // Exactly 50 words, with a blank line among them, is not cut.
    QByteArray fifty;
    for (int i = 1; i <= 50; ++i)
        fifty += "w" + QByteArray::number(i) + (i == 25 ? "\r\n\r\n" : "\r\n");
    fake.writeFile("fifty.wds", fifty);
    vars.wordListName = fake.path("fifty.wds");
    EXPECT_EQ(LoadWordList(vars), WordListLoad::Loaded);
    EXPECT_EQ(vars.wordCount, 50);
}

// A shorter list loaded after a longer one: the count follows the new list, the old entries stay
// behind it. A file that cannot be read loads nothing.
TEST(LoadWordList, CountFollowsTheNewListOrNothing) {
    FakePlatform fake;
    fake.writeFile("long.wds", "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n");
    fake.writeFile("short.wds", "ab\r\ncd\r\n");
    modVars vars;
    vars.wordListName = fake.path("long.wds");
    LoadWordList(vars);
    vars.wordListName = fake.path("short.wds");
    EXPECT_EQ(LoadWordList(vars), WordListLoad::Loaded);
    EXPECT_EQ(vars.wordCount, 2);
    EXPECT_EQ(vars.totalLetters, 4);
    EXPECT_EQ(vars.words[3], "five"); // three four five one two six, sorted

    vars.wordListName = fake.path("gone.wds");
    EXPECT_EQ(LoadWordList(vars), WordListLoad::Unreadable);
    EXPECT_EQ(vars.wordCount, 0);
    EXPECT_EQ(vars.totalLetters, 0);
}
