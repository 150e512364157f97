#include "output/BrailleFile.h"

#include "files/ReplaceFile.h"
#include "output/PrintJob.h"
#include "output/Solution.h"

#include <liblouis.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace output {
namespace {

constexpr char kFullCell = '=';
constexpr char kBlank = ' ';
// Dot 5 at the end of a line: the word goes on on the next line.
constexpr char kContinuation = '"';
// Blank cells between the text of a page's last line and the page number.
constexpr int kPageNumberGap = 3;
// Runover lines start in cell 3.
constexpr int kRunoverIndent = 2;
// UEB transcriber's note indicators.
const QByteArray kNoteOpens = QByteArrayLiteral("@.<");
const QByteArray kNoteCloses = QByteArrayLiteral("@.>");

// North American braille ASCII, indexed by the dots of the cell (dot 1 the lowest bit).
constexpr std::array<char, 64> kBrailleAscii = {
    ' ', 'A', '1', 'B',  '\'', 'K', '2', 'L', '@', 'C', 'I', 'F', '/', 'M', 'S', 'P',
    '"', 'E', '3', 'H',  '9',  'O', '6', 'R', '^', 'D', 'J', 'G', '>', 'N', 'T', 'Q',
    ',', '*', '5', '<',  '-',  'U', '8', 'V', '.', '%', '[', '$', '+', 'X', '!', '&',
    ';', ':', '4', '\\', '0',  'Z', '7', '(', '_', '?', 'W', ']', '#', 'Y', ')', '='};

// Letters a code has no cell for come out as this 8-dot cell, which no six-dot code uses, so
// that they can be told apart and written as the full cell.
constexpr const char* kUndefinedRule = "undefined 12345678";

struct ScriptCodes {
    QChar::Script script;
    std::vector<BrailleCode> codes;
};

// For each script, the codes that write it, the usual one first.
const std::vector<ScriptCodes>& CodesByScript() {
    static const std::vector<ScriptCodes> codes = {
        {QChar::Script_Greek, {{"el.ctb", "Greek braille"}}},
        {QChar::Script_Cyrillic,
         {{"ru-litbrl.ctb", "Russian braille"},
          {"uk.utb", "Ukrainian braille"},
          {"bel.utb", "Belarusian braille"},
          {"bg.ctb", "Bulgarian braille"},
          {"sr-g1.ctb", "Serbian braille"}}},
        {QChar::Script_Hebrew, {{"he-IL.utb", "Hebrew braille"}}},
        {QChar::Script_Arabic, {{"ar-ar-g1.utb", "Arabic braille"}}},
        {QChar::Script_Armenian, {{"hy.ctb", "Armenian braille"}}},
        {QChar::Script_Georgian, {{"ka.utb", "Georgian braille"}}},
        {QChar::Script_Devanagari, {{"hi-in-g1.utb", "Hindi braille"}}},
    };
    return codes;
}

// Loads the table once, with the rule for letters it lacks; false when it cannot be loaded.
bool TableReady(const char* table) {
    static std::map<std::string, bool> ready;
    const auto known = ready.find(table);
    if (known != ready.end())
        return known->second;
    lou_compileString(table, kUndefinedRule);
    const bool loaded = lou_getTable(table) != nullptr;
    ready.emplace(table, loaded);
    return loaded;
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

// Without the table only plain letters and spaces can be written.
BrailleCells FallbackCells(const QString& text) {
    BrailleCells result;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].toLower().unicode();
        if (u >= u'a' && u <= u'z') {
            result.cells += static_cast<char>(u - u'a' + 'A');
        } else if (u == u' ') {
            result.cells += kBlank;
        } else {
            result.cells += kFullCell;
            result.standIn = true;
        }
        result.source.push_back(i);
    }
    return result;
}

void Append(BrailleCells& to, const BrailleCells& more, int sourceOffset) {
    to.cells += more.cells;
    for (const int s : more.source)
        to.source.push_back(s + sourceOffset);
    to.standIn = to.standIn || more.standIn;
}

BrailleCells Cells(const QByteArray& cells, int source) {
    BrailleCells result;
    result.cells = cells;
    result.source.assign(static_cast<std::size_t>(cells.size()), source);
    return result;
}

// "#" and the digits as the letters a to j: numbers in UEB and in the other codes used here.
QByteArray NumberCells(int number) {
    QByteArray cells("#");
    for (const char digit : QByteArray::number(number))
        cells += digit == '0' ? 'J' : static_cast<char>('A' + (digit - '1'));
    return cells;
}

