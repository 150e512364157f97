// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the board tells the player beside the letters: the news line under the grid, what is told on
// the grid itself (a line read, the status, the neighbours), and the last of these for the repeat
// key. A mark's result reaches the grid and the news line through it.

#include "play/MarkPresenter.h"

#include <QString>

class LetterGrid;
namespace QtScreenReader {
class NewsLine;
}

class BoardTelling : public play::MarkView {
public:
    BoardTelling(LetterGrid& grid, QtScreenReader::NewsLine& news, modAPI::Announcer& announcer);

    void showFound(const std::vector<GridCell>& cells) override;
    void showMark(std::optional<GridCell> mark) override;
    void tellNews(const QString& news) override;
    QString cellName(GridCell cell) const override;
    void messageShown(const QString& text) override;

    // Tells a text about the cursor's cell while the cursor stays, spoken as given (or each word
    // in its language).
    void tellOnGrid(const QString& text, const std::vector<modAPI::SpokenRun>& spoken = {});
    // Tells the last thing again where it was told, or the cursor's cell when nothing was yet.
    void repeat();
    // A new puzzle: nothing told yet.
    void forget();

private:
    LetterGrid& m_grid;
    QtScreenReader::NewsLine& m_news;
    modAPI::Announcer& m_announcer;
    std::vector<modAPI::SpokenRun> m_lastSpoken;
    // The last thing told (a news line, a read, a message), and whether it was told on the grid
    // rather than the news line.
    QString m_lastTold;
    bool m_lastToldOnGrid = false;
};
