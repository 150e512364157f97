// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Jumps along the lines of a first mark: once one end of a word is marked, its other end lies on
// one of the eight lines through the mark, so a typed letter looks there first.

#include "shell/GridLine.h"
#include "shell/modVars.h"

#include <QString>

#include <optional>
#include <vector>

namespace play {

// Every cell on the eight lines through the mark, the mark left out: nearest first, and cells as
// near as each other clockwise from up (up, up-right, right, down-right, down, down-left, left,
// up-left).
std::vector<GridCell> CellsOnMarkLines(GridCell mark, int rows, int cols);

// The cell holding `letter` (in either case) that follows `from` in that order, coming round after
// the last; the first of them when `from` is none of them. None when no such cell holds it.
std::optional<GridCell> NextOnMarkLines(const modVars& vars, GridCell mark, GridCell from,
                                        const QString& letter);

// Said when no cell on the mark's lines holds the letter.
QString NoCellOnMarkLinesText(const QString& letter);

} // namespace play