bool IsDigit(const QString& letter) {
    const QList<uint> ucs4 = letter.toUcs4();
    return !ucs4.isEmpty() && QChar::isDigit(ucs4.front());
}

bool IsPunctuation(const QString& letter) {
    const QList<uint> ucs4 = letter.toUcs4();
    return !ucs4.isEmpty() && !QChar::isLetterOrNumber(ucs4.front()) && !QChar::isSpace(ucs4.front());
}

// The lines of a text: broken at its spaces; a word too long for the line goes on on the next line,
// with the continuation sign at the end of the broken part. Runover lines start in cell 3.
std::vector<QByteArray> Wrap(const BrailleCells& text, int cellsPerLine, int firstIndent,
                             bool* continued = nullptr) {
    const int runover = cellsPerLine > kRunoverIndent * 3 ? kRunoverIndent : 0;
    const auto breakable = [&text](qsizetype at) {
        return at < text.cells.size() && (at == 0 || text.source[at] != text.source[at - 1]);
    };
    std::vector<QByteArray> lines;
    QByteArray line(std::min(firstIndent, cellsPerLine - 1), kBlank);
    bool lineHasWord = false;
    qsizetype at = 0;
    while (at < text.cells.size()) {
        if (text.cells[at] == kBlank) {
            ++at;
            continue;
        }
        qsizetype end = text.cells.indexOf(kBlank, at);
        if (end < 0)
            end = text.cells.size();
        qsizetype left = end - at;
        if (lineHasWord) {
            if (line.size() + 1 + left <= cellsPerLine) {
                line += kBlank;
                line += text.cells.mid(at, left);
                at = end;
                continue;
            }
            lines.push_back(line);
            line = QByteArray(runover, kBlank);
        }
        while (line.size() + left > cellsPerLine) {
            const bool sign = cellsPerLine - line.size() >= 2;
            const qsizetype room = std::max<qsizetype>(1, cellsPerLine - line.size() - (sign ? 1 : 0));
            qsizetype cut = room;
            for (qsizetype k = room; k >= 1; --k) {
                if (breakable(at + k)) {
                    cut = k;
                    break;
                }
            }
            line += text.cells.mid(at, cut);
            if (sign)
                line += kContinuation;
            if (continued)
                *continued = true;
            lines.push_back(line);
            line = QByteArray(runover, kBlank);
            at += cut;
            left -= cut;
        }
        line += text.cells.mid(at, left);
        lineHasWord = true;
        at = end;
    }
    if (lineHasWord || lines.empty())
        lines.push_back(lineHasWord ? line : QByteArray());
    return lines;
}

// A heading centred on the line (wrapped when longer than the line).
std::vector<QByteArray> Centred(const QString& text, int cellsPerLine) {
    const BrailleCells cells = Translate(text, EnglishBraille());
    if (cells.cells.size() > cellsPerLine)
        return Wrap(cells, cellsPerLine, 0);
    const int start = std::max(0, Nearest((cellsPerLine - cells.cells.size()) / 2.0));
    return {QByteArray(start, kBlank) + cells.cells};
}

// The grid as braille lines, and what about it the note must tell.
struct GridLayout {
    std::vector<QByteArray> rows;
    bool fits = false;
    bool spaced = false;
    bool numbered = false;
    bool wideColumns = false;
    bool digits = false;
    bool punctuation = false;
    bool capitalsUnmarked = false;
    bool standIn = false;
};

