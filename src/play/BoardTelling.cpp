// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardTelling.h"

#include "platform/QtNewsLine.h"
#include "play/LetterGrid.h"

// Passes what the board has to tell to the grid, the news line and the announcer, and remembers
// the last text with its spoken runs and its place, so that repeat() can send it the same way
// again. The grid, news line and announcer are held by reference and must outlive this object.
BoardTelling::BoardTelling(LetterGrid& grid, QtScreenReader::NewsLine& news, modAPI::Announcer& announcer)
    : m_grid(grid)
    , m_news(news)
    , m_announcer(announcer) {}

void BoardTelling::showFound(const std::vector<GridCell>& cells) {
    m_grid.showFound(cells);
}

void BoardTelling::showMark(std::optional<GridCell> mark) {
    m_grid.showMark(mark);
}

void BoardTelling::tellNews(const QString& news) {
    m_announcer.news(&m_news, news);
    m_lastTold = news;
    m_lastSpoken.clear();
    m_lastToldOnGrid = false;
}

QString BoardTelling::cellName(GridCell cell) const {
    return m_grid.cellName(cell);
}

// Only records the text, announcing nothing; repeat() then tells it through the news line.
void BoardTelling::messageShown(const QString& text) {
    m_lastTold = text;
    m_lastSpoken.clear();
    m_lastToldOnGrid = false;
}

void BoardTelling::tellOnGrid(const QString& text, const std::vector<modAPI::SpokenRun>& spoken) {
    if (spoken.empty())
        m_announcer.news(&m_grid, text);
    else
        m_announcer.news(&m_grid, text, spoken);
    m_lastTold = text;
    m_lastSpoken = spoken;
    m_lastToldOnGrid = true;
}

void BoardTelling::repeat() {
    if (m_lastTold.isEmpty() || m_lastToldOnGrid) {
        if (m_lastTold.isEmpty())
            tellOnGrid(m_grid.cellName(m_grid.cursor()));
        else
            tellOnGrid(m_lastTold, std::vector<modAPI::SpokenRun>(m_lastSpoken));
        return;
    }
    tellNews(m_lastTold);
}

void BoardTelling::forget() {
    m_lastTold.clear();
    m_lastSpoken.clear();
    m_lastToldOnGrid = false;
}
