#include "output/Solution.h"

#include "text/WordCharacters.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace output {
namespace {

struct Step {
    int dr;
    int dc;
};

constexpr std::array<Step, 2> kVertical = {{{1, 0}, {-1, 0}}};
constexpr std::array<Step, 2> kHorizontal = {{{0, 1}, {0, -1}}};
constexpr std::array<Step, 4> kDiagonal = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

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
    bool readsAs(QStringView word, int length, int r, int c, Step step) const {
        qsizetype pos = 0;
        for (int k = 0; k < length; ++k) {
            const QStringView text = cell(r + k * step.dr, c + k * step.dc);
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
    std::vector<Step> steps;
    if (vars.allowVertical)
        steps.insert(steps.end(), kVertical.begin(), kVertical.end());
    if (vars.allowHorizontal)
        steps.insert(steps.end(), kHorizontal.begin(), kHorizontal.end());
    if (vars.allowDiagonal)
        steps.insert(steps.end(), kDiagonal.begin(), kDiagonal.end());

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
            for (const Step step : steps) {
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

QString SolutionLine(const QString& word, std::int32_t row, std::int32_t col) {
    return word + QStringLiteral(" is at row ") + QString::number(row) + QStringLiteral(", col ") +
           QString::number(col);
}

} // namespace output
