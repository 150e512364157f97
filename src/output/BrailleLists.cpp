#include "output/BrailleLists.h"

#include "output/BrailleLines.h"
#include "output/PageText.h"
#include "output/Solution.h"

#include <QStringList>

#include <algorithm>

namespace output {
namespace {

QStringList WordsOf(const modVars& vars) {
    QStringList words;
    for (int i = 1; i <= std::clamp(vars.wordCount, 0, kMaxWords); ++i)
        words << vars.words[i];
    return words;
}

} // namespace

BrailleListLayout LayOutWordList(const modVars& vars, const BrailleCode& code, int cellsPerLine) {
    BrailleListLayout layout;
    std::vector<BrailleCells> entries;
    int longest = 0;
    for (const QString& word : WordsOf(vars)) {
        entries.push_back(Translate(vars.hideWords ? MaskWord(word) : word, code));
        layout.standIn = layout.standIn || entries.back().standIn;
        longest = std::max<int>(longest, entries.back().cells.size());
    }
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
            layout.entries.push_back(Wrap(entry, cellsPerLine, 0, &layout.continued));
    }
    return layout;
}

BrailleListLayout LayOutSolution(const modVars& vars, const BrailleCode& code, int cellsPerLine,
                                 const std::function<void()>& processEvents) {
    // The word in its code, the rest in English braille.
    BrailleListLayout layout;
    const SolutionTable table =
        LocateWords(vars, processEvents ? processEvents : std::function<void()>([] {}));
    const QStringList words = WordsOf(vars);
    for (qsizetype k = 0; k < words.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const QString& word = words[k];
        BrailleCells text = Translate(word, code);
        const QString where = SolutionLine(word, table.solutionRow[i], table.solutionCol[i]).mid(word.size());
        Append(text, Cells(QByteArray(1, kBlank), -3), 0);
        Append(text, Translate(where.trimmed(), EnglishBraille()), 1 << 20);
        layout.standIn = layout.standIn || text.standIn;
        layout.entries.push_back(Wrap(text, cellsPerLine, 0, &layout.continued));
    }
    return layout;
}

} // namespace output
