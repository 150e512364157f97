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

#include <random>

// A character outside the Basic Multilingual Plane is two UTF-16 units but one letter of the
// puzzle: one cell, one sound, one "x" when hidden.

namespace {

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString kCat = QString::fromUtf8("\xF0\x9F\x90\x88");

TEST(WordCharacters, SplitsCountsAndReversesWholeCharacters) {
    const QString word = "a" + kGrin + "b" + kCat;
    EXPECT_EQ(Characters(word), (QStringList{"a", kGrin, "b", kCat}));
    EXPECT_EQ(CharacterCount(word), 4);
    EXPECT_EQ(ReversedCharacters(word), kCat + "b" + kGrin + "a");
    EXPECT_EQ(CharacterCount(QString()), 0);
    // A lone half of a pair is a character of its own, never glued to its neighbour.
    const QString lone = QString(QChar(0xD83D)) + "a";
    EXPECT_EQ(Characters(lone), (QStringList{QString(QChar(0xD83D)), "a"}));
}

// Every order and direction the placement may draw: the word lies whole, one character a cell,
// is found by marking its two ends either way round, by the solution search, and is saved whole.
TEST(WordCharacters, AnEmojiWordIsPlacedMarkedFoundAndSavedWhole) {
    const QString word = "x" + kGrin + kCat + "y";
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
                EXPECT_TRUE(cell == "x" || cell == "y" || cell == kGrin || cell == kCat)
                    << cell.toStdString();
                if (cell == "x" || cell == "y")
                    ends << GridCell{r, c};
            }
        }
        EXPECT_EQ(placed, 4);
        ASSERT_EQ(ends.size(), 2);

        const output::FoundCell found = output::LocateWord(vars, word);
        EXPECT_EQ(vars.grid[found.foundRow][found.foundCol], "x");

        for (const bool backwards : {false, true}) {
            FakePlatform fake;
            play::BoardState state;
            state.wordsRemaining = 1;
            const GridCell first = ends[backwards ? 1 : 0];
            const GridCell second = ends[backwards ? 0 : 1];
            play::MarkCell(state, vars, fake.platform, first.row, first.col);
            play::MarkCell(state, vars, fake.platform, second.row, second.col);
            EXPECT_EQ(state.wordsRemaining, 0);
            EXPECT_TRUE(fake.dialogs.messageTexts().contains("Correct! You found the word " + word + "!"));
        }

        // The cells join into the saved rows without a broken pair.
        const QString saved = output::PuzzleText(vars);
        EXPECT_TRUE(saved.contains(kGrin) && saved.contains(kCat));
        EXPECT_FALSE(saved.toUcs4().contains(0xFFFD));
    }
}

TEST(WordCharacters, HiddenAndPrintedWordsCountWholeCharacters) {
    const QString word = "a" + kGrin + "b";
    EXPECT_EQ(output::MaskWord(word), "xxx");
    EXPECT_EQ(play::MaskWordForList(word), "x x x ");
}

} // namespace
