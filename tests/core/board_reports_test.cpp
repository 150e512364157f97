// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardReports.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

using play::ReadCellAnswer;

// A go-to answer is a row and a column, apart by a comma or blanks, each rounded as the number
// boxes round; anything else gets a reason, the row's before the column's.
TEST(BoardReports, GoToAnswersReadAsACellOrAReason) {
    const struct {
        QString answer;
        std::optional<GridCell> cell;
        QString problem;
    } cases[] = {
        {"4, 10", GridCell{4, 10}, ""},
        {" 4 10 ", GridCell{4, 10}, ""},
        {"4,10", GridCell{4, 10}, ""},
        {"4.6; 2.5", GridCell{5, 2}, ""},
        {"10, 20", GridCell{10, 20}, ""},
        {"0, 3", std::nullopt, "Row must be 1 to 10."},
        {"11, 21", std::nullopt, "Row must be 1 to 10."},
        {"3, 21", std::nullopt, "Column must be 1 to 20."},
        {"4", std::nullopt, "Type a row and a column, for example 4, 10."},
        {"4, 10, 3", std::nullopt, "Type a row and a column, for example 4, 10."},
        {"row 4", std::nullopt, "Type a row and a column, for example 4, 10."},
        {"", std::nullopt, "Type a row and a column, for example 4, 10."},
    };
    for (const auto& c : cases) {
        const play::CellAnswer read = ReadCellAnswer(c.answer, 10, 20);
        EXPECT_EQ(read.cell, c.cell) << c.answer.toStdString();
        EXPECT_EQ(read.problem, c.problem) << c.answer.toStdString();
    }
}

// The words left and the status count in words, "1 word" alone in the singular.
TEST(BoardReports, CountsAreSaidInWords) {
    EXPECT_EQ(play::WordsLeftText(1), "1 word left");
    EXPECT_EQ(play::WordsLeftText(11), "11 words left");
    EXPECT_EQ(play::StatusText("p, row 4, column 10", 3, 12, 0, 999999),
              "p, row 4, column 10. 3 of 12 words found.");
    EXPECT_EQ(
        play::StatusText("p, row 4, column 10", 3, 12, 1, 61000),
        "p, row 4, column 10. 3 of 12 words found. You've spent more than your allowed time on this puzzle.");
}

} // namespace
