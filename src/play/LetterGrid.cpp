// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/LetterGrid.h"

#include "platform/QtGameVoice.h"
#include "platform/QtGridAccessible.h"
#include "platform/QtScreenReader.h"
#include "play/BriefTexts.h"
#include "play/LineReading.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QStringList>

#include <algorithm>
#include <utility>

LetterGrid::LetterGrid(QWidget* parent)
    : QTableWidget(parent) {
    QtGridAccessible::install(this);
    // The board tells a move's cell itself: the letter's sound, then its place.
    QtGameVoice::tellsItsOwnMoves(this);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Scrolled by whole cells, a grid a little wider than its window is put flush right at the end
    // of the scroll bar, cutting into the first column even with the cursor on it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new LetterCellPainter(m_look, this));
}

void LetterGrid::load(const modVars& vars) {
    m_look = {};
    setColumnCount(vars.puzzleCols + 1);
    setRowCount(1);

    const auto blankCell = [] {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::NoItemFlags);
        return cell;
    };
    for (int c = 0; c < columnCount(); ++c)
        setItem(0, c, blankCell());
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        const int row = rowCount();
        insertRow(row);
        setItem(row, 0, blankCell());
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            auto* cell = new QTableWidgetItem(vars.grid[r][c]);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(row, c, cell);
            nameCell({r, c});
        }
    }
}

void LetterGrid::setLetterFont(const QFont& font) {
    setFont(font);
    QStringList letters;
    for (int r = 1; r < rowCount(); ++r) {
        for (int c = 1; c < columnCount(); ++c)
            letters << item(r, c)->text();
    }
    letters.removeDuplicates();
    // Square cells, wide enough that no letter reaches into the next one.
    const int side = LetterCellSide(font, letters);
    for (int c = 1; c < columnCount(); ++c)
        setColumnWidth(c, side);
    for (int r = 1; r < rowCount(); ++r)
        setRowHeight(r, side);
    // Row 0 and column 0 hold nothing: a narrow margin above and left of the letters, not a band
    // that takes room from them.
    const int margin = std::max(2, side / 4);
    setColumnWidth(0, margin);
    setRowHeight(0, margin);
}

bool LetterGrid::holdsLetter(GridCell cell) const {
    return cell.row >= 1 && cell.col >= 1 && cell.row < rowCount() && cell.col < columnCount();
}

void LetterGrid::showFound(const std::vector<GridCell>& cells) {
    for (const GridCell cell : cells) {
        m_look.found[cell.row][cell.col] = true;
        nameCell(cell);
    }
}

void LetterGrid::showMark(std::optional<GridCell> mark) {
    const GridCell old{m_look.markRow, m_look.markCol};
    m_look.markRow = mark ? mark->row : 0;
    m_look.markCol = mark ? mark->col : 0;
    if (old.row != 0)
        nameCell(old);
    if (m_look.markRow != 0)
        nameCell({m_look.markRow, m_look.markCol});
    viewport()->update();
}

QString LetterGrid::cellName(GridCell cell) const {
    const QTableWidgetItem* letter = item(cell.row, cell.col);
    if (!letter || !holdsLetter(cell))
        return letter ? letter->data(Qt::AccessibleTextRole).toString() : QString();
    const bool marked = cell.row == m_look.markRow && cell.col == m_look.markCol;
    return play::FullCellName(letter->text(), cell, m_look.found[cell.row][cell.col], marked);
}

QString LetterGrid::spokenName(GridCell cell) const {
    const QTableWidgetItem* letter = item(cell.row, cell.col);
    return letter ? letter->data(Qt::AccessibleTextRole).toString() : QString();
}

// A cell's name says what a player who sees the board can tell by its look: whether it is marked
// or belongs to a word found.
void LetterGrid::nameCell(GridCell cell) {
    QTableWidgetItem* letter = item(cell.row, cell.col);
    if (!letter)
        return;
    QString name = QCoreApplication::translate("Board", "%1, row %2, column %3")
                       .arg(letter->text(), QString::number(cell.row), QString::number(cell.col));
    if (m_look.found[cell.row][cell.col])
        name += QCoreApplication::translate("Board", ", found");
    if (cell.row == m_look.markRow && cell.col == m_look.markCol)
        name += QCoreApplication::translate("Board", ", marked");
    letter->setData(Qt::AccessibleTextRole, name);
}

play::HeardCell LetterGrid::heardCell(GridCell cell) const {
    const bool marked = cell.row == m_look.markRow && cell.col == m_look.markCol;
    return {item(cell.row, cell.col)->text(), marked, m_look.found[cell.row][cell.col]};
}

std::vector<play::HeardCell> LetterGrid::readLine(GridStep step) const {
    const GridCell from = cursor();
    if (from.row < 1 || from.col < 1)
        return {};
    std::vector<play::HeardCell> heard;
    for (const GridCell cell : play::LineFrom(from, step, rowCount() - 1, columnCount() - 1))
        heard.push_back(heardCell(cell));
    return heard;
}

void LetterGrid::showNews(const QString& text) {
    QtGridAccessible::tell(this, text);
}

// A smaller window keeps the cursor cell in view.
void LetterGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

// The table view's own notices count the empty row and column and the headers; the grid tells the
// screen reader of the cell under the cursor itself.
void LetterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // A brief move names the cell reached by what changed; the cell left gets its full name back.
    const GridCell from{previous.row(), previous.column()}, to{current.row(), current.column()};
    if (holdsLetter(from))
        nameCell(from);
    const bool arrowMove = std::exchange(m_arrowMove, false);
    if (m_briefMoves && arrowMove && holdsLetter(from) && holdsLetter(to))
        item(to.row, to.col)
            ->setData(Qt::AccessibleTextRole,
                      play::BriefCellName(item(to.row, to.col)->text(), from, to,
                                          m_look.found[to.row][to.col],
                                          to.row == m_look.markRow && to.col == m_look.markCol));
    QtScreenReader::announceCurrentEntry(this);
}

QModelIndex LetterGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    m_arrowMove = to != currentIndex() &&
                  (action == MoveUp || action == MoveDown || action == MoveLeft || action == MoveRight);
    return to;
}

void LetterGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
}
