// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding the words again in the finished grid, for the solution page: every cell, every direction
// the puzzle's options allow, forwards and reversed.

#include "shell/modVars.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace output {

// Where a word reads from: the cell of its first letter, or -1 and -1 when it is nowhere.
struct FoundCell {
    std::int32_t foundRow = -1;
    std::int32_t foundCol = -1;
    friend bool operator==(const FoundCell&, const FoundCell&) = default;
};

// The cell from which the word reads in an allowed direction; when it reads from several cells, the
// last of them in reading order (top to bottom, left to right). Cells outside the grid read as empty.
FoundCell LocateWord(const modVars& vars, const QString& word);

// Entry i holds word i's cell, for words 1 to wordCount; entry 0 is unused.
struct SolutionTable {
    std::array<std::int32_t, kMaxWords + 1> solutionRow{};
    std::array<std::int32_t, kMaxWords + 1> solutionCol{};
};

// LocateWord for every word, letting the user interface handle its events after each one.
SolutionTable LocateWords(const modVars& vars, const std::function<void()>& processEvents);

// "cat is at row 3, col 12"; a word not found is "at row -1, col -1".
QString SolutionLine(const QString& word, std::int32_t row, std::int32_t col);
// The place alone, as the line has it after the word: "is at row 3, col 4".
QString SolutionPlace(std::int32_t row, std::int32_t col);

} // namespace output