GridLayout LayOutGrid(const modVars& vars, const BrailleCode& code, int cellsPerLine) {
    GridLayout layout;
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    if (rows == 0 || cols == 0) {
        layout.fits = true;
        return layout;
    }

    // Each letter is written lower case, as the code writes it alone; side by side, a letter
    // after a digit takes the sign that ends the number, as it does in a word.
    // A letter of the grid's own script, to stand on both sides of a mark.
    QString anchor = QStringLiteral("a");
    for (int r = 1; r <= rows && anchor == QStringLiteral("a"); ++r)
        for (int c = 1; c <= cols; ++c)
            if (const QList<uint> u = vars.grid[r][c].toLower().toUcs4();
                !u.isEmpty() && QChar::isLetter(u.front())) {
                anchor = vars.grid[r][c].toLower();
                break;
            }
    const QByteArray anchorCells = Translate(anchor, code).cells;
    std::vector<std::vector<QByteArray>> alone(rows + 1, std::vector<QByteArray>(cols + 1));
    std::vector<std::vector<QByteArray>> sideBySide = alone;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString letter = vars.grid[r][c].normalized(QString::NormalizationForm_C);
            const QString lower = letter.toLower();
            BrailleCells cells = Translate(lower, code);
            // A mark alone may read as something else (an apostrophe as a closing quote): it gets
            // the cells it has between two letters, as in a word of the list.
            if (IsPunctuation(lower)) {
                const QByteArray between = Translate(anchor + lower + anchor, code).cells;
                if (between.size() > 2 * anchorCells.size() && between.startsWith(anchorCells) &&
                    between.endsWith(anchorCells))
                    cells.cells = between.mid(anchorCells.size(), between.size() - 2 * anchorCells.size());
            }
            alone[r][c] = cells.cells.isEmpty() ? QByteArray(1, kBlank) : cells.cells;
            layout.standIn = layout.standIn || cells.standIn;
            layout.digits = layout.digits || IsDigit(lower);
            layout.punctuation = layout.punctuation || IsPunctuation(lower);
            if (lower != letter && Translate(letter, code).cells != cells.cells)
                layout.capitalsUnmarked = true;
            sideBySide[r][c] = alone[r][c];
            const QString before =
                c > 1 ? vars.grid[r][c - 1].normalized(QString::NormalizationForm_C).toLower() : QString();
            if (IsDigit(before) && !IsDigit(lower)) {
                const QByteArray pair = Translate(before + lower, code).cells;
                if (pair.startsWith(alone[r][c - 1]) && pair.size() > alone[r][c - 1].size())
                    sideBySide[r][c] = pair.mid(alone[r][c - 1].size());
            }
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
        while (line.endsWith(kBlank))
            line.chop(1);
        layout.rows.push_back(line);
    }
    return layout;
}

// Braille pages of a fixed size, each numbered at the right end of its last line.
class NumberedPages {
public:
    NumberedPages(int linesPerPage, int cellsPerLine)
        : m_linesPerPage(std::max(1, linesPerPage))
        , m_cellsPerLine(std::max(1, cellsPerLine)) {}

    // Whether the lines still fit on this page, or on a page of their own.
    bool fitHere(const std::vector<QByteArray>& lines) const { return fitFrom(m_lines.size(), lines); }
    bool fitOnAPage(const std::vector<QByteArray>& lines) const { return fitFrom(0, lines); }

    // A line that does not fit goes on the next page; no page starts with an empty line.
    void add(const QByteArray& line) {
        if (!fitHere({line}))
            finishPage();
        if (line.isEmpty() && m_lines.empty())
            return;
        m_lines.push_back(line);
    }
    void add(const std::vector<QByteArray>& lines) {
        for (const QByteArray& line : lines)
            add(line);
    }

    // The next line goes on a new page, unless this one is still empty.
    void newPage() {
        if (!m_lines.empty())
            finishPage();
    }

    QByteArray bytes() {
        if (!m_lines.empty() || m_pages.empty())
            finishPage();
        static const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
        QByteArray bytes;
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0)
                bytes += '\f';
            for (const QByteArray& line : m_pages[p])
                bytes += line + kLineEnd;
        }
        return bytes;
    }

private:
    QByteArray pageNumber(std::size_t page) const { return NumberCells(static_cast<int>(page)); }

    // The last line holds text only when the page number still fits after it.
    bool lastLineTakes(const QByteArray& line, std::size_t page) const {
        return m_linesPerPage == 1 || line.isEmpty() ||
               line.size() + kPageNumberGap + pageNumber(page).size() <= m_cellsPerLine;
    }

    bool fitFrom(std::size_t used, const std::vector<QByteArray>& lines) const {
        const std::size_t page = m_pages.size() + (used == 0 && !m_lines.empty() ? 2 : 1);
        for (const QByteArray& line : lines) {
            if (used + 1 < static_cast<std::size_t>(m_linesPerPage))
                ++used;
            else if (used + 1 == static_cast<std::size_t>(m_linesPerPage) && lastLineTakes(line, page))
                ++used;
            else
                return false;
        }
        return true;
    }

    void finishPage() {
        m_lines.resize(m_linesPerPage);
        const QByteArray number = pageNumber(m_pages.size() + 1);
        QByteArray& last = m_lines.back();
        if (last.isEmpty() || last.size() + kPageNumberGap + number.size() <= m_cellsPerLine)
            last =
                last.leftJustified(std::max<qsizetype>(0, m_cellsPerLine - number.size()), kBlank) + number;
        m_pages.push_back(std::move(m_lines));
        m_lines.clear();
    }

    int m_linesPerPage;
    int m_cellsPerLine;
    std::vector<QByteArray> m_lines;
    std::vector<std::vector<QByteArray>> m_pages;
};

