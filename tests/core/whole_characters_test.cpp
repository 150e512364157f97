// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/Placement.h"
#include "output/PrintJob.h"
#include "output/SavedPuzzle.h"
#include "output/Solution.h"
#include "play/Selection.h"
#include "play/WordsToFind.h"
#include "text/WordCharacters.h"

#include "support/FakePlatform.h"
#include "support/GridCell.h"
#include "support/PuzzleFixture.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

// A character outside the Basic Multilingual Plane is two UTF-16 units but one letter of the
// puzzle: one cell, one sound, one "x" when hidden.

namespace {

using generation::kPlacementDone;
using generation::Placement;

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString kCat = QString::fromUtf8("\xF0\x9F\x90\x88");

TEST(WordCharacters, SplitsCountsAndReversesWholeCharacters) {
    const QString word = "a" + kGrin + "b" + kCat;
    EXPECT_EQ(Characters(word), (QStringList{"a", kGrin, "b", kCat}));
    EXPECT_EQ(CharacterCount(word), 4);
    EXPECT_EQ(ReversedCharacters(word), kCat + "b" + kGrin + "a");
    EXPECT_EQ(CharacterCount(QString()), 0);
}

// A reader's letter is one character however many units it takes: a base with its accents (the
// first combining mark, U+0300, included), a flag, an emoji with a skin tone or joined into a
// family. A lone surrogate half is U+FFFD, so no reversal can make a pair of two halves.
TEST(WordCharacters, LettersWithAccentsAndSequencesAreWhole) {
    const QString acute = QString::fromUtf8("e\xCC\x81");
    const QString doubleAccent = QString::fromUtf8("a\xCC\x81\xCC\xA3");
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString hangul = QString::fromUtf8("\xE1\x84\x80\xE1\x85\xA1"); // conjoining jamo
    const QString mGrave = QString::fromUtf8("m\xCC\x80");                // U+0300, with no composed form
    const QChar high(0xD83D), low(0xDE00), replacement(0xFFFD);
    struct Case {
        QString word;
        QStringList characters;
    } const cases[] = {
        {"caf" + acute, {"c", "a", "f", acute}},
        {doubleAccent + "b", {doubleAccent, "b"}},
        {"x" + flag + family + "y", {"x", flag, family, "y"}},
        {hangul + "a", {hangul, "a"}},
        {mGrave + "a", {mGrave, "a"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {QString(high) + "a", {QString(replacement), "a"}},
        {QString(low) + QString(high), {QString(replacement), QString(replacement)}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(Characters(c.word), c.characters);
        EXPECT_EQ(CharacterCount(c.word), c.characters.size());
        QStringList reversed = c.characters;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(ReversedCharacters(c.word), reversed.join(QString()));
    }
    // A low half then a high half, reversed, must not become the pair U+1F600.
    EXPECT_FALSE(ReversedCharacters(QString(low) + QString(high)).toUcs4().contains(0x1F600));
}

// A line is played composed, without control characters; the editor's bytes are its own affair.
TEST(WordCharacters, PlayableWord) {
    EXPECT_EQ(PlayableWord(QString::fromUtf8("cafe\xCC\x81")), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(PlayableWord(QString::fromUtf8(QByteArray("c\0a\x1Ft\xC2\x85", 7))), "cat");
    EXPECT_EQ(PlayableWord(QString(QChar(0xDC00)) + "a"), QString(QChar(0xFFFD)) + "a");
    // Format characters are not control characters: the joiner of an emoji sequence stays.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    EXPECT_EQ(PlayableWord(family), family);
}

// A character that shows nothing is no letter of the puzzle (it would be a cell nobody can see or
// hear, and shift every column after it); inside a letter it shapes, it stays.
TEST(WordCharacters, InvisibleCharactersAreDroppedUnlessPartOfALetter) {
    const struct {
        const char* name;
        const char* line;
        const char* played;
    } cases[] = {
        {"zero-width space", "ca\u200Bt", "cat"},
        {"soft hyphen", "ca\u00ADt", "cat"},
        {"byte-order mark", "\uFEFFcat", "cat"},
        {"word joiner", "ca\u2060t", "cat"},
        {"line separator", "ca\u2028t", "cat"},
        {"paragraph separator", "cat\u2029", "cat"},
        {"right-to-left override", "ab\u202Ecd", "abcd"},
        {"directional marks and isolates", "\u200Eab\u200F\u2067cd\u2069", "abcd"},
        {"a joiner alone", "\u200Dcat", "cat"},
        {"a lone tag", "ca\U000E0041t", "cat"},
        {"joiner in an emoji sequence", "\U0001F469\u200D\U0001F467x", "\U0001F469\u200D\U0001F467x"},
        {"variation selector", "\u2764\uFE0Fx", "\u2764\uFE0Fx"},
        {"tags of a flag", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007Fx",
         "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007Fx"},
        {"non-joiner in a Persian word", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
         "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayableWord(QString::fromUtf8(c.line)), QString::fromUtf8(c.played)) << c.name;
}

// A letter or a line of a size no word has is refused before anything else is done with it.
TEST(WordCharacters, PlayableLength) {
    const QString accents = QString(QChar(0x0301)).repeated(kMaxLetterUnits - 1);
    EXPECT_TRUE(IsOfPlayableLength("c" + ("a" + accents) + "t"));
    EXPECT_FALSE(IsOfPlayableLength("c" + ("a" + accents + QChar(0x0316)) + "t"));
    EXPECT_TRUE(IsOfPlayableLength(QString(kMaxLineUnits, 'a')));
    EXPECT_FALSE(IsOfPlayableLength(QString(kMaxLineUnits + 1, 'a')));
    EXPECT_EQ(PlayableWord(QString(kMaxLineUnits + 1, 'a')), QString());
}

// Every order and direction the placement may draw: the word lies whole, one character a cell,
// is found by marking its two ends either way round, by the solution search, and is saved whole;
// so is a word of letters with accents that have no composed form.
TEST(WordCharacters, AnEmojiWordIsPlacedMarkedFoundAndSavedWhole) {
    const QString qAcute = QString::fromUtf8("q\xCC\x81");
    const QString eGrave = QString::fromUtf8("e\xCC\x80\xCC\xA3");
    for (const auto& [word, middle] : {std::pair{"x" + kGrin + kCat + "y", QStringList{kGrin, kCat}},
                                       std::pair{"x" + qAcute + eGrave + "y", QStringList{qAcute, eGrave}}}) {
        std::mt19937 engine(11);
        std::uniform_real_distribution<double> draw(0.0, 1.0);
        for (int run = 0; run < 40; ++run) {
            SCOPED_TRACE(run);
            modVars vars;
            vars.puzzleRows = 5;
            vars.puzzleCols = 5;
            AllowAll(vars);
            SetWords(vars, {word});
            ScriptedRandom random;
            random.fallback = [&] { return draw(engine); };
            Placement placement(vars, random);
            placement.ClearPuzzle();
            placement.PlaceFrom(1);
            ASSERT_EQ(placement.placementState, kPlacementDone);

            // The ends are the cells holding x and y; every placed cell holds one whole character.
            QList<GridCell> ends;
            int placed = 0;
            for (int r = 1; r <= 5; ++r) {
                for (int c = 1; c <= 5; ++c) {
                    const QString& cell = vars.grid[r][c];
                    if (cell.isEmpty())
                        continue;
                    ++placed;
                    EXPECT_TRUE(cell == "x" || cell == "y" || middle.contains(cell)) << cell.toStdString();
                    if (cell == "x" || cell == "y")
                        ends << GridCell{r, c};
                }
            }
            EXPECT_EQ(placed, 4);
            ASSERT_EQ(ends.size(), 2);

            const output::FoundCell found = output::LocateWord(vars, word);
            EXPECT_EQ(vars.grid[found.foundRow][found.foundCol], "x");

            for (const bool backwards : {false, true}) {
                play::BoardState state;
                state.wordsRemaining = 1;
                const GridCell first = ends[backwards ? 1 : 0];
                const GridCell second = ends[backwards ? 0 : 1];
                play::MarkCell(state, vars, first, 0);
                const play::MarkResult result = play::MarkCell(state, vars, second, 0);
                EXPECT_EQ(state.wordsRemaining, 0);
                EXPECT_EQ(result.wordsFound, QStringList{word});
            }

            // The cells join into the saved rows without a broken pair.
            const QString saved = output::PuzzleText(vars);
            EXPECT_TRUE(saved.contains(middle[0]) && saved.contains(middle[1]));
            EXPECT_FALSE(saved.toUcs4().contains(0xFFFD));
        }
    }
}

TEST(WordCharacters, HiddenAndPrintedWordsCountWholeCharacters) {
    const QString word = "a" + kGrin + "b";
    EXPECT_EQ(MaskWord(word), "xxx");
    EXPECT_EQ(MaskWord(word, "x "), "x x x ");
}

} // namespace
