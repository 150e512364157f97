// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardTelling.h"

#include "platform/QtNewsLine.h"
#include "play/BoardVoice.h"
#include "play/LetterGrid.h"

BoardTelling::BoardTelling(LetterGrid& grid, QtScreenReader::NewsLine& news, BoardVoice& voice)
    : m_grid(grid)
    , m_news(news)
    , m_voice(voice) {}

void BoardTelling::showFound(const std::vector<GridCell>& cells) {
    m_grid.showFound(cells);
}

void BoardTelling::showMark(std::optional<GridCell> mark) {
    m_grid.showMark(mark);
}

void BoardTelling::tellNews(const QString& news) {
    m_news.tell(news);
    m_lastTold = news;
    m_lastToldOnGrid = false;
}

QString BoardTelling::cellName(GridCell cell) const {
    return m_grid.cellName(cell);
}

void BoardTelling::messageShown(const QString& text) {
    m_lastTold = text;
    m_lastToldOnGrid = false;
}

void BoardTelling::tellOnGrid(const QString& text) {
    m_grid.tell(text);
    m_voice.say(text);
    toldOnGrid(text);
}

void BoardTelling::toldOnGrid(const QString& text) {
    m_lastTold = text;
    m_lastToldOnGrid = true;
}

void BoardTelling::repeat() {
    if (m_lastTold.isEmpty() || m_lastToldOnGrid) {
        tellOnGrid(m_lastTold.isEmpty() ? m_grid.cellName(m_grid.cursor()) : m_lastTold);
        return;
    }
    tellNews(m_lastTold);
}

void BoardTelling::forget() {
    m_lastTold.clear();
    m_lastToldOnGrid = false;
}