// The transcriber's note: only what applies to this puzzle.
std::vector<QByteArray> TranscribersNote(const BrailleCode& code, const GridLayout& grid, bool standIn,
                                         bool continued, bool gridGoesOn, int cellsPerLine) {
    QStringList sentences;
    sentences << QStringLiteral("The words are in %1.").arg(QString::fromLatin1(code.name));
    if (standIn)
        sentences << QStringLiteral("A full cell stands for a letter that has no sign in this code.");
    if (grid.spaced)
        sentences << QStringLiteral("The grid has a blank cell between its letters.");
    else
        sentences << QStringLiteral("The grid is too wide for blank cells between its letters: they stand "
                                    "side by side.");
    if (grid.numbered)
        sentences << QStringLiteral("Each grid row begins with its row number.");
    if (grid.wideColumns)
        sentences << QStringLiteral("A letter of more than one cell makes its column as wide; shorter "
                                    "letters stand at the right of the column.");
    if (grid.digits)
        sentences << QStringLiteral("A digit in the grid keeps its number sign.");
    if (grid.punctuation)
        sentences << QStringLiteral("A punctuation mark in the grid is its own braille sign.");
    if (grid.capitalsUnmarked)
        sentences << QStringLiteral("Capital letters are not marked in the grid.");
    if (gridGoesOn)
        sentences << QStringLiteral("The grid goes on over more than one page; each further page begins with "
                                    "Puzzle continued.");
    if (continued)
        sentences << QStringLiteral("A word too long for its line ends the line with dot 5 and goes on in "
                                    "cell 3 of the next line.");

    std::vector<QByteArray> lines;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        BrailleCells text;
        if (i == 0)
            Append(text, Cells(kNoteOpens, -1), 0);
        Append(text, Translate(sentences[i], EnglishBraille()), 0);
        if (i + 1 == sentences.size())
            Append(text, Cells(kNoteCloses, -2), 0);
        for (QByteArray& line : Wrap(text, cellsPerLine, 0))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

bool operator==(const BrailleCode& a, const BrailleCode& b) {
    return std::string(a.table) == b.table;
}

BrailleCode EnglishBraille() {
    return {"en-ueb-g1.ctb", "uncontracted Unified English Braille"};
}

BrailleCode CodeFor(const QStringList& texts) {
    // The script most of the letters are in; letters of other scripts become stand-ins.
    QHash<int, int> letters;
    QSet<uint> distinct;
    for (const QString& text : texts) {
        for (const uint c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
            if (!QChar::isLetter(c))
                continue;
            ++letters[QChar::script(c)];
            distinct.insert(c);
        }
    }
    int mainScript = QChar::Script_Latin;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        if (it.value() > letters.value(mainScript))
            mainScript = it.key();
    }
    for (const ScriptCodes& script : CodesByScript()) {
        if (script.script != mainScript)
            continue;
        // The code that holds most of the letters, the usual one when several hold them all.
        std::optional<BrailleCode> best;
        int bestMissing = 0;
        for (const BrailleCode& code : script.codes) {
            if (!TableReady(code.table))
                continue;
            int missing = 0;
            for (const uint c : distinct) {
                const char32_t letter = c;
                if (QChar::script(c) == mainScript && Translate(QString::fromUcs4(&letter, 1), code).standIn)
                    ++missing;
            }
            if (!best || missing < bestMissing) {
                best = code;
                bestMissing = missing;
            }
        }
        if (best)
            return *best;
    }
    return EnglishBraille();
}

