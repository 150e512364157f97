// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GridLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works from the differences last minus first, so swapping the cells can turn a direction into
// nothing.
std::optional<Direction> DirectionFromTo(GridCell first, GridCell last) {
    const int rows = last.row - first.row;
    const int cols = last.col - first.col;
    if (rows == 0)
        return cols > 0 ? std::optional(Direction::Right) : std::nullopt;
    if (rows < 0)
        return std::nullopt;
    if (cols == 0)
        return Direction::Down;
    // A diagonal crosses as many columns as rows: (2,5) to (4,3) gives rows 2 and cols -2, so
    // DownLeft, while (2,5) to (4,4) fits no line.
    if (std::abs(cols) == rows)
        return cols > 0 ? Direction::DownRight : Direction::DownLeft;
    return std::nullopt;
}

} // namespace

std::optional<LineOfCells> LineBetween(GridCell first, GridCell last) {
    const std::optional<Direction> direction = DirectionFromTo(first, last);
    if (!direction)
        return std::nullopt;
    // The larger difference is the number of steps, plus one for the first cell: (2,5) to (4,3)
    // gives max(2, -2) + 1 = 3.
    const int length = std::max(last.row - first.row, last.col - first.col) + 1;
    return LineOfCells(first, StepOf(*direction), length);
}

std::vector<GridCell> WordCells(GridCell start, Direction direction, int length) {
    const LineOfCells line(start, StepOf(direction), length);
    return {line.begin(), line.end()};
}
