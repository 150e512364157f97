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

    // Whether the lines still fit on this page, or on a page of their own.
    bool fitHere(const std::vector<QByteArray>& lines) const { return fitFrom(m_lines.size(), lines); }
    bool fitOnAPage(const std::vector<QByteArray>& lines) const { return fitFrom(0, lines); }

    // A line that does not fit goes on the next page; no page starts with an empty line.
    void add(const QByteArray& line);
    void add(const std::vector<QByteArray>& lines);

    // The next line goes on a new page, unless this one is still empty.
    void newPage();

    // The pages as the file holds them: CR LF after every line, a form feed between pages.
    QByteArray bytes();

private:
    QByteArray pageNumber(std::size_t page) const;
    // The last line holds text only when the page number still fits after it.
    bool lastLineTakes(const QByteArray& line, std::size_t page) const;
    bool fitFrom(std::size_t used, const std::vector<QByteArray>& lines) const;
    void finishPage();

    int m_linesPerPage;
    int m_cellsPerLine;
    std::vector<QByteArray> m_lines;
    std::vector<std::vector<QByteArray>> m_pages;
};

} // namespace output
