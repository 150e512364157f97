#include "play/frmSearch.h"

#include "output/PuzzleOutput.h"
#include "play/Selection.h"
#include "play/TimeRules.h"
#include "play/WordsToFind.h"
#include "play/frmList.h"
#include "shell/Navigation.h"
#include "shell/NumberEntry.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>

namespace {

// The letter grid. Typing a letter does not jump to a cell holding it: the player finds the
// letters by ear.
class LetterGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void keyboardSearch(const QString&) override {}
};

} // namespace

frmSearch::frmSearch(Navigation& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Lexomir"));

    flex = new LetterGrid(this);
    flex->setObjectName(QStringLiteral("flex"));
    flex->setAccessibleName(QStringLiteral("Puzzle"));
    flex->setAccessibleDescription(
        QStringLiteral("Arrow keys move over the letters; spacebar marks the first "
                       "and the last letter of a word."));
    flex->horizontalHeader()->hide();
    flex->verticalHeader()->hide();
    flex->horizontalHeader()->setMinimumSectionSize(1);
    flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flex->setSelectionMode(QAbstractItemView::SingleSelection);
    flex->setSelectionBehavior(QAbstractItemView::SelectItems);
    flex->setTabKeyNavigation(false);
    flex->setWordWrap(false);
    flex->installEventFilter(this);
    setCentralWidget(flex);

    mnuPuzzle = menuBar()->addMenu(QStringLiteral("&Puzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    const auto addItem = [this](const char* name, const QString& caption, const QKeySequence& shortcut) {
        QAction* item = mnuPuzzle->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
        return item;
    };
    mnuFind = addItem("mnuFind", QStringLiteral("&Words To Find"), QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuTimeRemaining =
        addItem("mnuTimeRemaining", QStringLiteral("&Time Remaining"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuSavePuzzle =
        addItem("mnuSavePuzzle", QStringLiteral("&Save Puzzle"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPrintPuzzle =
        addItem("mnuPrintPuzzle", QStringLiteral("&Print Puzzle"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuBraillePuzzle =
        addItem("mnuBraillePuzzle", QStringLiteral("&Braille Puzzle"), QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuExit = addItem("mnuExit", QStringLiteral("E&xit Puzzle"), QKeySequence());

    // While an output command runs, the menu waits for it: a second job or leaving the board
    // would pull the puzzle from under the one running.
    const auto onTriggered = [this](QAction* item, void (frmSearch::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] {
            if (!m_outputRunning)
                (this->*handler)();
        });
    };
    onTriggered(mnuFind, &frmSearch::ShowWordsToFind);
    onTriggered(mnuTimeRemaining, &frmSearch::ShowTimeRemaining);
    onTriggered(mnuSavePuzzle, &frmSearch::mnuSavePuzzle_Click);
    onTriggered(mnuPrintPuzzle, &frmSearch::mnuPrintPuzzle_Click);
    onTriggered(mnuBraillePuzzle, &frmSearch::mnuBraillePuzzle_Click);
    onTriggered(mnuExit, &frmSearch::ConfirmExit);
    connect(flex, &QTableWidget::currentCellChanged, this, &frmSearch::flex_RowColChange);
}

bool frmSearch::Form_Load() {
    const modVars& vars = m_chain.vars();
    m_state = {};

    flex->setColumnCount(vars.puzzleCols + 1);
    flex->setRowCount(1);
    for (int c = 1; c < flex->columnCount(); ++c)
        flex->setColumnWidth(c, Navigation::twips(200));

    // Row 0 and column 0 stay empty and out of the cursor's reach.
    const auto blankCell = [] {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::NoItemFlags);
        return cell;
    };
    for (int c = 0; c < flex->columnCount(); ++c)
        flex->setItem(0, c, blankCell());
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        const int row = flex->rowCount();
        flex->insertRow(row);
        flex->setItem(row, 0, blankCell());
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            const QString& letter = vars.grid[r][c];
            auto* cell = new QTableWidgetItem(letter);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(
                Qt::AccessibleTextRole,
                QStringLiteral("%1, row %2, column %3").arg(letter, QString::number(r), QString::number(c)));
            flex->setItem(row, c, cell);
        }
    }

    // The first move runs the cell-change rule like any other: the first letter is heard.
    m_loaded = true;
    flex->setCurrentCell(1, 1);

    m_state.wordsRemaining = vars.wordCount;
    m_state.startTicks = m_chain.platform().clock.GetTickCount();
    fitToGrid();
    flex->setFocus();
    return true;
}

void frmSearch::fitToGrid() {
    int width = flex->frameWidth() * 2;
    for (int c = 0; c < flex->columnCount(); ++c)
        width += flex->columnWidth(c);
    int height = flex->frameWidth() * 2 + menuBar()->sizeHint().height();
    for (int r = 0; r < flex->rowCount(); ++r)
        height += flex->rowHeight(r);
    QSize size(width, height);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size.expandedTo(QSize(Navigation::twips(3000), Navigation::twips(2000))));
}

void frmSearch::flex_RowColChange() {
    if (!m_loaded || flex->currentRow() < 0)
        return;
    if (flex->currentRow() == 0) {
        // Back to row 1 without a sound: the move off the top edge says nothing.
        m_state.skipNextSound = true;
        flex->setCurrentCell(1, flex->currentColumn());
        return;
    }
    if (m_state.skipNextSound) {
        m_state.skipNextSound = false;
        return;
    }
    const QTableWidgetItem* cell = flex->currentItem();
    if (!cell || cell->text().isEmpty())
        return;
    auto& platform = m_chain.platform();
    platform.sound.sndPlaySound(play::LetterSoundPath(platform.programFolder, cell->text()));
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    // The board sees the keys before its grid does.
    if (watched == flex && event->type() == QEvent::KeyPress) {
        if (m_outputRunning)
            return true;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (key->key() == Qt::Key_Space && plain) {
            MarkCell();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            ConfirmExit();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmSearch::MarkCell() {
    play::MarkCell(m_state, m_chain.vars(), m_chain.platform(), static_cast<std::int16_t>(flex->currentRow()),
                   static_cast<std::int16_t>(flex->currentColumn()));
}

bool frmSearch::AskExit() {
    return m_chain.platform().dialogs.AskYesNo(QStringLiteral("Really exit this word search?"),
                                               QStringLiteral("Confirmation"));
}

void frmSearch::ConfirmExit() {
    if (!AskExit())
        return; // the game goes on, a pending mark included
    m_chain.showChoose();
    m_leaving = true;
    close();
}

void frmSearch::closeEvent(QCloseEvent* event) {
    if (m_outputRunning) {
        event->ignore();
        return;
    }
    // Closing through the window frame asks the same as Escape.
    if (!m_leaving) {
        if (!AskExit()) {
            event->ignore();
            return;
        }
        m_leaving = true;
        m_chain.showChoose();
    }
    QMainWindow::closeEvent(event);
}

void frmSearch::ShowWordsToFind() {
    if (m_state.wordsRemaining == 0) {
        m_chain.platform().dialogs.Message(QStringLiteral("You've found all the words!"));
        return;
    }
    frmList& list = m_chain.list();
    list.lstList->clear();
    list.lstList->addItems(play::WordsToFindEntries(m_state, m_chain.vars()));
    list.setWindowTitle(QStringLiteral("Word List - Words Remaining"));
    list.lstList->setCurrentRow(0);
    Navigation::present(&list);
    list.lstList->setFocus();
    // The list brings the board back when it is dismissed.
    hide();
}

void frmSearch::ShowTimeRemaining() {
    auto& platform = m_chain.platform();
    const std::uint32_t elapsed =
        play::ElapsedMilliseconds(m_state.startTicks, platform.clock.GetTickCount());
    platform.dialogs.Message(play::TimeRemainingText(m_chain.vars().timeLimitMinutes, elapsed));
}

int frmSearch::ChooseFontSize() {
    frmList& list = m_chain.list();
    list.lstList->clear();
    list.lstList->addItems({QStringLiteral("8 point"), QStringLiteral("10 point"), QStringLiteral("12 point"),
                            QStringLiteral("14 point"), QStringLiteral("16 point"),
                            QStringLiteral("18 point")});
    list.setWindowTitle(QStringLiteral("Select Font Size for Printing"));
    list.lstList->setCurrentRow(2);
    list.lstList->setFocus();
    list.exec();
    const QList<QListWidgetItem*> selected = list.lstList->selectedItems();
    if (selected.isEmpty())
        return 12;
    return static_cast<int>(LeadingNumber(selected.first()->text()));
}

namespace {

output::BoardHooks HooksFor(frmSearch* board) {
    return {[board] { return board->ChooseFontSize(); }, [] { QCoreApplication::processEvents(); }};
}

} // namespace

template <typename Job> void frmSearch::runOutput(Job job) {
    m_outputRunning = true;
    job();
    m_outputRunning = false;
    flex->setFocus();
}

void frmSearch::mnuSavePuzzle_Click() {
    runOutput([this] { output::SavePuzzle(m_chain.vars(), m_chain.platform()); });
}

void frmSearch::mnuPrintPuzzle_Click() {
    runOutput([this] { output::PrintPuzzle(m_chain.vars(), m_chain.platform(), HooksFor(this)); });
}

void frmSearch::mnuBraillePuzzle_Click() {
    runOutput([this] { output::BraillePuzzle(m_chain.vars(), m_chain.platform(), HooksFor(this)); });
}
