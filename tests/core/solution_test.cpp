// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Solution.h"

#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

namespace {

using output::FoundCell;
using output::LocateWord;

TEST(LocateWord, ReportsTheCellOfTheFirstLetter) {
    // Forwards the word is found at its left-most cell, reversed at its right-most one.
    modVars vars;
    SetFilledGrid(vars, 6, 8);
    vars.allowHorizontal = true;
    Lay(vars, "cat", {3, 2}, StepOf(Direction::Right));            // c at column 2
    Lay(vars, "dog", {5, 7}, StepOf(Direction::Right).reversed()); // reads right to left from column 7
    EXPECT_EQ(LocateWord(vars, "cat"), (FoundCell{3, 2}));
    EXPECT_EQ(LocateWord(vars, "dog"), (FoundCell{5, 7}));
    EXPECT_EQ(LocateWord(vars, "Cat"), (FoundCell{-1, -1})); // case counts
}

TEST(LocateWord, DirectionsFollowThePuzzlesOptions) {
    // Each of the eight readings is searched exactly when its option is on.
    struct Case {
        GridStep step;
        bool horizontal;
        bool vertical;
        bool diagonal;
    };
    const Case lines[] = {{{0, 1}, true, false, false},  {{0, -1}, true, false, false},
                          {{1, 0}, false, true, false},  {{-1, 0}, false, true, false},
                          {{1, 1}, false, false, true},  {{1, -1}, false, false, true},
                          {{-1, 1}, false, false, true}, {{-1, -1}, false, false, true}};
    for (const Case& line : lines) {
        modVars vars;
        SetFilledGrid(vars, 9, 9);
        Lay(vars, "wolf", {5, 5}, line.step);
        for (int option = 0; option < 3; ++option) {
            vars.allowHorizontal = option == 0;
            vars.allowVertical = option == 1;
            vars.allowDiagonal = option == 2;
            const bool allowed = (option == 0 && line.horizontal) || (option == 1 && line.vertical) ||
                                 (option == 2 && line.diagonal);
            EXPECT_EQ(LocateWord(vars, "wolf"), (allowed ? FoundCell{5, 5} : FoundCell{-1, -1}))
                << "step " << line.step.dr << "," << line.step.dc << " option " << option;
        }
    }
}

TEST(LocateWord, TheLastMatchingCellInReadingOrderWins) {
    // A palindrome laid left to right from row 2, column 3 also reads from column 7.
    modVars vars;
    SetFilledGrid(vars, 5, 9);
    vars.allowHorizontal = true;
    Lay(vars, "level", {2, 3}, StepOf(Direction::Right));
    EXPECT_EQ(LocateWord(vars, "level"), (FoundCell{2, 7}));
    // A later row beats an earlier one.
    Lay(vars, "level", {4, 1}, StepOf(Direction::Right));
    EXPECT_EQ(LocateWord(vars, "level"), (FoundCell{4, 5}));
}

TEST(LocateWord, ReadingsRunningOffTheGridNeverMatch) {
    // Cells beyond the edge are empty however long the word: a word of 25 letters at the right edge
    // is found, the same word cut by the edge is not.
    modVars vars;
    SetFilledGrid(vars, 50, 50);
    AllowAll(vars);
    const QString longWord = "abcdefghijklmnopqrstuvwxy";
    Lay(vars, longWord, {50, 26}, StepOf(Direction::Right));
    EXPECT_EQ(LocateWord(vars, longWord), (FoundCell{50, 26}));
    Lay(vars, longWord.left(10), {1, 41}, StepOf(Direction::Right));
    EXPECT_EQ(LocateWord(vars, longWord + "z"), (FoundCell{-1, -1}));
    EXPECT_EQ(LocateWord(vars, "abcdefghijz"), (FoundCell{-1, -1}));
}

TEST(LocateWords, FillsTheTableAndYieldsAfterEachWord) {
    // One entry per word, and the user interface gets its turn after every search.
    modVars vars;
    SetFilledGrid(vars, 5, 5);
    vars.allowVertical = true;
    Lay(vars, "ant", {1, 4}, StepOf(Direction::Down));
    SetWords(vars, {"ant", "bee"});
    int yields = 0;
    const output::SolutionTable table = output::LocateWords(vars, [&] { ++yields; });
    EXPECT_EQ(yields, 2);
    EXPECT_EQ(table.solutionRow[1], 1);
    EXPECT_EQ(table.solutionCol[1], 4);
    EXPECT_EQ(table.solutionRow[2], -1);
    EXPECT_EQ(table.solutionCol[2], -1);
    EXPECT_EQ(output::SolutionLine("cat", 3, 12), "cat is at row 3, col 12");
    EXPECT_EQ(output::SolutionLine("bee", -1, -1), "bee is at row -1, col -1");
}

} // namespace
