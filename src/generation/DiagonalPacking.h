// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A proof for words that may only run diagonally: each such word keeps to one colour of the
// chessboard, so each colour is a puzzle of its own, small enough to count out exactly.

#include "shell/modVars.h"

#include <array>
#include <cstdint>
#include <span>

namespace generation {

// Which cells hold a letter: rows and columns from 1, nonzero for a taken cell.
using OccupiedCells = std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2>;

// About a millisecond of counting.
inline constexpr long kDiagonalPackingSteps = 20'000;

// Whether words of these lengths could all lie along diagonals on the free cells of a rows x cols
// grid. False only when that is proven: for some length L, the words of L letters or more outnumber
// the most runs of L free cells, in the two diagonal directions, that fit side by side on the light
// squares plus those on the dark ones. A count that would take more than stepLimit steps proves
// nothing and says true.
bool DiagonalWordsMayFit(const OccupiedCells& occupied, int rows, int cols, std::span<const int> lengths,
                         long stepLimit = kDiagonalPackingSteps);

} // namespace generation
