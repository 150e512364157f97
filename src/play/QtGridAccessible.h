#pragma once

class QString;
class QTableWidget;

// What a screen reader is told about the board's grid. The grid widget holds an empty row 0 and
// column 0 and hidden headers; the screen reader sees only the puzzle's letter cells, each one a
// single item named after its letter and place ("h, row 2, column 3"), so that a move of the
// cursor is read as the one cell reached and never as a whole row.
namespace QtGridAccessible {

// Gives the grid its screen-reader interface; call once its object name is set.
void attach(QTableWidget* grid);

// Tells the screen reader a text about the cell under the cursor, which it speaks and shows on a
// braille display at once while the cursor stays. The text holds the screen reader's focus until
// the cursor moves or the grid loses the focus; then the cell is what it reads again.
void tell(QTableWidget* grid, const QString& text);

} // namespace QtGridAccessible
