// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/MarkLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace play {

// Lists the cells a word's other end could lie on once one end is marked, and steps through those
// that hold a typed letter. NextOnMarkLines filters the list from CellsOnMarkLines and keeps its
// order, so repeated jumps go outwards from the mark and then start again.
std::vector<GridCell> CellsOnMarkLines(GridCell mark, int rows, int cols) {
    static constexpr std::array<GridStep, 8> kClockwise = {
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    std::vector<GridCell> cells;
    // Two cells of the grid are at most max(rows, cols) - 1 apart: in a grid of 10 by 15 the last
    // distance tried is 14.
    const int farthest = std::max(rows, cols);
    for (int distance = 1; distance < farthest; ++distance) {
        for (const GridStep step : kClockwise) {
            const GridCell cell{mark.row + distance * step.dr, mark.col + distance * step.dc};
            // A cell off the grid is skipped without ending the round, as other directions may
            // still reach further.
            if (cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols)
                cells.push_back(cell);
        }
    }
    return cells;
}

std::optional<GridCell> NextOnMarkLines(const modVars& vars, GridCell mark, GridCell from,
                                        const QString& letter) {
    std::vector<GridCell> holding;
    for (const GridCell cell : CellsOnMarkLines(mark, vars.puzzleRows, vars.puzzleCols)) {
        if (vars.grid[cell.row][cell.col].compare(letter, Qt::CaseInsensitive) == 0)
            holding.push_back(cell);
    }
    if (holding.empty())
        return std::nullopt;
    // Only cells holding the letter are searched, so a cursor on the mark or on another letter
    // starts at the nearest match.
    const auto at = std::find(holding.begin(), holding.end(), from);
    // The end is tested first, because there is no next element to ask for after it.
    if (at == holding.end() || std::next(at) == holding.end())
        return holding.front();
    return *std::next(at);
}

QString NoCellOnMarkLinesText(const QString& letter) {
    return QCoreApplication::translate("Board", "No %1 on the lines of the mark").arg(letter);
}

} // namespace play
