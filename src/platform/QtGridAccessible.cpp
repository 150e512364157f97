// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtGridAccessible.h"

#include "platform/QtScreenReader.h"
#include "platform/QtWidgetPartAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QWindow>

namespace {

// Whether news told about this cell holds the screen reader's focus in its place.
bool NewsShownAt(QTableWidget* grid, int row, int column);
// Whether this news item is the one holding it.
bool IsShownNews(QTableWidget* grid, const QAccessibleInterface* news);

// One letter cell, at the grid widget's row and column (both from 1).
class CellAccessible : public QtWidgetPartAccessible<QTableWidget>, public QAccessibleTableCellInterface {
public:
    CellAccessible(QTableWidget* grid, int row, int column)
        : QtWidgetPartAccessible(grid)
        , m_row(row)
        , m_column(column) {}

    bool isValid() const override {
        return m_owner && m_row >= 1 && m_row < m_owner->rowCount() && m_column >= 1 &&
               m_column < m_owner->columnCount();
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QTableWidgetItem* item = m_owner->item(m_row, m_column);
        return item ? item->data(Qt::AccessibleTextRole).toString() : QString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = m_owner->visualRect(m_owner->model()->index(m_row, m_column));
        return QRect(m_owner->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    // A list item, not a table cell: a screen reader reads a whole row aloud whenever a table
    // cell of another row gets the focus, and the player asked for one letter.
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        const bool current = m_owner->currentRow() == m_row && m_owner->currentColumn() == m_column;
        s.focused = current && m_owner->hasFocus() && !NewsShownAt(m_owner, m_row, m_column);
        s.selected = isSelected();
        s.active = current;
        if (!m_owner->viewport()->rect().intersects(
                m_owner->visualRect(m_owner->model()->index(m_row, m_column)))) {
            s.offscreen = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The puzzle's own numbering, counted from 0 as the interface wants it.
    bool isSelected() const override {
        const QTableWidgetItem* item = isValid() ? m_owner->item(m_row, m_column) : nullptr;
        return item && item->isSelected();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column - 1; }
    int rowIndex() const override { return m_row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_row;
    int m_column;
};

// News told about the cursor's cell (a line read, a letter in no cell). The screen reader reads
// what takes the focus and shows it on a braille display, so the news takes the focus in the
// cell's place while the cursor stays there; the cell has it back once the cursor moves.
class NewsItem : public QtWidgetPartAccessible<QTableWidget> {
public:
    NewsItem(QTableWidget* grid, int turn)
        : QtWidgetPartAccessible(grid)
        , m_turn(turn) {}

    using QtWidgetPartAccessible::setText;
    void setText(const QString& text) { m_text = text; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    // Where the cursor's cell is, so that a magnifier stays there. The second item is a pixel
    // narrower: a screen reader takes two items of one name, role and place for the same one, and
    // would stay silent when the same read (a corner's row and column, say) follows another.
    QRect rect() const override {
        if (!m_owner)
            return {};
        const QRect cell = m_owner->visualRect(m_owner->currentIndex());
        return QRect(m_owner->viewport()->mapToGlobal(cell.topLeft()), cell.size() - QSize(m_turn, 0));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!m_owner) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        const bool shown = IsShownNews(m_owner, this);
        s.focused = shown && m_owner->hasFocus();
        s.invisible = !shown;
        return s;
    }

private:
    int m_turn;
    QString m_text;
};

// The grid: a table of the puzzle's rows and columns, its children the letter cells row by row and
// then two news items, which take turns so that the same news told twice is read twice.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QTableWidget* grid)
        : QAccessibleWidget(grid, QAccessible::Table) {}

    ~GridAccessible() override {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : m_news) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    NewsItem* news(int turn) const {
        if (!m_news[turn])
            m_news[turn] = QAccessible::registerAccessibleInterface(new NewsItem(grid(), turn));
        return static_cast<NewsItem*>(QAccessible::accessibleInterface(m_news[turn]));
    }

    // The news told at the cursor's cell, while the cursor is still there.
    NewsItem* shownNews() const {
        if (m_shownTurn < 0 || grid()->currentRow() != m_toldRow || grid()->currentColumn() != m_toldCol)
            return nullptr;
        return news(m_shownTurn);
    }
    bool newsShownAt(int row, int column) const {
        return shownNews() && row == m_toldRow && column == m_toldCol;
    }

    void tell(const QString& text) {
        if (!cell(grid()->currentRow(), grid()->currentColumn()))
            return;
        m_turn = 1 - m_turn;
        news(m_turn)->setText(text);
        m_shownTurn = m_turn;
        m_toldRow = grid()->currentRow();
        m_toldCol = grid()->currentColumn();
        if (!grid()->hasFocus())
            return;
        QAccessibleEvent focus(grid(), QAccessible::Focus);
        focus.setChild(cellCount() + m_turn);
        QtScreenReader::notify(&focus);
    }

    void takeBack() { m_shownTurn = -1; }

    QTableWidget* grid() const { return static_cast<QTableWidget*>(widget()); }

    int rowCount() const override { return std::max(0, grid()->rowCount() - 1); }
    int columnCount() const override { return std::max(0, grid()->columnCount() - 1); }

    QAccessibleInterface* cell(int row, int column) const {
        if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
            return nullptr;
        const quint64 key = (quint64(row) << 32) | quint64(column);
        if (const auto found = m_cells.constFind(key); found != m_cells.cend())
            return QAccessible::accessibleInterface(*found);
        auto* created = new CellAccessible(grid(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    int cellCount() const { return rowCount() * columnCount(); }
    int childCount() const override { return cellCount() + 2; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= cellCount())
            return news(index - cellCount());
        return cell(index / columnCount() + 1, index % columnCount() + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int turn = 0; turn < 2; ++turn) {
            if (child && m_news[turn] && child == QAccessible::accessibleInterface(m_news[turn]))
                return cellCount() + turn;
        }
        const auto* cellInterface =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cellInterface || child->parent() != this)
            return -1;
        return cellInterface->rowIndex() * columnCount() + cellInterface->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = grid()->indexAt(point);
        return index.isValid() ? cell(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (NewsItem* shown = shownNews())
            return shown;
        return cell(grid()->currentRow(), grid()->currentColumn());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(row + 1, column + 1); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<quint64, QAccessible::Id> m_cells;
    mutable QAccessible::Id m_news[2] = {0, 0};
    int m_turn = 1;       // the news item told last
    int m_shownTurn = -1; // the news item holding the focus, or -1
    int m_toldRow = 0;    // the cell it was told about
    int m_toldCol = 0;
};

GridAccessible* GridOf(QTableWidget* grid) {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

bool NewsShownAt(QTableWidget* grid, int row, int column) {
    const GridAccessible* accessible = GridOf(grid);
    return accessible && accessible->newsShownAt(row, column);
}

bool IsShownNews(QTableWidget* grid, const QAccessibleInterface* news) {
    const GridAccessible* accessible = grid ? GridOf(grid) : nullptr;
    return accessible && news && accessible->shownNews() == news;
}

// The classes of letter grid, by name, as the accessibility factories are asked.
QSet<QString>& GridClasses() {
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (!GridClasses().contains(className))
        return nullptr;
    auto* grid = qobject_cast<QTableWidget*>(object);
    return grid ? new GridAccessible(grid) : nullptr;
}

// Takes the news back once the cursor moves or the grid loses the focus, so the cell is what is
// read when the cursor or the focus comes back to it.
class NewsWatcher : public QObject {
public:
    explicit NewsWatcher(QTableWidget* grid)
        : QObject(grid)
        , m_grid(grid) {
        grid->installEventFilter(this);
        connect(grid, &QTableWidget::currentCellChanged, this, [this] { takeBack(); });
    }

    static NewsWatcher* of(QTableWidget* grid) {
        for (QObject* child : grid->children()) {
            if (auto* watcher = dynamic_cast<NewsWatcher*>(child))
                return watcher;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            takeBack();
        return false;
    }

private:
    void takeBack() {
        if (GridAccessible* accessible = GridOf(m_grid))
            accessible->takeBack();
    }

    QTableWidget* m_grid;
};

} // namespace

namespace QtGridAccessible {

void install(QTableWidget* grid) {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
    GridClasses().insert(QString::fromLatin1(grid->metaObject()->className()));
    // An interface made while the widget was still a plain table would stay in the cache.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(grid);
    if (current && !dynamic_cast<GridAccessible*>(current)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(grid);
    }
    if (!NewsWatcher::of(grid))
        new NewsWatcher(grid);
}

void tell(QTableWidget* grid, const QString& text) {
    if (GridAccessible* accessible = GridOf(grid))
        accessible->tell(text);
}

} // namespace QtGridAccessible
