// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GridLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::vector<GridCell> cellsOf(const LineOfCells& line) {
    return {line.begin(), line.end()};
}

TEST(LineBetween, TwoCellsOnOneLineInReadingOrder) {
    // The cells from the first to the last, both included, along the one direction that joins them;
    // nothing when they are one cell, out of reading order or not on a line.
    struct Case {
        GridCell first;
        GridCell last;
        std::vector<GridCell> cells;
    };
    const Case cases[] = {
        {{2, 3}, {2, 5}, {{2, 3}, {2, 4}, {2, 5}}},
        {{2, 3}, {4, 3}, {{2, 3}, {3, 3}, {4, 3}}},
        {{2, 3}, {4, 5}, {{2, 3}, {3, 4}, {4, 5}}},
        {{2, 3}, {4, 1}, {{2, 3}, {3, 2}, {4, 1}}},
        {{2, 3}, {2, 3}, {}},
        {{2, 5}, {2, 3}, {}},
        {{4, 3}, {2, 3}, {}},
        {{2, 3}, {4, 4}, {}},
        {{2, 3}, {3, 5}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<LineOfCells> line = LineBetween(c.first, c.last);
        EXPECT_EQ(line ? cellsOf(*line) : std::vector<GridCell>{}, c.cells)
            << c.first.row << "," << c.first.col << " to " << c.last.row << "," << c.last.col;
    }
}

TEST(WordCells, EveryDirectionForwardsFromTheFirstCell) {
    // A word's cells start at its first cell and go down or right; a reversed step walks back.
    EXPECT_EQ(WordCells({5, 5}, Direction::Right, 3), (std::vector<GridCell>{{5, 5}, {5, 6}, {5, 7}}));
    EXPECT_EQ(WordCells({5, 5}, Direction::Down, 2), (std::vector<GridCell>{{5, 5}, {6, 5}}));
    EXPECT_EQ(WordCells({5, 5}, Direction::DownRight, 2), (std::vector<GridCell>{{5, 5}, {6, 6}}));
    EXPECT_EQ(WordCells({5, 5}, Direction::DownLeft, 2), (std::vector<GridCell>{{5, 5}, {6, 4}}));
    EXPECT_EQ(WordCells({5, 5}, Direction::Right, 0), std::vector<GridCell>{});
    EXPECT_EQ(cellsOf(LineOfCells({5, 5}, StepOf(Direction::DownLeft).reversed(), 2)),
              (std::vector<GridCell>{{5, 5}, {4, 6}}));
}

} // namespace
