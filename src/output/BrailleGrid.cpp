#include "output/BrailleGrid.h"

#include <QList>

#include <algorithm>

namespace output {

GridLayout LayOutGrid(const modVars& vars, const BrailleCode& code, int cellsPerLine) {
    GridLayout layout;
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    if (rows == 0 || cols == 0) {
        layout.fits = true;
        return layout;
    }

    // Each letter is written lower case, as the code writes it alone; side by side, a letter
    // after a digit takes the sign that ends the number, as it does in a word.
    // A letter of the grid's own script, to stand on both sides of a mark.
    QString anchor = QStringLiteral("a");
    for (int r = 1; r <= rows && anchor == QStringLiteral("a"); ++r)
        for (int c = 1; c <= cols; ++c)
            if (const QList<uint> u = vars.grid[r][c].toLower().toUcs4();
                !u.isEmpty() && QChar::isLetter(u.front())) {
                anchor = vars.grid[r][c].toLower();
                break;
            }
    const QByteArray anchorCells = Translate(anchor, code).cells;
    std::vector<std::vector<QByteArray>> alone(rows + 1, std::vector<QByteArray>(cols + 1));
    std::vector<std::vector<QByteArray>> sideBySide = alone;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString letter = vars.grid[r][c].normalized(QString::NormalizationForm_C);
            const QString lower = letter.toLower();
            BrailleCells cells = Translate(lower, code);
            // A mark alone may read as something else (an apostrophe as a closing quote): it gets
            // the cells it has between two letters, as in a word of the list.
            if (IsPunctuation(lower)) {
                const QByteArray between = Translate(anchor + lower + anchor, code).cells;
                if (between.size() > 2 * anchorCells.size() && between.startsWith(anchorCells) &&
                    between.endsWith(anchorCells))
                    cells.cells = between.mid(anchorCells.size(), between.size() - 2 * anchorCells.size());
            }
            alone[r][c] = cells.cells.isEmpty() ? QByteArray(1, kBlank) : cells.cells;
            layout.standIn = layout.standIn || cells.standIn;
            layout.digits = layout.digits || IsDigit(lower);
            layout.punctuation = layout.punctuation || IsPunctuation(lower);
            if (lower != letter && Translate(letter, code).cells != cells.cells)
                layout.capitalsUnmarked = true;
            sideBySide[r][c] = alone[r][c];
            const QString before =
                c > 1 ? vars.grid[r][c - 1].normalized(QString::NormalizationForm_C).toLower() : QString();
            if (IsDigit(before) && !IsDigit(lower)) {
                const QByteArray pair = Translate(before + lower, code).cells;
                if (pair.startsWith(alone[r][c - 1]) && pair.size() > alone[r][c - 1].size())
                    sideBySide[r][c] = pair.mid(alone[r][c - 1].size());
            }
        }
    }

    // Every column as wide as its widest letter, so that columns and diagonals stay aligned.
    const auto widths = [&](const std::vector<std::vector<QByteArray>>& cells) {
        std::vector<int> width(cols + 1, 0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                width[c] = std::max<int>(width[c], cells[r][c].size());
        return width;
    };
    const std::vector<int> spacedWidths = widths(alone);
    const std::vector<int> unspacedWidths = widths(sideBySide);
    int spacedRow = cols - 1;
    int unspacedRow = 0;
    for (int c = 1; c <= cols; ++c) {
        spacedRow += spacedWidths[c];
        unspacedRow += unspacedWidths[c];
    }
    layout.fits = unspacedRow <= cellsPerLine;
    layout.spaced = spacedRow <= cellsPerLine;
    const int rowWidth = layout.spaced ? spacedRow : unspacedRow;
    const int labelWidth = static_cast<int>(NumberCells(rows).size());
    layout.numbered = labelWidth + 1 + rowWidth <= cellsPerLine;

    const auto& cells = layout.spaced ? alone : sideBySide;
    const auto& width = layout.spaced ? spacedWidths : unspacedWidths;
    for (int c = 1; c <= cols; ++c)
        layout.wideColumns = layout.wideColumns || width[c] > 1;
    for (int r = 1; r <= rows; ++r) {
        QByteArray line;
        if (layout.numbered)
            line = NumberCells(r).leftJustified(labelWidth + 1, kBlank);
        for (int c = 1; c <= cols; ++c) {
            if (layout.spaced && c > 1)
                line += kBlank;
            // The letter at the right of its column: an accent or number sign fills the space before it.
            line += cells[r][c].rightJustified(width[c], kBlank);
        }
        while (line.endsWith(kBlank))
            line.chop(1);
        layout.rows.push_back(line);
    }
    return layout;
}

} // namespace output
