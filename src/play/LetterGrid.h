// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/LetterCellPainter.h"
#include "play/LineReading.h"
#include "shell/GridLine.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QTableWidget>

#include <optional>
#include <vector>

class QFont;

// The board's letter grid: the puzzle's letters in rows 1 on and columns 1 on (row 0 and column 0
// stay empty, out of the cursor's reach), what the screen reader calls each cell, and the line
// reads. Its screen-reader interface is the platform's grid interface (QtGridAccessible). Its own
// type-ahead search is off: the board answers a typed letter with a jump of its own.
class LetterGrid : public QTableWidget, public modAPI::NewsPlace {
    Q_OBJECT
public:
    explicit LetterGrid(QWidget* parent);

    // Fills the grid with the puzzle's letters, none marked or found.
    void load(const modVars& vars);
    // The letters in this font, each cell a square that holds the widest of them.
    void setLetterFont(const QFont& font);

    // The cell under the cursor.
    GridCell cursor() const { return {currentRow(), currentColumn()}; }
    // Whether the cell is one of the puzzle's letters.
    bool holdsLetter(GridCell cell) const;

    // These cells belong to a word found from now on.
    void showFound(const std::vector<GridCell>& cells);
    // The pending first mark, or none.
    void showMark(std::optional<GridCell> mark);
    // What the screen reader calls a letter cell: "h, row 2, column 3", then ", found" and ", marked".
    QString cellName(GridCell cell) const;
    // With brief moves the cell an arrow reaches is called by the row or the column that changed.
    void setBriefMoves(bool brief) { m_briefMoves = brief; }
    // What the screen reader calls the cell now: after a brief move, its brief name.
    QString spokenName(GridCell cell) const;

    // What the player hears of a letter cell in a read: its letter, and whether it is marked or found.
    play::HeardCell heardCell(GridCell cell) const;
    // The letters from the cursor's cell to the grid's edge along step.
    std::vector<play::HeardCell> readLine(GridStep step) const;
    // Tells the screen reader a text about the cursor's cell while the cursor stays.
    void showNews(const QString& text) override;

    void keyboardSearch(const QString&) override {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void nameCell(GridCell cell);

    BoardLook m_look;
    bool m_briefMoves = false;
    bool m_arrowMove = false; // the cursor moves by an arrow key, not by a jump
};
