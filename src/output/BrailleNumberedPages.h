// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Braille pages of a fixed size, each numbered at the right end of its last line.

#include <QByteArray>

#include <cstddef>
#include <vector>

namespace output {

// Blank cells between the text of a page's last line and the page number.
inline constexpr int kPageNumberGap = 3;

class NumberedPages {
public:
    NumberedPages(int linesPerPage, int cellsPerLine);

    // Pages of one or two lines have no line to spare for the page number: there every line
    // shares it, and the text must leave this many cells for it.
    static int NumberRoom(int linesPerPage);

    // Whether the lines still fit on this page, or on a page of their own. A line that may not
    // share the page-number line (a grid row) never goes onto the last line of a page.
    bool fitHere(const std::vector<QByteArray>& lines, bool sharesNumberLine = true) const {
        return fitFrom(m_lines.size(), lines, sharesNumberLine);
    }
    bool fitOnAPage(const std::vector<QByteArray>& lines, bool sharesNumberLine = true) const {
        return fitFrom(0, lines, sharesNumberLine);
    }
    // How many lines that do not share the page-number line still fit on this page, after the
    // given lines, or on a fresh page after them.
    int roomAfter(const std::vector<QByteArray>& lines) const { return roomFrom(m_lines.size(), lines); }
    int roomOnAPageAfter(const std::vector<QByteArray>& lines) const { return roomFrom(0, lines); }

    // A line that does not fit goes on the next page; no page starts with an empty line.
    void add(const QByteArray& line, bool sharesNumberLine = true);
    void add(const std::vector<QByteArray>& lines, bool sharesNumberLine = true);

    // The next line goes on a new page, unless this one is still empty.
    void newPage();
    bool pageEmpty() const { return m_lines.empty(); }

    // The pages as the file holds them: CR LF after every line, a form feed between pages.
    QByteArray bytes();

private:
    QByteArray pageNumber(std::size_t page) const;
    // The last line holds text only when the page number still fits after it.
    bool lastLineTakes(const QByteArray& line, std::size_t page) const;
    bool fitFrom(std::size_t used, const std::vector<QByteArray>& lines, bool sharesNumberLine) const;
    int roomFrom(std::size_t used, const std::vector<QByteArray>& lines) const;
    void finishPage();

    int m_linesPerPage;
    int m_cellsPerLine;
    // Pages too short to keep the last line for the number.
    bool m_everyLineShares;
    std::vector<QByteArray> m_lines;
    std::vector<std::vector<QByteArray>> m_pages;
};

} // namespace output
