// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/PuzzleSize.h"

#include <gtest/gtest.h>

namespace {

using generation::PassesSizeTest;

// A list of words of these lengths (in whole characters), each made of the given character.
modVars listOf(int rows, int cols, const QString& character, const std::vector<int>& lengths) {
    modVars vars;
    vars.puzzleRows = static_cast<std::int16_t>(rows);
    vars.puzzleCols = static_cast<std::int16_t>(cols);
    for (int length : lengths) {
        vars.words[++vars.wordCount] = character.repeated(length);
        vars.totalLetters += length;
    }
    return vars;
}

} // namespace

// 1.6 times the letters must fit the cells and the longest word plus 3 both ways; a character outside
// the basic plane is one letter, though it takes two units of a string.
TEST(PassesSizeTest, CountsWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* why;
        int rows;
        int cols;
        QString character;
        std::vector<int> lengths;
        bool passes;
    };
    const Case cases[] = {
        {"a longest word of 17 leaves 3 of 20", 20, 20, "a", {17}, true},
        {"a longest word of 18 does not", 20, 20, "a", {18}, false},
        {"17 emoji are 17 letters", 20, 20, emoji, {17}, true},
        {"18 emoji are too long", 20, 20, emoji, {18}, false},
        {"the longest word counts against the rows", 10, 20, "a", {8}, false},
        {"and against the columns", 20, 10, "a", {8}, false},
        {"250 letters need 400 cells", 20, 20, "a", std::vector<int>(25, 10), true},
        {"251 letters need 402 cells", 20, 20, "a",
         [] {
             std::vector<int> lengths(25, 10);
             lengths.front() = 11;
             return lengths;
         }(),
         false},
        {"1562 letters need 2499 of 2500 cells", 50, 50, emoji,
         [] {
             std::vector<int> lengths(12, 32);
             lengths.insert(lengths.end(), 38, 31);
             return lengths;
         }(),
         true},
        {"no words fit anywhere", 5, 5, "a", {}, true},
    };
    for (const Case& c : cases) {
        const modVars vars = listOf(c.rows, c.cols, c.character, c.lengths);
        EXPECT_EQ(PassesSizeTest(vars), c.passes) << c.why;
    }
}
