#include "output/BrailleFile.h"

#include "files/ReplaceFile.h"
#include "output/BrailleGrid.h"
#include "output/BrailleLines.h"
#include "output/BrailleLists.h"
#include "output/BrailleNote.h"
#include "output/BrailleNumberedPages.h"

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

bool BrailleFileFits(const modVars& vars) {
    return LayOutGrid(vars, CodeFor(WordsOf(vars)), vars.brailleLineLength).fits;
}

QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents) {
    const int cellsPerLine = std::max<int>(1, vars.brailleLineLength);
    const BrailleCode code = CodeFor(WordsOf(vars));

    const BrailleListLayout list = LayOutWordList(vars, code, cellsPerLine);
    const GridLayout grid = LayOutGrid(vars, code, cellsPerLine);
    std::vector<QByteArray> gridBlock = Centred(QStringLiteral("Puzzle"), cellsPerLine);
    gridBlock.emplace_back();
    gridBlock.insert(gridBlock.end(), grid.rows.begin(), grid.rows.end());
    BrailleListLayout solutionEntries;
    if (solution)
        solutionEntries = LayOutSolution(vars, code, cellsPerLine, processEvents);
    const bool standIn = list.standIn || grid.standIn || solutionEntries.standIn;
    const bool continued = list.continued || solutionEntries.continued;

    NumberedPages pages(vars.brailleLinesPerPage, cellsPerLine);
    const bool gridGoesOn = !pages.fitOnAPage(gridBlock);
    pages.add(TranscribersNote(code, grid, standIn, continued, gridGoesOn, cellsPerLine));
    pages.add(QByteArray());
    pages.add(Centred(QStringLiteral("Word List"), cellsPerLine));
    pages.add(QByteArray());
    pages.add(list.rows);
    for (const std::vector<QByteArray>& run : list.entries) {
        if (!pages.fitHere(run))
            pages.newPage();
        pages.add(run);
    }
    pages.add(QByteArray());

    // A grid that fits a page is never split: it starts a page when this one cannot hold it.
    if (!pages.fitHere(gridBlock))
        pages.newPage();
    if (pages.fitHere(gridBlock)) {
        pages.add(gridBlock);
    } else {
        const std::vector<QByteArray> goesOn = Centred(QStringLiteral("Puzzle continued"), cellsPerLine);
        for (std::size_t i = 0; i < gridBlock.size(); ++i) {
            if (i >= 2 && !pages.fitHere({gridBlock[i]})) {
                pages.newPage();
                // Pages of one or two lines have no room to spare for it.
                if (vars.brailleLinesPerPage > 2)
                    pages.add(goesOn);
            }
            pages.add(gridBlock[i]);
        }
    }

    if (solution) {
        pages.newPage();
        pages.add(Centred(QStringLiteral("Puzzle Solution"), cellsPerLine));
        pages.add(QByteArray());
        // An entry is never split over two pages.
        for (const std::vector<QByteArray>& entry : solutionEntries.entries) {
            if (!pages.fitHere(entry))
                pages.newPage();
            pages.add(entry);
        }
    }
    return pages.bytes();
}

bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal) {
    // The same atomic replacement as every other file the game writes.
    return files::ReplaceFile(path, bytes, refusal);
}

} // namespace output
