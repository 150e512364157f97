// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleFile.h"

#include "files/ReplaceFile.h"
#include "output/BrailleGrid.h"
#include "output/BrailleLines.h"
#include "output/BrailleLists.h"
#include "output/BrailleNote.h"
#include "output/BrailleNumberedPages.h"
#include "text/WordCharacters.h"

#include <QCoreApplication>

#include <algorithm>

namespace output {
namespace {

// The cells a line may hold: all of them, less the room for the page number on pages of one or
// two lines, where every line shares it.
int TextCells(const modVars& vars) {
    const int cells = std::max<int>(1, vars.brailleLineLength);
    return std::max(1, cells - NumberedPages::NumberRoom(vars.brailleLinesPerPage));
}

bool HasCapitals(const QStringList& words) {
    for (const QString& word : words) {
        if (word != word.toLower())
            return true;
    }
    return false;
}

// The heading of a page that holds rows first to last of a grid that goes on; on pages too short
// for it, only the rows.
std::vector<QByteArray> ContinuedHeading(int first, int last, int cellsPerLine, bool brief) {
    return Centred(
        brief ? QCoreApplication::translate("output", "Rows %1 to %2").arg(first).arg(last)
              : QCoreApplication::translate("output", "Puzzle continued: rows %1 to %2").arg(first).arg(last),
        cellsPerLine);
}

// A heading with the empty line under it, or without that line on pages too short to hold both and
// the first line under them.
std::vector<QByteArray> HeadingBlock(const std::vector<QByteArray>& heading,
                                     const std::vector<QByteArray>& first, const NumberedPages& pages) {
    std::vector<QByteArray> block = heading;
    block.emplace_back();
    std::vector<QByteArray> withFirst = block;
    withFirst.insert(withFirst.end(), first.begin(), first.end());
    if (!pages.fitOnAPage(withFirst))
        block.pop_back();
    return block;
}

// Entries of one or more lines under their heading, each kept on one page; only where no page
// holds the heading with the whole first entry does that entry go on from under the heading, so
// that the heading does not end a page.
void AddEntries(NumberedPages& pages, const std::vector<std::vector<QByteArray>>& entries,
                const std::vector<QByteArray>& heading) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<QByteArray> withHeading = heading;
        withHeading.insert(withHeading.end(), entries[i].begin(), entries[i].end());
        const bool underHeading = i == 0 && !pages.fitOnAPage(withHeading);
        if (!underHeading && !pages.fitHere(entries[i]))
            pages.newPage();
        pages.add(entries[i]);
    }
}

} // namespace

QString BrailleFileFilter() {
    return QCoreApplication::translate("output", "Braille Files (*.brf)|*.brf",
                                       "the part after | is the pattern");
}

bool BrailleFileFits(const modVars& vars) {
    const GridSpelling spelling(vars, CodesFor(WordsOf(vars)));
    return LayOutGrid(vars, spelling, TextCells(vars)).fits;
}

int MostBrailleColumns(const modVars& vars) {
    const GridSpelling spelling(vars, CodesFor(WordsOf(vars)));
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    qsizetype widest = 1;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            widest = std::max(widest, spelling.alone(vars.grid[r][c]).cells.size());
            if (c > 1)
                widest = std::max(widest, spelling.after(vars.grid[r][c - 1], vars.grid[r][c]).size());
        }
    }
    return TextCells(vars) / static_cast<int>(widest);
}

QStringList UnbrailledLetters(const modVars& vars) {
    const QStringList words = WordsOf(vars);
    const GridSpelling spelling(vars, CodesFor(words));
    QStringList letters;
    const auto look = [&](const QString& letter) {
        const QList<uint> codes = letter.toUcs4();
        if (codes.isEmpty() || !QChar::isLetter(codes.front()) || letters.contains(letter))
            return;
        if (spelling.alone(letter).standIn)
            letters << letter;
    };
    for (const QString& word : words) {
        for (const QString& letter : Characters(word))
            look(letter);
    }
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c)
            look(vars.grid[r][c]);
    }
    return letters;
}

QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents) {
    const int lineCells = std::max<int>(1, vars.brailleLineLength);
    const int cellsPerLine = TextCells(vars);
    const QStringList words = WordsOf(vars);
    const GridSpelling spelling(vars, CodesFor(words));

    const GridLayout grid = LayOutGrid(vars, spelling, cellsPerLine);
    const bool sideBySide = !grid.spaced;
    const BrailleListLayout list = LayOutWordList(vars, spelling, sideBySide, cellsPerLine);
    BrailleListLayout solutionEntries;
    if (solution)
        solutionEntries = LayOutSolution(vars, spelling, sideBySide, cellsPerLine, processEvents);

    NumberedPages pages(vars.brailleLinesPerPage, lineCells);
    const std::vector<QByteArray> gridHeading =
        Centred(QCoreApplication::translate("output", "Puzzle"), cellsPerLine);
    std::vector<QByteArray> gridHead = gridHeading;
    gridHead.emplace_back();
    const int rows = static_cast<int>(grid.rows.size());
    if (pages.roomOnAPageAfter(gridHead) < 1)
        gridHead = gridHeading;
    // A grid that fits a page only without the empty line under its heading does without it.
    if (pages.roomOnAPageAfter(gridHead) < rows && pages.roomOnAPageAfter(gridHeading) >= rows)
        gridHead = gridHeading;
    const bool gridGoesOn = pages.roomOnAPageAfter(gridHead) < rows;
    // A further page names its rows when its heading leaves room for one row at least.
    const bool briefHeadings = pages.roomOnAPageAfter(ContinuedHeading(rows, rows, cellsPerLine, false)) < 1;
    const bool pagesNameRows =
        gridGoesOn && pages.roomOnAPageAfter(ContinuedHeading(rows, rows, cellsPerLine, briefHeadings)) >= 1;

    NoteFacts facts;
    facts.codes = spelling.codes();
    facts.capitals = HasCapitals(words);
    facts.standIn = list.standIn || grid.standIn || solutionEntries.standIn;
    facts.divided = list.continued || solutionEntries.continued;
    facts.gridGoesOn = gridGoesOn;
    facts.pagesNameRows = pagesNameRows;
    facts.hidden = vars.hideWords && !words.isEmpty();
    pages.add(TranscribersNote(facts, grid, cellsPerLine));
    pages.add(QByteArray());

    // A heading never ends a page: it goes with the first line under it.
    std::vector<QByteArray> listFirst;
    if (!list.rows.empty())
        listFirst.push_back(list.rows.front());
    else if (!list.entries.empty())
        listFirst = list.entries.front();
    const std::vector<QByteArray> listHead = HeadingBlock(
        Centred(QCoreApplication::translate("output", "Word List"), cellsPerLine), listFirst, pages);
    std::vector<QByteArray> listStart = listHead;
    listStart.insert(listStart.end(), listFirst.begin(), listFirst.end());
    if (!pages.fitHere(listStart))
        pages.newPage();
    pages.add(listHead);
    pages.add(list.rows);
    AddEntries(pages, list.entries, listHead);
    pages.add(QByteArray());

    // Grid rows never share the page-number line. A grid that fits a page is never split: it
    // starts a page when this one cannot hold it. A taller one starts on a page of its own and
    // goes on under headings that name the rows on each page.
    if (pages.roomAfter(gridHead) < (gridGoesOn ? 1 : rows))
        pages.newPage();
    if (gridGoesOn)
        pages.newPage();
    pages.add(gridHead);
    int next = 0;
    while (next < rows) {
        int room = pages.roomAfter({});
        if (room < 1) {
            pages.newPage();
            // The heading names the rows that fit under it, and so the rows depend on its length.
            if (pagesNameRows) {
                int last = std::min(rows, next + pages.roomOnAPageAfter({}));
                std::vector<QByteArray> heading;
                for (;;) {
                    heading = ContinuedHeading(next + 1, last, cellsPerLine, briefHeadings);
                    const int fits = std::min(rows, next + pages.roomOnAPageAfter(heading));
                    if (fits >= last || fits <= next)
                        break;
                    last = fits;
                }
                pages.add(heading);
            }
            room = pages.roomAfter({});
        }
        for (int k = 0; k < std::max(1, room) && next < rows; ++k)
            pages.add(grid.rows[static_cast<std::size_t>(next++)], false);
    }

    if (solution) {
        pages.newPage();
        const std::vector<QByteArray> head = HeadingBlock(
            Centred(QCoreApplication::translate("output", "Puzzle Solution"), cellsPerLine),
            solutionEntries.entries.empty() ? std::vector<QByteArray>{} : solutionEntries.entries.front(),
            pages);
        pages.add(head);
        AddEntries(pages, solutionEntries.entries, head);
    }
    return pages.bytes();
}

bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal) {
    // The same atomic replacement as every other file the game writes.
    return files::ReplaceFile(path, bytes, refusal);
}

} // namespace output
