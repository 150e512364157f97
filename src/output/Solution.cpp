// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Solution.h"

#include "shell/GridLine.h"
#include "text/WordCharacters.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace output {
namespace {

class GridReader {
public:
    explicit GridReader(const modVars& vars)
        : m_vars(vars)
        , m_rows(std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize))
        , m_cols(std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize)) {}

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Outside the grid every cell is empty, however far a long word reaches.
    QStringView cell(int r, int c) const {
        if (r < 1 || r > m_rows || c < 1 || c > m_cols)
            return {};
        return m_vars.grid[r][c];
    }

    // Whether the texts of the word's length (in characters) in cells from (r, c) along the step
    // join to the word. Comparing cell by cell against the rest of the word is the same test as
    // joining them first, and stops at the first cell that differs.
    bool readsAs(QStringView word, int length, int r, int c, GridStep step) const {
        qsizetype pos = 0;
        for (const GridCell at : LineOfCells({r, c}, step, length)) {
            const QStringView text = cell(at.row, at.col);
            if (!continues(word, pos, text))
                return false;
            pos += text.size();
        }
        return pos == word.size();
    }

    // Whether the word goes on at pos with the text; a one-letter cell, the usual case, is one compare.
    static bool continues(QStringView word, qsizetype pos, QStringView text) {
        if (text.size() == 1)
            return pos < word.size() && word[pos] == text[0];
        return text.size() <= word.size() - pos && word.mid(pos, text.size()) == text;
    }

private:
    const modVars& m_vars;
    int m_rows;
    int m_cols;
};

} // namespace

FoundCell LocateWord(const modVars& vars, const QString& word) {
    const GridReader reader(vars);
    // Each allowed direction read forwards and reversed.
    std::vector<GridStep> steps;
    for (const Direction direction : kDirections) {
        if (DirectionAllowed(vars, direction)) {
            steps.push_back(StepOf(direction));
            steps.push_back(StepOf(direction).reversed());
        }
    }

    const QStringView wanted(word);
    const int length = CharacterCount(word);
    FoundCell found;
    for (int r = 1; r <= reader.rows(); ++r) {
        for (int c = 1; c <= reader.cols(); ++c) {
            // A direction that is not searched reads as empty text, which only an empty word equals.
            bool match = wanted.isEmpty();
            // Every reading starts with this cell's text.
            if (!match && !GridReader::continues(wanted, 0, reader.cell(r, c)))
                continue;
            for (const GridStep step : steps) {
                if (match)
                    break;
                match = reader.readsAs(wanted, length, r, c, step);
            }
            if (match)
                found = {r, c};
        }
    }
    return found;
}

SolutionTable LocateWords(const modVars& vars, const std::function<void()>& processEvents) {
    SolutionTable table;
    const int count = std::clamp(vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i) {
        const FoundCell found = LocateWord(vars, vars.words[i]);
        if (processEvents)
            processEvents();
        table.solutionRow[i] = found.foundRow;
        table.solutionCol[i] = found.foundCol;
    }
    return table;
}

QString SolutionPlace(std::int32_t row, std::int32_t col) {
    return QCoreApplication::translate("output", "is at row %1, col %2", "after a word of the solution")
        .arg(row)
        .arg(col);
}

QString SolutionLine(const QString& word, std::int32_t row, std::int32_t col) {
    return word + QLatin1Char(' ') + SolutionPlace(row, col);
}

} // namespace output
