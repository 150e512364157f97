// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/WordLoading.h"
#include "support/PrintTo.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

using generation::LoadWordList;
using generation::WordListLoad;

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
        // Lengths count whole characters: the emoji is one letter of the puzzle.
        {"abcd\r\nx\xF0\x9F\x98\x80y\r\n", {"abcd", QString::fromUtf8("x\xF0\x9F\x98\x80y")}, 7},
        // A letter typed as a base and a combining accent is the one composed letter (UTF-8 file).
        {"cafe\xCC\x81\r\nab\r\n", {QString::fromUtf8("caf\xC3\xA9"), "ab"}, 6},
        // An accent that has no composed form stays with its letter: one letter of three.
        {"q\xCC\x81ui\r\n", {QString::fromUtf8("q\xCC\x81ui")}, 3},
        // Control characters are no letters: dropped, and a line of nothing else is no word.
        {QByteArray("c\0a\tt\x7F\r\n\x01\x02\r\ndog\r\n", 17), {"cat", "dog"}, 6},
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

// A one-letter word could never be marked: it is left out and the loader says so. A list left with
// no word to play, or one too large to be a list, loads nothing.
TEST(LoadWordList, LeavesOutWhatCanNeverBeFound) {
    struct Case {
        const char* name;
        QByteArray file;
        WordListLoad load;
        bool shortLeftOut;
        QStringList words;
        bool longLeftOut = false;
    };
    // A letter of many accents, those above first and those below after: normalizing would move
    // each of the second kind past every one of the first.
    const auto stacked = [](int accents) {
        QByteArray letter = "a";
        for (int i = 0; i < accents; ++i)
            letter += i < accents / 2 ? "\xCC\x81" : "\xCC\x96";
        return letter;
    };
    const Case cases[] = {
        {"one letter", "cat\r\na\r\ndog\r\n", WordListLoad::Loaded, true, {"cat", "dog"}},
        {"one emoji", "\xF0\x9F\x98\x80\r\ncat\r\n", WordListLoad::Loaded, true, {"cat"}},
        {"two emoji",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\r\n",
         WordListLoad::Loaded,
         false,
         {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")}},
        {"empty", "", WordListLoad::NoWords, false, {}},
        {"blank lines", "\r\n\r\n\r\n", WordListLoad::NoWords, false, {}},
        {"only one-letter words", "a\r\nb\r\n", WordListLoad::NoWords, true, {}},
        // A line longer than any puzzle holds, or with a letter longer than any letter is, is left
        // out before it is normalized.
        {"longest line", QByteArray(1600, 'a'), WordListLoad::Loaded, false, {QString(1600, 'a')}},
        {"line too long",
         "cat\r\n" + QByteArray(1601, 'a') + "\r\ndog",
         WordListLoad::Loaded,
         false,
         {"cat", "dog"},
         true},
        {"longest letter",
         "c" + stacked(31) + "t",
         WordListLoad::Loaded,
         false,
         {QString::fromUtf8("c" + stacked(31) + "t").normalized(QString::NormalizationForm_C)}},
        {"letter too long", "c" + stacked(32) + "t\r\ndog", WordListLoad::Loaded, false, {"dog"}, true},
        {"a letter of 20,000 accents", stacked(20000) + "\r\n", WordListLoad::NoWords, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        fake.writeFile("list.wds", c.file);
        modVars vars;
        vars.wordListName = fake.path("list.wds");
        bool shortLeftOut = !c.shortLeftOut;
        bool longLeftOut = !c.longLeftOut;
        EXPECT_EQ(LoadWordList(vars, &shortLeftOut, &longLeftOut), c.load);
        EXPECT_EQ(shortLeftOut, c.shortLeftOut);
        EXPECT_EQ(longLeftOut, c.longLeftOut);
        EXPECT_EQ(loaded(vars), c.words);
    }

    // Both left out: the one-letter words and what lies beyond the 50th word.
    FakePlatform fake;
    QByteArray file = "a\r\n";
    for (int i = 1; i <= 51; ++i)
        file += "w" + QByteArray::number(i) + "\r\n";
    fake.writeFile("many.wds", file);
    fake.writeFile("big.wds", QByteArray(2 * 1024 * 1024, 'a'));
    modVars vars;
    vars.wordListName = fake.path("many.wds");
    bool shortLeftOut = false;
    EXPECT_EQ(LoadWordList(vars, &shortLeftOut), WordListLoad::Cut);
    EXPECT_TRUE(shortLeftOut);
    EXPECT_EQ(vars.wordCount, 50);
    vars.wordListName = fake.path("big.wds");
    EXPECT_EQ(LoadWordList(vars), WordListLoad::TooLarge);
    EXPECT_EQ(vars.wordCount, 0);
}
