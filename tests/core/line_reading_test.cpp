// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/LineReading.h"
#include "support/GridCell.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

struct LineCase {
    const char* name;
    GridCell from;
    GridStep step;
    std::vector<GridCell> cells;
};

// A line runs from its cell, that cell first, to the grid's edge in each of the eight directions.
TEST(LineReadingTest, LineRunsFromTheCellToTheEdge) {
    const LineCase cases[] = {
        {"right from the middle", {2, 2}, {0, 1}, {{2, 2}, {2, 3}, {2, 4}}},
        {"left from the middle", {2, 2}, {0, -1}, {{2, 2}, {2, 1}}},
        {"down from the top", {1, 3}, {1, 0}, {{1, 3}, {2, 3}, {3, 3}}},
        {"up from the bottom corner", {3, 4}, {-1, 0}, {{3, 4}, {2, 4}, {1, 4}}},
        {"down-right from the top left", {1, 1}, {1, 1}, {{1, 1}, {2, 2}, {3, 3}}},
        {"up-left stops at the first row", {3, 4}, {-1, -1}, {{3, 4}, {2, 3}, {1, 2}}},
        {"up-right from the bottom left", {3, 1}, {-1, 1}, {{3, 1}, {2, 2}, {1, 3}}},
        {"down-left stops at the first column", {1, 2}, {1, -1}, {{1, 2}, {2, 1}}},
        {"off the edge at once: the cell alone", {1, 4}, {-1, 1}, {{1, 4}}},
        {"no step: no line", {2, 2}, {0, 0}, {}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(LineFrom(c.from, c.step, 3, 4), c.cells) << c.name;
}

// Letters are spelled one by one; the pending mark and found letters are told after their letter.
TEST(LineReadingTest, LineTextSpellsTheLettersWithTheirState) {
    EXPECT_EQ(LineText({{"r"}, {"a"}, {"b"}, {"b"}, {"i"}, {"t"}}), QStringLiteral("r, a, b, b, i, t"));
    EXPECT_EQ(LineText({{"r", true, false}, {"a", false, true}, {"b", true, true}, {"c"}}),
              QStringLiteral("r marked, a found, b marked found, c"));
    EXPECT_EQ(LineText({{"x"}}), QStringLiteral("x"));
}

class NextCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGrid(vars, {QStringLiteral("rxa"), QStringLiteral("bRc"), QStringLiteral("dex")});
    }
    modVars vars;
};

// The jump goes on in reading order after the cursor, comes round after the last cell and reaches
// the cursor's own cell last; upper and lower case alike.
TEST_F(NextCellTest, NextCellInReadingOrderComingRound) {
    struct {
        GridCell from;
        const char* letter;
        GridCell to;
    } const cases[] = {
        {{1, 1}, "r", {2, 2}}, // the next one, in another case
        {{2, 2}, "r", {1, 1}}, // past the last cell, round to the first
        {{1, 1}, "X", {1, 2}}, // an upper-case key finds a lower-case letter
        {{1, 2}, "x", {3, 3}}, {{3, 3}, "x", {1, 2}},
        {{3, 1}, "a", {1, 3}}, // the only one, behind the cursor
        {{1, 3}, "a", {1, 3}}, // the only one, under the cursor: it stays
        {{3, 3}, "d", {3, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextCellHolding(vars, c.from, QString::fromUtf8(c.letter)), c.to)
            << "from " << c.from << " to " << c.letter;
}

TEST_F(NextCellTest, NoCellHoldingTheLetter) {
    EXPECT_EQ(NextCellHolding(vars, {1, 1}, QStringLiteral("q")), std::nullopt);
    EXPECT_EQ(NextCellHolding(vars, {1, 1}, QString()), std::nullopt);
    EXPECT_EQ(NoCellHoldingText(QStringLiteral("q")), QStringLiteral("No q in this puzzle"));
}

// A letter outside the basic plane is one cell's whole text, matched as a whole.
TEST_F(NextCellTest, LetterOfTwoCodeUnits) {
    const QString wide = QString::fromUtf8("\xF0\x9D\x90\x80"); // mathematical bold A
    vars.grid[3][2] = wide;
    EXPECT_EQ(NextCellHolding(vars, {1, 1}, wide), (GridCell{3, 2}));
    EXPECT_EQ(NextCellHolding(vars, {1, 1}, wide.left(1)), std::nullopt);
}

} // namespace
