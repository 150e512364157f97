// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pages of a printed or brailled puzzle, laid out on a printing service: the word list in
// columns, the grid, and the solution page. In braille mode lines and pages are counted in braille
// cells and lines; everything else is the same. Dialogs and messages are the caller's business.

#include "output/PageText.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace output {

// What a job lays the puzzle out for; OutputKindName gives the one name of each.
enum class OutputKind { Print, Braille };
inline constexpr OutputKind kPrintKind = OutputKind::Print;
inline constexpr OutputKind kBrailleKind = OutputKind::Braille;
inline QString OutputKindName(OutputKind kind) {
    return kind == OutputKind::Braille ? QStringLiteral("braille") : QStringLiteral("print");
}

// The body size both modes start from, and the one braille keeps.
inline constexpr int kDefaultBodySize = 8;
// Headings are this much larger than the body.
inline constexpr int kHeadingStep = 4;

class PrintJob {
public:
    // outputKind is kPrintKind or kBrailleKind.
    PrintJob(modVars& vars, PrintingService& printer, OutputKind outputKind);

    // The job's setup: copies, the fixed-pitch font (or one that draws every letter of the puzzle,
    // where it does not), and the lines the first page holds in it (stored with brailleLinesPerPage
    // as brailleLineOffset, in both modes).
    void Start(int copies);
    // The letters of the words and the grid that no font draws, as Start found them.
    const QStringList& missingLetters() const { return m_missingLetters; }
    // The distance from one grid column to the next on paper: the widest letter of the grid in the
    // print font, and never less than a letter of the fixed-pitch font.
    double GridPitch();

    // The word list and the grid. When the grid is wider than a line, the document is cancelled
    // and the result is false: nothing of the job is printed.
    bool PrintPuzzlePages();

    // Finds every word and prints the solution page; processEvents runs after each word.
    void PrintSolution(const std::function<void()>& processEvents);

    // Prints the text and ends the line unless keepLine; in braille mode a line that leaves no
    // braille line free on the page starts a new page.
    void PrintLine(const QString& text, bool keepLine);
    // The text centred on the line, then an empty line.
    void PrintCentered(const QString& text);
    int LinesLeft();
    int CharsPerLine();
    int WordListWidth();
    std::int16_t WordListColumns();
    // The words (masked when hidden) in rows of that many columns; zero columns is one word per line.
    void PrintWordList(int columns);
    void PrintGrid();

    OutputKind outputKind() const { return m_outputKind; }
    bool braille() const { return m_outputKind == kBrailleKind; }

    // Body size in points; headings use printFontSize + 4.
    int printFontSize = kDefaultBodySize;
    // Printer lines the first page holds at the start of the job.
    int printerLinesAtStart = 0;

private:
    double charWidth();
    double lineHeight();
    int freePrinterLines();
    void newPage();

    modVars& m_vars;
    PrintingService& m_printer;
    OutputKind m_outputKind;
    int m_printerLinesUsed = 0; // lines ended on this page, counted in braille mode
    bool m_pageEmpty = true;    // nothing has been printed on this page yet
    QStringList m_missingLetters;
};

} // namespace output
