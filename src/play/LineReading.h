// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hearing the board the way a sighted player sweeps it: the letters of a line from the cursor to
// the grid's edge, and a jump to the next cell holding a letter.

#include "shell/GridLine.h"
#include "shell/modVars.h"

#include <QString>

#include <optional>
#include <vector>

namespace play {

// The cells from `from` (that cell first) to the edge of a rows x cols grid, one step at a time.
std::vector<GridCell> LineFrom(GridCell from, GridStep step, int rows, int cols);

// What the player hears of one cell of a line read.
struct HeardCell {
    QString letter;
    bool marked = false; // the pending first mark
    bool found = false;  // a letter of a word already found
};

// The letters one by one ("r, a, b"), so that a screen reader spells them rather than reading a
// word; a cell of the pending mark or of a found word is followed by "marked" or "found".
QString LineText(const std::vector<HeardCell>& cells);

// The next cell after `from` in reading order, coming round after the last and reaching `from`
// itself last, whose letter is `letter` in either case; none when no cell holds it.
std::optional<GridCell> NextCellHolding(const modVars& vars, GridCell from, const QString& letter);

// Said when the letter typed is in no cell.
QString NoCellHoldingText(const QString& letter);

} // namespace play
