// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the board's reporting keys tell: where the cursor is and how the game stands, the letters
// round the cursor, how many words are left, and the cell a player asks to go to.

#include "play/LineReading.h"
#include "shell/GridLine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace play {

// The cell's name, the words found of the total and, with a limit, the time left:
// "p, row 4, column 10. 3 of 12 words found. You have 5 minutes, 20 seconds remaining."
// After hints: "3 of 12 words found, 2 hints."; once the clock has stopped at the last word, the time
// it took in place of the time left.
QString StatusText(const QString& cellName, int wordsFound, int wordCount, std::int32_t timeLimitMinutes,
                   std::uint32_t elapsed, int hints = 0,
                   std::optional<std::uint32_t> timeTaken = std::nullopt);

// The eight letters round a cell, clockwise from the one above, each after its direction:
// "up a, up-right b found, right c, down-right d, down e, down-left f, left g, up-left h". Those
// beyond the grid's edge are left out.
QString NeighboursText(GridCell cell, int rows, int cols, const std::function<HeardCell(GridCell)>& heard);

// After a find: "11 words left", "1 word left".
QString WordsLeftText(int wordsRemaining);

// A "row, column" answer read: the cell, or the reason it is none ("Row must be 1 to 20.").
struct CellAnswer {
    std::optional<GridCell> cell;
    QString problem;
};
CellAnswer ReadCellAnswer(const QString& answer, int rows, int cols);

} // namespace play
