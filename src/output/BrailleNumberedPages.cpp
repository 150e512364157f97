// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleNumberedPages.h"

#include "output/BrailleTranslation.h"

#include <algorithm>

namespace output {
namespace {

// Pages up to this number leave room for their number on pages of one or two lines.
constexpr int kLargestRoomyPageNumber = 999;

} // namespace

// At least one line a page keeps back() in finishPage() valid. The sharing flag reads the clamped
// member, so m_linesPerPage must stay declared before it.
NumberedPages::NumberedPages(int linesPerPage, int cellsPerLine)
    : m_linesPerPage(std::max(1, linesPerPage))
    , m_cellsPerLine(std::max(1, cellsPerLine))
    , m_everyLineShares(m_linesPerPage <= 2) {}

int NumberedPages::NumberRoom(int linesPerPage) {
    // Page 999 is "#III", four cells, so with the gap of three the text gives up seven.
    return linesPerPage <= 2 ? kPageNumberGap + static_cast<int>(NumberCells(kLargestRoomyPageNumber).size())
                             : 0;
}

void NumberedPages::add(const QByteArray& line, bool sharesNumberLine) {
    if (!fitHere({line}, sharesNumberLine))
        finishPage();
    // Checked after the page break, so a blank line that would have opened the new page is dropped
    // too.
    if (line.isEmpty() && m_lines.empty())
        return;
    m_lines.push_back(line);
}

void NumberedPages::add(const std::vector<QByteArray>& lines, bool sharesNumberLine) {
    for (const QByteArray& line : lines)
        add(line, sharesNumberLine);
}

void NumberedPages::newPage() {
    if (!m_lines.empty())
        finishPage();
}

QByteArray NumberedPages::bytes() {
    // With nothing added, this still yields one numbered page. A second call adds no page.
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

QByteArray NumberedPages::pageNumber(std::size_t page) const {
    return NumberCells(static_cast<int>(page));
}

bool NumberedPages::lastLineTakes(const QByteArray& line, std::size_t page) const {
    // On 35 cells, page 12 ("#AB") leaves 29 for text: 29 + 3 + 3 = 35.
    return line.isEmpty() || line.size() + kPageNumberGap + pageNumber(page).size() <= m_cellsPerLine;
}

bool NumberedPages::fitFrom(std::size_t used, const std::vector<QByteArray>& lines,
                            bool sharesNumberLine) const {
    // Counting from an empty page while lines are pending means that the current page is finished
    // first, so the number to make room for is one higher.
    const std::size_t page = m_pages.size() + (used == 0 && !m_lines.empty() ? 2 : 1);
    const auto lastLine = static_cast<std::size_t>(m_linesPerPage);
    for (const QByteArray& line : lines) {
        if (used + 1 < lastLine)
            ++used;
        else if (used + 1 == lastLine && (sharesNumberLine || m_everyLineShares) && lastLineTakes(line, page))
            ++used;
        else
            return false;
    }
    return true;
}

int NumberedPages::roomFrom(std::size_t used, const std::vector<QByteArray>& lines) const {
    if (!fitFrom(used, lines, true))
        return 0;
    const int free = m_linesPerPage - static_cast<int>(used + lines.size());
    // Grid rows may not use the number line: with 23 lines and 3 taken, 20 are free but 19 count.
    return std::max(0, m_everyLineShares ? free : free - 1);
}

void NumberedPages::finishPage() {
    // Padding with empty lines puts the number on the page's bottom line.
    m_lines.resize(m_linesPerPage);
    const QByteArray number = pageNumber(m_pages.size() + 1);
    QByteArray& last = m_lines.back();
    if (last.isEmpty() || last.size() + kPageNumberGap + number.size() <= m_cellsPerLine)
        last = last.leftJustified(std::max<qsizetype>(0, m_cellsPerLine - number.size()), kBlank) + number;
    m_pages.push_back(std::move(m_lines));
    m_lines.clear();
}

} // namespace output
