// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/LineReading.h"

#include <QCoreApplication>
#include <QStringList>

namespace play {

// Works out which cells a line read or a letter jump covers, and words the result. LineFrom walks
// from a cell to the edge, and its cells, once turned into HeardCell values, go to LineText.
// NextCellHolding searches the puzzle's own grid instead and gives no cell when the letter is
// absent, the case NoCellHoldingText words. Rows and columns count from 1.
std::vector<GridCell> LineFrom(GridCell from, GridStep step, int rows, int cols) {
    std::vector<GridCell> cells;
    // A step of 0, 0 would never leave the grid, and the loop below would not end.
    if (step.dr == 0 && step.dc == 0)
        return cells;
    // The start is tested too, so a start outside the grid gives an empty list.
    for (GridCell cell = from; cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols;
         cell = {cell.row + step.dr, cell.col + step.dc}) {
        cells.push_back(cell);
    }
    return cells;
}

QString LineText(const std::vector<HeardCell>& cells) {
    QStringList parts;
    for (const HeardCell& cell : cells) {
        QString part = cell.letter;
        if (cell.marked)
            part += QCoreApplication::translate("Board", " marked");
        if (cell.found)
            part += QCoreApplication::translate("Board", " found");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

std::optional<GridCell> NextCellHolding(const modVars& vars, GridCell from, const QString& letter) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;
    const int count = rows * cols;
    if (letter.isEmpty() || count <= 0)
        return std::nullopt;
    // The cell's place in reading order, from 0: with 10 columns, row 2, column 3 is 12. The first
    // try is then 13, which turns back into row 2, column 4.
    const int start = (from.row - 1) * cols + (from.col - 1);
    for (int k = 1; k <= count; ++k) {
        // Adding count before the second remainder keeps the index from 0 up even when from lies
        // before the first cell.
        const int index = ((start + k) % count + count) % count;
        const GridCell cell{index / cols + 1, index % cols + 1};
        if (vars.grid[cell.row][cell.col].compare(letter, Qt::CaseInsensitive) == 0)
            return cell;
    }
    return std::nullopt;
}

QString NoCellHoldingText(const QString& letter) {
    return QCoreApplication::translate("Board", "No %1 in this puzzle").arg(letter);
}

} // namespace play
