// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleGrid.h"

#include "text/WordCharacters.h"

#include <QList>

#include <algorithm>

namespace output {

// Turns the puzzle's letters into braille cells and lays the grid out as braille lines. The
// constructor takes as anchor the first grid letter, row by row, that the main code writes, or "a"
// when there is none; alone sets it on both sides of a mark. word and LayOutGrid both draw their
// cells from alone and after, so a list spelled with the grid's own spacing matches the grid cell
// for cell. alone keeps its results in m_alone, under the letter as it was passed in.
GridSpelling::GridSpelling(const modVars& vars, BrailleCodes codes)
    : m_codes(std::move(codes))
    , m_anchor(QStringLiteral("a")) {
    // A letter of the main code's script, to stand on both sides of a mark.
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    bool found = false;
    for (int r = 1; r <= rows && !found; ++r) {
        for (int c = 1; c <= cols && !found; ++c) {
            const QString lower = vars.grid[r][c].toLower();
            const QList<uint> u = lower.toUcs4();
            if (!u.isEmpty() && QChar::isLetter(u.front()) && m_codes.forLetter(lower) == m_codes.main) {
                m_anchor = lower;
                found = true;
            }
        }
    }
    m_anchorCells = Translate(m_anchor, m_codes.main).cells;
}

const BrailleCells& GridSpelling::alone(const QString& letter) const {
    const auto known = m_alone.constFind(letter);
    if (known != m_alone.cend())
        return *known;
    const QString lower = letter.normalized(QString::NormalizationForm_C).toLower();
    const BrailleCode code = m_codes.forLetter(lower);
    BrailleCells cells = LetterCells(lower, code);
    if (IsPunctuation(lower)) {
        // The mark is translated between two anchors, and their cells are then cut from both ends:
        // with a 1-cell anchor and 3 cells in all, the middle cell is kept. If the result does not
        // begin and end with the anchor's cells, or has nothing between them, the cells from
        // LetterCells stay.
        const QByteArray between = Translate(m_anchor + lower + m_anchor, m_codes.main).cells;
        if (between.size() > 2 * m_anchorCells.size() && between.startsWith(m_anchorCells) &&
            between.endsWith(m_anchorCells))
            cells.cells = between.mid(m_anchorCells.size(), between.size() - 2 * m_anchorCells.size());
    }
    // An empty letter becomes one blank, so its column is still a cell wide.
    if (cells.cells.isEmpty())
        cells.cells = QByteArray(1, kBlank);
    cells.source.assign(static_cast<std::size_t>(cells.cells.size()), 0);
    return *m_alone.insert(letter, cells);
}

QByteArray GridSpelling::after(const QString& before, const QString& letter) const {
    const QByteArray& cells = alone(letter).cells;
    const QString lowerBefore = before.normalized(QString::NormalizationForm_C).toLower();
    const QString lower = letter.normalized(QString::NormalizationForm_C).toLower();
    // The digit's own cells are cut from the front of the translated pair and the rest goes to the
    // letter: with 2 cells for the digit and 4 for the pair, the letter gets the last 2. A digit
    // after a digit keeps the cells it has alone.
    if (IsDigit(lowerBefore) && !IsDigit(lower)) {
        const QByteArray& beforeCells = alone(before).cells;
        const QByteArray pair = Translate(lowerBefore + lower, m_codes.forLetter(lower)).cells;
        if (pair.startsWith(beforeCells) && pair.size() > beforeCells.size())
            return pair.mid(beforeCells.size());
    }
    return cells;
}

BrailleCells GridSpelling::word(const QString& word, bool sideBySide) const {
    BrailleCells cells;
    const QStringList letters = Characters(word);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QByteArray letter =
            sideBySide && i > 0 ? after(letters[i - 1], letters[i]) : alone(letters[i]).cells;
        cells.cells += letter;
        // Each cell records the index of its letter, so that Wrap can look for a cut between two
        // letters.
        cells.source.insert(cells.source.end(), static_cast<std::size_t>(letter.size()), static_cast<int>(i));
        cells.standIn = cells.standIn || alone(letters[i]).standIn;
    }
    return cells;
}

GridLayout LayOutGrid(const modVars& vars, const GridSpelling& spelling, int cellsPerLine) {
    GridLayout layout;
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    // An empty grid counts as fitting and has no rows.
    if (rows == 0 || cols == 0) {
        layout.fits = true;
        return layout;
    }

    // Both spellings are filled before either is chosen, because the choice depends on the widths
    // of whole columns. Index 0 stays unused, as the grid counts from 1.
    std::vector<std::vector<QByteArray>> alone(rows + 1, std::vector<QByteArray>(cols + 1));
    std::vector<std::vector<QByteArray>> sideBySide = alone;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString letter = vars.grid[r][c].normalized(QString::NormalizationForm_C);
            const QString lower = letter.toLower();
            const BrailleCells& cells = spelling.alone(letter);
            alone[r][c] = cells.cells;
            layout.standIn = layout.standIn || cells.standIn;
            layout.digits = layout.digits || IsDigit(lower);
            layout.punctuation = layout.punctuation || IsPunctuation(lower);
            layout.dialytika = layout.dialytika || HasDialytika(lower, spelling.codes().forLetter(lower));
            // The rows are in lower case; this is noted only where the code would write the
            // capital with other cells.
            if (lower != letter && Translate(letter, spelling.codes().forLetter(lower)).cells != cells.cells)
                layout.capitalsUnmarked = true;
            sideBySide[r][c] = c > 1 ? spelling.after(vars.grid[r][c - 1], letter) : alone[r][c];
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
    // Spacing comes before row numbers. With one-cell columns, 15 of them take 29 cells spaced, so
    // a 30-cell line is spaced but has no room for a label. 20 of them would take 39, so they
    // stand side by side in 20, and a 3-cell label with its blank makes 24, which fits.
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
        // Blank letters at the end of a row are dropped; a row of nothing else, when unnumbered,
        // becomes an empty line.
        while (line.endsWith(kBlank))
            line.chop(1);
        layout.rows.push_back(line);
    }
    return layout;
}

} // namespace output