BrailleCells Translate(const QString& text, const BrailleCode& code) {
    if (text.isEmpty())
        return {};
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (!TableReady(code.table))
        return FallbackCells(composed);
    std::vector<widechar> in = ToWide(composed);
    const std::size_t room = in.size() * 16 + 64;
    std::vector<widechar> out(room);
    std::vector<int> inputPos(room);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(room);
    if (!lou_translate(code.table, in.data(), &inLength, out.data(), &outLength, nullptr, nullptr, nullptr,
                       inputPos.data(), nullptr, dotsIO))
        return FallbackCells(composed);
    BrailleCells result;
    result.cells.reserve(outLength);
    for (int i = 0; i < outLength; ++i) {
        const widechar c = out[i];
        // Six dots only: a cell with dot 7 or 8 is a letter the code lacks. Some tables mark
        // their cells with virtual dots beyond 8, which no paper shows.
        if ((c & 0x8000) && !(c & 0xC0)) {
            result.cells += kBrailleAscii[c & 0x3F];
        } else {
            result.cells += kFullCell;
            result.standIn = true;
        }
        result.source.push_back(inputPos[i]);
    }
    return result;
}

QByteArray BrailleText(const QString& text) {
    return Translate(text, EnglishBraille()).cells;
}

bool BrailleFileFits(const modVars& vars) {
    QStringList texts;
    for (int i = 1; i <= std::clamp(vars.wordCount, 0, kMaxWords); ++i)
        texts << vars.words[i];
    return LayOutGrid(vars, CodeFor(texts), vars.brailleLineLength).fits;
}

QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents) {
    const int cellsPerLine = std::max<int>(1, vars.brailleLineLength);
    const int count = std::clamp(vars.wordCount, 0, kMaxWords);
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << vars.words[i];
    const BrailleCode code = CodeFor(words);
    const BrailleCode english = EnglishBraille();
    bool standIn = false;
    bool continued = false;

    // The word list in columns measured in cells: as many as leave four cells after the longest word.
    std::vector<BrailleCells> entries;
    int longest = 0;
    for (const QString& word : words) {
        entries.push_back(Translate(vars.hideWords ? MaskWord(word) : word, code));
        standIn = standIn || entries.back().standIn;
        longest = std::max<int>(longest, entries.back().cells.size());
    }
    std::vector<QByteArray> wordRows;
    std::vector<std::vector<QByteArray>> wordRuns; // words too long for the line, each on its lines
    const int columns = cellsPerLine / (longest + 4);
    if (columns >= 1) {
        const int columnWidth = Nearest(double(cellsPerLine) / columns);
        QByteArray row;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int column = static_cast<int>(i % columns);
            row = row.leftJustified(column * columnWidth, kBlank) + entries[i].cells;
            if (column == columns - 1 || i + 1 == entries.size()) {
                wordRows.push_back(row);
                row.clear();
            }
        }
    } else {
        for (const BrailleCells& entry : entries)
            wordRuns.push_back(Wrap(entry, cellsPerLine, 0, &continued));
    }

    const GridLayout grid = LayOutGrid(vars, code, cellsPerLine);
    standIn = standIn || grid.standIn;
    std::vector<QByteArray> gridBlock = Centred(QStringLiteral("Puzzle"), cellsPerLine);
    gridBlock.emplace_back();
    gridBlock.insert(gridBlock.end(), grid.rows.begin(), grid.rows.end());

    // Solution entries: the word in its code, the rest in English braille.
    std::vector<std::vector<QByteArray>> solutionEntries;
    if (solution) {
        const SolutionTable table =
            LocateWords(vars, processEvents ? processEvents : std::function<void()>([] {}));
        for (int i = 1; i <= count; ++i) {
            const QString& word = vars.words[i];
            BrailleCells text = Translate(word, code);
            const QString where =
                SolutionLine(word, table.solutionRow[i], table.solutionCol[i]).mid(word.size());
            Append(text, Cells(QByteArray(1, kBlank), -3), 0);
            Append(text, Translate(where.trimmed(), english), 1 << 20);
            standIn = standIn || text.standIn;
            solutionEntries.push_back(Wrap(text, cellsPerLine, 0, &continued));
        }
    }

    NumberedPages pages(vars.brailleLinesPerPage, cellsPerLine);
    const bool gridGoesOn = !pages.fitOnAPage(gridBlock);
    pages.add(TranscribersNote(code, grid, standIn, continued, gridGoesOn, cellsPerLine));
    pages.add(QByteArray());
    pages.add(Centred(QStringLiteral("Word List"), cellsPerLine));
    pages.add(QByteArray());
    pages.add(wordRows);
    for (const std::vector<QByteArray>& run : wordRuns) {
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
        for (const std::vector<QByteArray>& entry : solutionEntries) {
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
