/*
 * Gives one named table widget an accessible interface of its own, a table whose children are list
 * items made on demand, and speaks passing news through a cell's description. attach installs the
 * factory, replaces an interface cached too early and hangs a news object on the grid; tell finds
 * that object among the grid's children, so it does nothing before attach. The widget's row 0 and
 * column 0 are left out: cells are held by widget numbers from 1, while the table interface counts
 * from 0, so each crossing adds or subtracts one. News is written into the item's description
 * role, which the cell interface reads back when the change event arrives.
 */
#include "play/QtGridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTableWidget>
#include <QWindow>

#include <utility>

namespace {

// The object name the factory looks for; a table widget under another name is left to Qt's own
// interface.
const char* const kGridName = "flex";

// One letter cell, at the grid widget's row and column (both from 1).
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QTableWidget* grid, int row, int column)
        : m_grid(grid)
        , m_row(row)
        , m_column(column) {}

    // The bounds are checked on each call, as the grid can shrink or be destroyed while a screen
    // reader still holds this interface; the QPointer is null once the grid is gone.
    bool isValid() const override {
        return m_grid && m_row >= 1 && m_row < m_grid->rowCount() && m_column >= 1 &&
               m_column < m_grid->columnCount();
    }
    // No QObject stands behind a cell, which is why CellNews sends its events on the grid with a
    // child index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The name and the description come from the item's own roles, so whoever fills the grid sets
    // what is said; a cell without an item gives an empty text.
    QString text(QAccessible::Text t) const override {
        if ((t != QAccessible::Name && t != QAccessible::Description) || !isValid())
            return {};
        const QTableWidgetItem* item = m_grid->item(m_row, m_column);
        const int role = t == QAccessible::Name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole;
        return item ? item->data(role).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = m_grid->visualRect(m_grid->model()->index(m_row, m_column));
        // visualRect answers in viewport coordinates, so the viewport maps them to the screen;
        // mapping from the grid itself would be off by its frame.
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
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
        // The current cell stays active when the grid loses the focus, but counts as focused only
        // while the grid has it.
        const bool current = m_grid->currentRow() == m_row && m_grid->currentColumn() == m_column;
        s.focused = current && m_grid->hasFocus();
        s.selected = isSelected();
        s.active = current;
        if (!m_grid->viewport()->rect().intersects(
                m_grid->visualRect(m_grid->model()->index(m_row, m_column)))) {
            s.offscreen = true;
        }
        return s;
    }

    // Despite its list item role the cell still answers as a table cell;
    // GridAccessible::indexOfChild needs that to work out its place.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The puzzle's own numbering, counted from 0 as the interface wants it.
    bool isSelected() const override {
        const QTableWidgetItem* item = isValid() ? m_grid->item(m_row, m_column) : nullptr;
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
    QPointer<QTableWidget> m_grid;
    int m_row;
    int m_column;
};

