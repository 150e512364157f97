// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the board's letter cells look to a player who sees them: their size, their colours, the
// cursor's frame, the pending first mark and the cells of the words already found. None of it
// changes a cell's text, so nothing a screen reader says changes either.

#include "shell/modVars.h"

#include <QStringList>
#include <QStyledItemDelegate>

#include <array>

class QFont;
class QPalette;

// What the board shows beyond its letters.
struct BoardLook {
    // found[r][c]: the cell belongs to a word already found.
    std::array<std::array<bool, kMaxGridSize + 1>, kMaxGridSize + 1> found{};
    int markRow = 0; // the pending first mark; row 0 while none waits
    int markCol = 0;
};

// The side of a square letter cell: the widest of these letters (and of the alphabet and digits)
// in this font, or the font's line height, with a margin round it; never under 200 twips.
int LetterCellSide(const QFont& font, const QStringList& letters);

// The fill of a found word's cells: the palette's highlight mixed into its base, as far as the
// letters on it stay easy to read.
QColor FoundFill(const QPalette& palette);

// Paints each letter cell from the board's look and the grid's palette: a found fill, the mark, and
// a frame round the cursor cell drawn whether or not the grid has the focus.
class LetterCellPainter : public QStyledItemDelegate {
public:
    LetterCellPainter(const BoardLook& look, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const BoardLook& m_look;
};
