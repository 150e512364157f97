// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cell of the puzzle grid, row and column counted from 1: the tests use the program's own cell
// type, printed as "(row, col)" when a test fails.

#include "shell/GridLine.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const GridCell& cell) {
    return os << '(' << cell.row << ", " << cell.col << ')';
}