// The grid: a table of the puzzle's rows and columns, its children the letter cells row by row.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QTableWidget* grid)
        : QAccessibleWidget(grid, QAccessible::Table) {}

    // The cells were registered with QAccessible, which keeps them until they are deleted by id;
    // without this they would outlive the grid's interface.
    ~GridAccessible() override {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableWidget* grid() const { return static_cast<QTableWidget*>(widget()); }

    // Row 0 is not counted: 11 widget rows give 10. The lower bound keeps a widget without rows
    // from answering -1.
    int rowCount() const override { return std::max(0, grid()->rowCount() - 1); }
    int columnCount() const override { return std::max(0, grid()->columnCount() - 1); }

    // Takes widget numbers, from 1. An interface is made at the first request and found again by
    // its id later, so a cell keeps one identity for the screen reader. Row 0, column 0 and the -1
    // of a missing current cell all give null.
    QAccessibleInterface* cell(int row, int column) const {
        if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
            return nullptr;
        // The row fills the upper 32 bits and the column the lower, so no two cells share a key:
        // row 2, column 3 gives 2 * 2^32 + 3.
        const quint64 key = (quint64(row) << 32) | quint64(column);
        if (const auto found = m_cells.constFind(key); found != m_cells.cend())
            return QAccessible::accessibleInterface(*found);
        auto* created = new CellAccessible(grid(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    int childCount() const override { return rowCount() * columnCount(); }
    // Counts row by row: with 10 columns, index 23 is row 23 / 10 + 1 = 3 and column 23 % 10 + 1 =
    // 4. The range check must come first, as with no columns childCount is 0 and the division is
    // never reached.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cell(index / columnCount() + 1, index % columnCount() + 1);
    }
    // The reverse of child: widget row 3, column 4 has indexes 2 and 3, so with 10 columns it
    // gives 2 * 10 + 3 = 23. An interface of another parent gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cellInterface =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cellInterface || child->parent() != this)
            return -1;
        return cellInterface->rowIndex() * columnCount() + cellInterface->columnIndex();
    }
    // The point comes in screen coordinates. One over row 0 or column 0 has a valid model index,
    // but cell turns it down.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = grid()->indexAt(point);
        return index.isValid() ? cell(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return cell(grid()->currentRow(), grid()->currentColumn());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The interface counts from 0 and cell from 1, so (0, 0) is the first letter.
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
    // Mutable because the const lookups fill it; it holds ids, not pointers, and QAccessible finds
    // the interface for each.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

// Null tells Qt to go on to its other factories, so other widgets keep their usual interfaces.
QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    auto* grid = qobject_cast<QTableWidget*>(object);
    if (grid && grid->objectName() == QLatin1String(kGridName))
        return new GridAccessible(grid);
    return nullptr;
}

// The screen reader speaks a change of the focused cell's description as news: a text told about
// the cell is its description for a while, and is taken back once the cursor or the focus leaves.
class CellNews : public QObject {
public:
    // The grid is the parent, which lets of find this object and destroys it with the grid.
    explicit CellNews(QTableWidget* grid)
        : QObject(grid)
        , m_grid(grid) {
        grid->installEventFilter(this);
        connect(grid, &QTableWidget::currentCellChanged, this, [this] { takeBack(); });
    }

    // The class has no Q_OBJECT macro, so qobject_cast could not tell it from other children;
    // dynamic_cast can.
    static CellNews* of(QTableWidget* grid) {
        for (QObject* child : grid->children()) {
            if (auto* news = dynamic_cast<CellNews*>(child))
                return news;
        }
        return nullptr;
    }

    // Does nothing when there is no current item or the cursor is in row 0 or column 0. A second
    // text for the same cell replaces the first without taking it back in between.
    void tell(const QString& text) {
        const int row = m_grid->currentRow();
        const int col = m_grid->currentColumn();
        QTableWidgetItem* item = m_grid->item(row, col);
        if (!item || row < 1 || col < 1)
            return;
        if (row != m_toldRow || col != m_toldCol)
            takeBack();
        item->setData(Qt::AccessibleDescriptionRole, text);
        m_toldRow = row;
        m_toldCol = col;
        changed(row, col);
    }

protected:
    // Only watches: false lets the grid handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            takeBack();
        return false;
    }

private:
    // Works from the remembered cell, as the cursor has already moved when currentCellChanged
    // arrives. The numbers are reset first, so a further call finds 0 and returns.
    void takeBack() {
        const int row = std::exchange(m_toldRow, 0);
        const int col = std::exchange(m_toldCol, 0);
        QTableWidgetItem* item = m_grid->item(row, col);
        if (row < 1 || col < 1 || !item)
            return;
        item->setData(Qt::AccessibleDescriptionRole, QVariant());
        changed(row, col);
    }

    // Goes through the grid's interface to turn widget numbers into a child index: row 2, column 3
    // asks for cellAt(1, 2). A missing interface or cell ends as index -1, and no event is sent.
    void changed(int row, int col) {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m_grid);
        QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
        QAccessibleInterface* cell = table ? table->cellAt(row - 1, col - 1) : nullptr;
        const int index = cell ? grid->indexOfChild(cell) : -1;
        if (index < 0)
            return;
        QAccessibleEvent event(m_grid, QAccessible::DescriptionChanged);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }

    QTableWidget* m_grid;
    int m_toldRow = 0; // the cell whose description holds the last text told; 0 while none
    int m_toldCol = 0;
};

} // namespace

namespace QtGridAccessible {

void attach(QTableWidget* grid) {
    // A static local is initialised once, so the factory is installed a single time however many
    // grids are attached.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
    // An interface made for the widget before it had its name would stay in the cache.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(grid);
    // Qt caches one interface for each object and would not ask the factory again; deleting the
    // cached one makes the next query build a GridAccessible.
    if (current && !dynamic_cast<GridAccessible*>(current)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(grid);
    }
    // A repeated attach keeps the news object already there, so its filter and connection are not
    // doubled.
    if (!CellNews::of(grid))
        new CellNews(grid);
}

void tell(QTableWidget* grid, const QString& text) {
    if (CellNews* news = CellNews::of(grid))
        news->tell(text);
}

} // namespace QtGridAccessible
