#include "output/BrailleFile.h"

#include "files/ReplaceFile.h"
#include "output/PrintJob.h"

#include <liblouis.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace output {
namespace {

// Uncontracted UEB, so that every letter of a word stays a letter, written with the North American
// braille ASCII that .brf files use.
constexpr const char* kTables = "en-us-brf.dis,en-ueb-g1.ctb";
constexpr char kFullCell = '=';
constexpr char kSpace = ' ';

// liblouis writes a character its table lacks as an escape of many cells; one full cell keeps the
// count of cells. The rule can only be added before the table is first used.
bool TablesReady() {
    static const bool ready = [] {
        lou_compileString(kTables, "undefined 123456");
        return lou_getTable(kTables) != nullptr;
    }();
    return ready;
}

std::vector<widechar> ToWide(const QString& text) {
    std::vector<widechar> wide;
    if constexpr (sizeof(widechar) >= 4) {
        for (const char32_t c : text.toUcs4())
            wide.push_back(static_cast<widechar>(c));
    } else {
        for (const QChar c : text)
            wide.push_back(static_cast<widechar>(c.unicode()));
    }
    return wide;
}

// Without the tables only plain letters, digits' letter cells and spaces can be written.
QByteArray FallbackCells(const QString& text) {
    QByteArray cells;
    for (const QChar c : text) {
        const char16_t u = c.toLower().unicode();
        if (u >= u'a' && u <= u'z')
            cells += static_cast<char>(u - u'a' + 'A');
        else if (u == u' ')
            cells += kSpace;
        else
            cells += kFullCell;
    }
    return cells;
}

} // namespace

QByteArray BrailleText(const QString& text) {
    if (text.isEmpty())
        return {};
    if (!TablesReady())
        return FallbackCells(text);
    std::vector<widechar> in = ToWide(text);
    std::vector<widechar> out(in.size() * 8 + 16);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(out.size());
    if (!lou_translateString(kTables, in.data(), &inLength, out.data(), &outLength, nullptr, nullptr, 0))
        return FallbackCells(text);
    QByteArray cells;
    cells.reserve(outLength);
    for (int i = 0; i < outLength; ++i) {
        const widechar c = out[i];
        // Braille ASCII is the 64 characters from space to underscore; anything else is no cell.
        cells += (c >= 0x20 && c <= 0x5F) ? static_cast<char>(c) : kFullCell;
    }
    return cells;
}

char BrailleCell(const QString& letter) {
    // The last cell of the lower-case letter's braille is the letter itself: capital, number and
    // accent signs come before it.
    const QByteArray cells = BrailleText(letter.toLower()).trimmed();
    return cells.isEmpty() ? kSpace : cells.back();
}

BraillePages::BraillePages(int linesPerPage, int cellsPerLine)
    : m_linesPerPage(std::max(1, linesPerPage))
    , m_cellsPerLine(std::max(1, cellsPerLine)) {}

void BraillePages::SetCurrentX(double x) {
    m_column = std::max(0, static_cast<int>(std::lround(x)));
    m_columnSet = true;
}

double BraillePages::TextWidth(const QString& text) {
    // The job measures with a capital X, which is two cells as text; a cell is the unit of width.
    return static_cast<double>(text.size());
}

void BraillePages::Print(const QString& text, bool keepLine) {
    // The grid's letters come one by one, each right after the last: each is one cell, so that the
    // rows stay aligned. Everything else (words at their columns, whole lines) is translated.
    const bool gridLetter = keepLine && text.size() == 1 && !m_columnSet;
    const QByteArray cells = gridLetter ? QByteArray(1, BrailleCell(text)) : BrailleText(text);
    // A line of its own placed at a column (a centred heading) keeps its centre: the capital
    // signs the translation adds go half to each side.
    if (!keepLine && m_columnSet && m_line.isEmpty())
        m_column = std::max(0, Nearest(m_column - double(cells.size() - text.size()) / 2));
    m_columnSet = false;
    if (m_finished)
        return;
    place(cells);
    if (!keepLine) {
        endLine();
        m_column = 0;
    }
}

