// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QTableWidget;

// What a screen reader is told about a letter grid: a table widget with an empty row 0 and column 0
// and hidden headers. The screen reader sees only the letter cells, each one a single item named
// by the cell's accessible text, so that a move of the cursor is read as the one cell reached and
// never as a whole row.
namespace QtGridAccessible {

// Gives every widget of the grid's class this interface; a grid's class calls it as it is made.
void install(QTableWidget* grid);

// Tells the screen reader a text about the cell under the cursor, which it speaks and shows on a
// braille display at once while the cursor stays. The text holds the screen reader's focus until
// the cursor moves or the grid loses the focus; then the cell is what it reads again.
void tell(QTableWidget* grid, const QString& text);

} // namespace QtGridAccessible
