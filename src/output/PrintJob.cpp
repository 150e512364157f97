// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PrintJob.h"

#include "output/Solution.h"
#include "text/NumberEntry.h"
#include "text/WordCharacters.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace output {
namespace {

// The measuring character: the font is fixed-pitch, so its width is every character's.
const QString kMeasure = QStringLiteral("X");

// The grid stays on the word list's page only when its rows and this many more lines are free.
constexpr int kLinesAroundGrid = 7;

// Every distinct letter of the words and the grid, in the order met.
QStringList PuzzleLetters(const modVars& vars) {
    QStringList letters;
    const auto add = [&](const QString& letter) {
        if (!letter.isEmpty() && !letters.contains(letter))
            letters << letter;
    };
    const int count = std::clamp(vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i) {
        for (const QString& letter : Characters(vars.words[i]))
            add(letter);
    }
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c)
            add(vars.grid[r][c]);
    }
    return letters;
}

} // namespace

PrintJob::PrintJob(modVars& vars, PrintingService& printer, OutputKind outputKind)
    : m_vars(vars)
    , m_printer(printer)
    , m_outputKind(outputKind) {}

void PrintJob::Start(int copies) {
    m_printer.SetCopies(copies);
    m_printer.SetFontName(QStringLiteral("Courier New"));
    m_missingLetters = m_printer.SetFontFor(PuzzleLetters(m_vars));
    // Counted in whatever size the printer holds now: this job has set none yet.
    printerLinesAtStart = freePrinterLines();
    const int offset = printerLinesAtStart - m_vars.brailleLinesPerPage;
    m_vars.brailleLineOffset = static_cast<std::int16_t>(std::clamp<int>(
        offset, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    printFontSize = kDefaultBodySize;
}

bool PrintJob::PrintPuzzlePages() {
    m_printer.SetFontSize(printFontSize + kHeadingStep);
    PrintCentered(QCoreApplication::translate("output", "Word List"));
    m_printer.SetFontSize(printFontSize);
    PrintLine(QString(), false);

    PrintWordList(WordListColumns());

    if (m_vars.puzzleRows > LinesLeft() - kLinesAroundGrid) {
        newPage();
    } else {
        PrintLine(QString(), false);
        PrintLine(QString(), false);
    }

    m_printer.SetFontSize(printFontSize + kHeadingStep);
    PrintCentered(QCoreApplication::translate("output", "Puzzle"));
    PrintLine(QString(), false);
    m_printer.SetFontSize(printFontSize);

    // The letters stand side by side, so they must really fit the width: a line that holds 47.7
    // characters takes 47 letters, though it counts as 48 for centring. Braille counts whole cells.
    const bool fits = braille() ? m_vars.puzzleCols <= CharsPerLine()
                                : m_vars.puzzleCols * GridPitch() <= m_printer.ScaleWidth();
    if (!fits) {
        // A puzzle cut at the page edge is no puzzle: the word list already sent goes too.
        m_printer.KillDoc();
        return false;
    }
    PrintGrid();
    return true;
}

void PrintJob::PrintSolution(const std::function<void()>& processEvents) {
    const SolutionTable table = LocateWords(m_vars, processEvents);
    newPage();
    m_printer.SetFontSize(printFontSize + kHeadingStep);
    PrintCentered(QCoreApplication::translate("output", "Puzzle Solution"));
    m_printer.SetFontSize(printFontSize);
    PrintLine(QString(), false);
    // Straight to the printer: braille pages do not count these lines.
    const int count = std::clamp(m_vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i) {
        m_printer.Print(SolutionLine(m_vars.words[i], table.solutionRow[i], table.solutionCol[i]), false);
        m_pageEmpty = false;
    }
}

void PrintJob::PrintLine(const QString& text, bool keepLine) {
    const double before = m_printer.CurrentY();
    m_printer.Print(text, keepLine);
    m_pageEmpty = false;
    if (!braille())
        return;
    const double after = m_printer.CurrentY();
    if (after < before) // the printer went on to a new page by itself
        m_printerLinesUsed = keepLine ? 0 : 1;
    else if (!keepLine)
        ++m_printerLinesUsed;
    if (LinesLeft() <= 0)
        newPage();
}

void PrintJob::PrintCentered(const QString& text) {
    // A heading longer than the line starts at the left edge rather than off the page.
    const int k = std::max(0, Nearest((CharsPerLine() - text.size()) / 2.0));
    m_printer.SetCurrentX(k * charWidth());
    PrintLine(text, false);
    PrintLine(QString(), false);
}

int PrintJob::LinesLeft() {
    // Braille lines are counted, not measured: a 12-point heading is one braille line like an
    // 8-point word row, so the page ends after exactly brailleLinesPerPage lines whatever the font.
    if (braille())
        return printerLinesAtStart - m_printerLinesUsed - m_vars.brailleLineOffset;
    return freePrinterLines();
}

int PrintJob::CharsPerLine() {
    if (braille())
        return m_vars.brailleLineLength;
    return Nearest(m_printer.ScaleWidth() / charWidth());
}

int PrintJob::WordListWidth() {
    if (braille())
        return Nearest(charWidth() * m_vars.brailleLineLength);
    return m_printer.ScaleWidth();
}

std::int16_t PrintJob::WordListColumns() {
    int longest = 0;
    const int count = std::clamp(m_vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i)
        longest = std::max(longest, CharacterCount(m_vars.words[i]));
    const double columns = std::floor(double(CharsPerLine()) / double(longest + 4));
    return static_cast<std::int16_t>(
        std::clamp<double>(columns, 0, std::numeric_limits<std::int16_t>::max()));
}

void PrintJob::PrintWordList(int columns) {
    // A word too long for even one column still gets a line of its own.
    columns = std::max(columns, 1);
    const int colWidth = Nearest(double(WordListWidth()) / columns);
    int c = 0;
    const int count = std::clamp(m_vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i) {
        m_printer.SetCurrentX(double(c) * colWidth);
        const QString& word = m_vars.words[i];
        PrintLine(m_vars.hideWords ? MaskWord(word) : word, true);
        ++c;
        if (c == columns) {
            c = 0;
            PrintLine(QString(), false);
        }
    }
    if (c != 0)
        PrintLine(QString(), false);
}

double PrintJob::GridPitch() {
    const int rows = std::clamp<int>(m_vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(m_vars.puzzleCols, 0, kMaxGridSize);
    double pitch = charWidth();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c)
            pitch = std::max(pitch, m_printer.TextWidth(m_vars.grid[r][c]));
    }
    return pitch;
}

void PrintJob::PrintGrid() {
    const int rows = std::clamp<int>(m_vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(m_vars.puzzleCols, 0, kMaxGridSize);
    // Braille counts cells, one a letter. On paper every column has the same width and each
    // letter stands in the middle of it, as on the board, so that columns and diagonals can be
    // followed whatever the letters' own widths.
    const double pitch = braille() ? 0 : GridPitch();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString& letter = m_vars.grid[r][c];
            if (!braille())
                m_printer.SetCurrentX((c - 1) * pitch + (pitch - m_printer.TextWidth(letter)) / 2);
            PrintLine(letter, true);
        }
        PrintLine(QString(), false);
    }
}

void PrintJob::newPage() {
    // A page that holds nothing yet is already the new page: breaking it would leave a blank
    // sheet, which an embosser would emboss.
    if (m_pageEmpty)
        return;
    m_printer.NewPage();
    m_printerLinesUsed = 0;
    m_pageEmpty = true;
}

double PrintJob::charWidth() {
    return m_printer.TextWidth(kMeasure);
}

double PrintJob::lineHeight() {
    return m_printer.TextHeight(kMeasure);
}

int PrintJob::freePrinterLines() {
    return Nearest((m_printer.ScaleHeight() - m_printer.CurrentY()) / lineHeight());
}

} // namespace output
