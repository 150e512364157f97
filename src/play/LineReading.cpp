#include "play/LineReading.h"

#include <QStringList>

namespace play {

std::vector<BoardCell> LineFrom(BoardCell from, LineStep step, int rows, int cols) {
    std::vector<BoardCell> cells;
    if (step.rows == 0 && step.cols == 0)
        return cells;
    for (BoardCell cell = from; cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols;
         cell = {cell.row + step.rows, cell.col + step.cols}) {
        cells.push_back(cell);
    }
    return cells;
}

QString LineText(const std::vector<HeardCell>& cells) {
    QStringList parts;
    for (const HeardCell& cell : cells) {
        QString part = cell.letter;
        if (cell.marked)
            part += QStringLiteral(" marked");
        if (cell.found)
            part += QStringLiteral(" found");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

std::optional<BoardCell> NextCellHolding(const modVars& vars, BoardCell from, const QString& letter) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;
    const int count = rows * cols;
    if (letter.isEmpty() || count <= 0)
        return std::nullopt;
    const int start = (from.row - 1) * cols + (from.col - 1);
    for (int k = 1; k <= count; ++k) {
        const int index = ((start + k) % count + count) % count;
        const BoardCell cell{index / cols + 1, index % cols + 1};
        if (vars.grid[cell.row][cell.col].compare(letter, Qt::CaseInsensitive) == 0)
            return cell;
    }
    return std::nullopt;
}

QString NoCellHoldingText(const QString& letter) {
    return QStringLiteral("No %1 in this puzzle").arg(letter);
}

} // namespace play