void BraillePages::place(QByteArray cells) {
    int column = m_column;
    // Text never overwrites text: a column already taken moves it one space past the line's end.
    if (column < m_line.size())
        column = static_cast<int>(m_line.size()) + 1;
    while (!cells.isEmpty()) {
        const int room = m_cellsPerLine - column;
        if (cells.size() <= room) {
            put(column, cells);
            column += static_cast<int>(cells.size());
            break;
        }
        // Too long for the line: break it at the last space that fits, else go on afresh on the
        // next line, else (a line of its own too short) break it at the line's end.
        qsizetype cut = 0;
        for (qsizetype i = std::min<qsizetype>(room, cells.size() - 1); i > 0; --i) {
            if (cells[i] == kSpace) {
                cut = i;
                break;
            }
        }
        if (cut > 0) {
            put(column, cells.left(cut));
            cells = cells.mid(cut);
            while (!cells.isEmpty() && cells.front() == kSpace)
                cells.remove(0, 1);
        } else if (m_line.isEmpty() && column > 0) {
            column = 0;
            continue;
        } else if (m_line.isEmpty()) {
            put(0, cells.left(room));
            cells = cells.mid(room);
        }
        endLine();
        column = 0;
    }
    m_column = column;
}

void BraillePages::put(int column, const QByteArray& cells) {
    startPageIfFull();
    if (m_line.size() < column)
        m_line += QByteArray(column - m_line.size(), kSpace);
    m_line += cells;
}

void BraillePages::endLine() {
    startPageIfFull();
    // Nothing pads a line: trailing spaces are no cells worth embossing.
    while (!m_line.isEmpty() && m_line.back() == kSpace)
        m_line.chop(1);
    m_page.push_back(m_line);
    m_line.clear();
}

void BraillePages::startPageIfFull() {
    if (static_cast<int>(m_page.size()) < m_linesPerPage)
        return;
    if (!pageIsBlank())
        m_pages.push_back(m_page);
    m_page.clear();
}

bool BraillePages::pageIsBlank() const {
    return std::all_of(m_page.begin(), m_page.end(), [](const QByteArray& line) { return line.isEmpty(); });
}

void BraillePages::NewPage() {
    if (m_finished)
        return;
    if (!m_line.isEmpty())
        endLine();
    // A break on a page with nothing on it starts no page: no blank sheet comes out.
    if (!pageIsBlank())
        m_pages.push_back(m_page);
    m_page.clear();
    m_column = 0;
}

bool BraillePages::EndDoc() {
    if (m_finished)
        return false;
    NewPage();
    m_finished = true;
    return true;
}

void BraillePages::KillDoc() {
    m_pages.clear();
    m_page.clear();
    m_line.clear();
    m_finished = true;
}

QByteArray BraillePages::Brf() const {
    static const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
    QByteArray bytes;
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            bytes += '\f';
        const std::vector<QByteArray>& page = m_pages[p];
        for (const QByteArray& line : page)
            bytes += line + kLineEnd;
        // Every page holds its full count of lines, so the embosser's pages and ours agree.
        for (int i = static_cast<int>(page.size()); i < m_linesPerPage; ++i)
            bytes += kLineEnd;
    }
    return bytes;
}

QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents) {
    BraillePages pages(vars.brailleLinesPerPage, vars.brailleLineLength);
    PrintJob job(vars, pages, kBrailleKind);
    job.Start(1);
    job.PrintPuzzlePages();
    if (solution)
        job.PrintSolution(processEvents ? processEvents : std::function<void()>([] {}));
    pages.EndDoc();
    return pages.Brf();
}

bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal) {
    // The same atomic replacement as every other file the game writes.
    return files::ReplaceFile(path, bytes, refusal);
}

} // namespace output
