// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleLists.h"

#include "output/BrailleLines.h"
#include "output/PageText.h"
#include "output/Solution.h"
#include "text/WordCharacters.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace output {

// Builds the entries of the word list and of the solution as braille lines. Both start from
// WordsOf and spell each word through GridSpelling, with the same sideBySide choice as the grid.
// The word list goes into columns when its longest word leaves room, and otherwise each word is
// wrapped as an entry of its own. The solution adds to each word the place found by LocateWords
// and the direction DirectionName reads from the grid.
QStringList WordsOf(const modVars& vars) {
    QStringList words;
    // Words are stored from index 1, and the clamp keeps a wrong count from reading past
    // kMaxWords.
    for (int i = 1; i <= std::clamp(vars.wordCount, 0, kMaxWords); ++i)
        words << vars.words[i];
    return words;
}

namespace {

// The step from one letter to the next, in rows and columns, with the untranslated name.
struct Direction {
    int dr;
    int dc;
    const char* name;
};

} // namespace

BrailleListLayout LayOutWordList(const modVars& vars, const GridSpelling& spelling, bool sideBySide,
                                 int cellsPerLine) {
    BrailleListLayout layout;
    std::vector<BrailleCells> entries;
    int longest = 0;
    for (const QString& word : WordsOf(vars)) {
        entries.push_back(spelling.word(vars.hideWords ? MaskWord(word) : word, sideBySide));
        layout.standIn = layout.standIn || entries.back().standIn;
        longest = std::max<int>(longest, entries.back().cells.size());
    }
    // Each column needs the longest word and 4 cells more. On a 40-cell line, a longest word of 6
    // gives 4 columns, starting after 0, 10, 20 and 30 cells; one of 37 gives none, and the words
    // are wrapped instead. So only one of rows and entries is filled.
    const int columns = cellsPerLine / (longest + 4);
    if (columns >= 1) {
        const int columnWidth = Nearest(double(cellsPerLine) / columns);
        QByteArray row;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int column = static_cast<int>(i % columns);
            row = row.leftJustified(column * columnWidth, kBlank) + entries[i].cells;
            if (column == columns - 1 || i + 1 == entries.size()) {
                layout.rows.push_back(row);
                row.clear();
            }
        }
    } else {
        for (const BrailleCells& entry : entries)
            layout.entries.push_back(Wrap(entry, cellsPerLine, {}, &layout.continued));
    }
    return layout;
}

// Follows the word from its first letter in each allowed direction and returns the first that
// reads, or an empty string when none does. The table's order settles ties: a one-letter word
// reads every way, so with all directions allowed it is "down".
QString DirectionName(const modVars& vars, const QString& word, std::int32_t row, std::int32_t col) {
    static const Direction kDirections[] = {
        {1, 0, QT_TRANSLATE_NOOP("output", "down")},       {-1, 0, QT_TRANSLATE_NOOP("output", "up")},
        {0, 1, QT_TRANSLATE_NOOP("output", "right")},      {0, -1, QT_TRANSLATE_NOOP("output", "left")},
        {1, 1, QT_TRANSLATE_NOOP("output", "down right")}, {1, -1, QT_TRANSLATE_NOOP("output", "down left")},
        {-1, 1, QT_TRANSLATE_NOOP("output", "up right")},  {-1, -1, QT_TRANSLATE_NOOP("output", "up left")},
    };
    const QStringList letters = Characters(word);
    for (const Direction& d : kDirections) {
        const bool allowed = (d.dr != 0 && d.dc != 0) ? vars.allowDiagonal
                             : d.dr != 0              ? vars.allowVertical
                                                      : vars.allowHorizontal;
        if (!allowed)
            continue;
        bool reads = !letters.isEmpty();
        for (qsizetype k = 0; k < letters.size() && reads; ++k) {
            const qsizetype r = row + k * d.dr;
            const qsizetype c = col + k * d.dc;
            // The bounds are tested before the grid is read. From row 2, going up, the third
            // letter would be in row 0, so the reading stops there.
            reads = r >= 1 && r <= vars.puzzleRows && c >= 1 && c <= vars.puzzleCols &&
                    vars.grid[r][c] == letters[k];
        }
        if (reads)
            return QCoreApplication::translate("output", d.name);
    }
    return {};
}

BrailleListLayout LayOutSolution(const modVars& vars, const GridSpelling& spelling, bool sideBySide,
                                 int cellsPerLine, const std::function<void()>& processEvents) {
    // The word as the grid spells it, the rest in the braille of the program's texts.
    BrailleListLayout layout;
    // An empty callback is replaced by one that does nothing, so LocateWords gets one it can call.
    const SolutionTable table =
        LocateWords(vars, processEvents ? processEvents : std::function<void()>([] {}));
    const QStringList words = WordsOf(vars);
    for (qsizetype k = 0; k < words.size(); ++k) {
        // The table counts words from 1, the list from 0.
        const int i = static_cast<int>(k) + 1;
        const QString& word = words[k];
        // The word is spelled out here even when the word list masks it.
        BrailleCells text = spelling.word(word, sideBySide);
        QString where = SolutionPlace(table.solutionRow[i], table.solutionCol[i]);
        const QString direction = DirectionName(vars, word, table.solutionRow[i], table.solutionCol[i]);
        if (!direction.isEmpty())
            where = QCoreApplication::translate("output", "%1, %2", "a word's place, then its direction")
                        .arg(where, direction);
        // The blank lets Wrap break the line between the word and its place.
        Append(text, Cells(QByteArray(1, kBlank), -3), 0);
        Append(text, Translate(where.trimmed(), TextBraille()), 1 << 20);
        layout.standIn = layout.standIn || text.standIn;
        layout.entries.push_back(Wrap(text, cellsPerLine, {}, &layout.continued));
    }
    return layout;
}

} // namespace output
