// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmSearch.h"

#include "output/PuzzleOutput.h"
#include "platform/QtMenuAlt.h"
#include "platform/QtNewsLine.h"
#include "platform/QtScreenReader.h"
#include "play/BoardReports.h"
#include "play/BoardZoom.h"
#include "play/LetterGrid.h"
#include "play/LineReading.h"
#include "play/Selection.h"
#include "play/TimeRules.h"
#include "play/WordsToFind.h"
#include "shell/GridLine.h"
#include "shell/Navigation.h"
#include "text/NumberEntry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

frmSearch::frmSearch(Navigation& navigation)
    : m_navigation(navigation) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Lexomir"));

    flex = new LetterGrid(this);
    flex->setObjectName(QStringLiteral("flex"));
    flex->setAccessibleName(QStringLiteral("Puzzle"));
    flex->setAccessibleDescription(
        QStringLiteral("Arrow keys move over the letters; spacebar marks the first "
                       "and the last letter of a word."));
    flex->installEventFilter(this);
    setCentralWidget(flex);
    // The letters at the normal size are a little larger than the system's text.
    m_normalFont = flex->font();
    if (m_normalFont.pointSizeF() > 0)
        m_normalFont.setPointSizeF(m_normalFont.pointSizeF() * 1.25);
    else
        m_normalFont.setPixelSize(m_normalFont.pixelSize() * 5 / 4);

    m_news = new QtScreenReader::NewsLine(this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_news, 1);
    m_telling = std::make_unique<BoardTelling>(*flex, *m_news, m_voice);

    mnuPuzzle = menuBar()->addMenu(QStringLiteral("&Puzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    QtScreenReader::keepOpenThroughItsAlt(mnuPuzzle);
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
    mnuSaveBrailleFile = addItem("mnuSaveBrailleFile", QStringLiteral("Save Braille &File..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    mnuLargerLetters = addItem("mnuLargerLetters", QStringLiteral("&Larger Letters"),
                               QKeySequence(Qt::CTRL | Qt::Key_Equal));
    mnuLargerLetters->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    mnuSmallerLetters = addItem("mnuSmallerLetters", QStringLiteral("S&maller Letters"),
                                QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuNormalSize =
        addItem("mnuNormalSize", QStringLiteral("&Normal Size"), QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuWhereAmI = addItem("mnuWhereAmI", QStringLiteral("Where Am &I"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuRepeat = addItem("mnuRepeat", QStringLiteral("&Repeat"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuNeighbours =
        addItem("mnuNeighbours", QStringLiteral("N&eighbours"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuGoTo = addItem("mnuGoTo", QStringLiteral("&Go To Cell..."), QKeySequence(Qt::CTRL | Qt::Key_G));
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
    onTriggered(mnuSaveBrailleFile, &frmSearch::mnuSaveBrailleFile_Click);
    onTriggered(mnuWhereAmI, &frmSearch::TellStatus);
    onTriggered(mnuRepeat, &frmSearch::RepeatLastTold);
    onTriggered(mnuNeighbours, &frmSearch::ReadNeighbours);
    onTriggered(mnuGoTo, &frmSearch::GoToCell);
    onTriggered(mnuExit, &frmSearch::ConfirmExit);
    connect(mnuLargerLetters, &QAction::triggered, this,
            [this] { setLetterSize(play::LargerZoom(m_navigation.vars().boardZoomPercent)); });
    connect(mnuSmallerLetters, &QAction::triggered, this,
            [this] { setLetterSize(play::SmallerZoom(m_navigation.vars().boardZoomPercent)); });
    connect(mnuNormalSize, &QAction::triggered, this, [this] { setLetterSize(play::kNormalZoom); });
    connect(flex, &QTableWidget::currentCellChanged, this, &frmSearch::flex_RowColChange);
    // Once the event that closed the menu is done with.
    connect(mnuPuzzle, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, &frmSearch::returnFromMenu); });
}

// A menu closed without a command (Escape, or Alt) leaves the menu bar holding the focus, where
// arrows and Escape say nothing: the player is brought back to the cursor cell, which is told.
void frmSearch::returnFromMenu() {
    if (!isVisible() || mnuPuzzle->isVisible() || flex->hasFocus() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != menuBar())
        return; // a command moved the focus on
    activateWindow();
    flex->setFocus(Qt::MenuBarFocusReason);
}

bool frmSearch::Form_Load() {
    const modVars& vars = m_navigation.vars();
    m_state = {};
    m_telling->forget();
    flex->load(vars);

    applyLetterSize();

    // Only this board's sounds load, before the first of them is heard.
    modAPI::SoundPlayer& sound = m_navigation.platform().sound;
    sound.PrepareSounds(play::BoardSoundPaths(m_navigation.platform().programFolder, vars));
    sound.onCanPlayChanged = [this](bool canPlay) { soundOutputChanged(canPlay); };
    m_toldNoSound = false;

    // The first move runs the cell-change rule like any other: the first letter is heard.
    m_voice.load(m_navigation.platform().programFolder, vars);
    m_loaded = true;
    m_firstMove = true;
    flex->setCurrentCell(1, 1);
    m_firstMove = false;

    m_state.wordsRemaining = vars.wordCount;
    m_state.startTicks = m_navigation.platform().clock.GetTickCount();
    // A name chosen for an earlier puzzle would save this one over it.
    m_navigation.platform().saveDialog.ForgetLastName();
    fitToGrid();
    flex->setFocus();
    m_noSoundAtOpening = !sound.CanPlay();
    return true;
}

void frmSearch::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // After the window's title and the cursor's cell, which its activation says.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_noSoundAtOpening) {
        m_noSoundAtOpening = false;
        QTimer::singleShot(0, this, [this] { soundOutputChanged(m_navigation.platform().sound.CanPlay()); });
    }
}

frmSearch::~frmSearch() {
    // A board that closed has let go already, and a later board may hold the callback by now.
    if (m_loaded && !m_leaving)
        m_navigation.platform().sound.onCanPlayChanged = nullptr;
}

// Without a sound output the letters are spoken in place of their sounds; the player is told once
// each time the output goes.
void frmSearch::soundOutputChanged(bool canPlay) {
    if (canPlay) {
        m_toldNoSound = false;
        return;
    }
    if (m_toldNoSound || m_leaving)
        return;
    m_toldNoSound = true;
    m_telling->tellNews(tr("No sound output: letters are spoken."));
}

void frmSearch::applyLetterSize() {
    const int percent =
        std::clamp<int>(m_navigation.vars().boardZoomPercent, play::kNormalZoom, play::kLargestZoom);
    QFont font = m_normalFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else
        font.setPixelSize(font.pixelSize() * percent / 100);
    flex->setLetterFont(font);
}

void frmSearch::setLetterSize(int percent) {
    const int before = m_navigation.vars().boardZoomPercent;
    m_navigation.vars().boardZoomPercent = static_cast<std::int16_t>(percent);
    applyLetterSize();
    fitToGrid();
    // The window may keep its size while the cells change theirs.
    flex->doItemsLayout();
    flex->scrollTo(flex->currentIndex());
    m_telling->tellNews(play::LetterSizeNews(before, percent));
}

void frmSearch::fitToGrid() {
    if (isMaximized() || isFullScreen())
        return;
    int width = flex->frameWidth() * 2;
    for (int c = 0; c < flex->columnCount(); ++c)
        width += flex->columnWidth(c);
    int height = flex->frameWidth() * 2 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    for (int r = 0; r < flex->rowCount(); ++r)
        height += flex->rowHeight(r);
    QSize size(width, height);

    const QScreen* screen = this->screen();
    if (!screen) {
        resize(size);
        return;
    }
    // The window's frame counts against the screen too; before the window is first shown its
    // frame is not known yet, so a title bar's worth is kept free.
    const QRect available = screen->availableGeometry();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && !isVisible())
        frame = QMargins(4, 32, 4, 4);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // A grid cut off one way takes a scroll bar the other way.
    const int scrollBar = flex->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flex);
    if (size.width() > room.width())
        size.rheight() += scrollBar;
    if (size.height() > room.height())
        size.rwidth() += scrollBar;
    size = size.expandedTo(QSize(Navigation::twips(3000), Navigation::twips(2000))).boundedTo(room);
    resize(size);

    // Grown past the screen's edge: moved back inside it.
    if (isVisible()) {
        QRect placed(pos(), size.grownBy(frame));
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
        move(placed.topLeft());
    }
}

void frmSearch::flex_RowColChange() {
    if (!m_loaded || flex->currentRow() < 0)
        return;
    // News of a mark or a miss is about the cell it was made on; shown on, it would be read again
    // whenever the board comes back.
    m_news->hide();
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
    m_voice.cellReached(m_navigation.platform(), cell->text(), flex->cellName(flex->cursor()), !m_firstMove);
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    // The board sees the keys before its grid does.
    if (watched == flex && event->type() == QEvent::KeyPress) {
        if (m_outputRunning)
            return true;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (flex_MoveKey(*key) || flex_HearingKey(*key))
            return true;
        if (key->key() == Qt::Key_Space && plain) {
            MarkCell();
            return true;
        }
        if (key->key() == Qt::Key_Backspace && plain) {
            TakeBackMark();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            ConfirmExit();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// Shift with an arrow reads along a row or a column, Shift with Home, Page Up, End or Page Down
// (7, 9, 1 and 3 on the keypad) along a diagonal.
std::optional<GridStep> LineStepFor(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Right:
        return GridStep{0, 1};
    case Qt::Key_Left:
        return GridStep{0, -1};
    case Qt::Key_Down:
        return GridStep{1, 0};
    case Qt::Key_Up:
        return GridStep{-1, 0};
    case Qt::Key_Home:
        return GridStep{-1, -1};
    case Qt::Key_PageUp:
        return GridStep{-1, 1};
    case Qt::Key_End:
        return GridStep{1, -1};
    case Qt::Key_PageDown:
        return GridStep{1, 1};
    default:
        return std::nullopt;
    }
}

// The diagonal moves: Ctrl+Shift with Home, Page Up, End or Page Down (up-left, up-right,
// down-left, down-right, as those keys sit round the arrows; Shift alone reads that way), or 7, 9,
// 1 and 3 on the keypad with Num Lock on. Not Alt: under a screen reader the Alt arrives after the
// key it was held for, and a lone Alt takes the focus to the menu bar.
std::optional<GridStep> DiagonalStepFor(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (key.key()) {
        case Qt::Key_Home:
            return GridStep{-1, -1};
        case Qt::Key_PageUp:
            return GridStep{-1, 1};
        case Qt::Key_End:
            return GridStep{1, -1};
        case Qt::Key_PageDown:
            return GridStep{1, 1};
        default:
            return std::nullopt;
        }
    }
    if (modifiers == Qt::NoModifier && (key.modifiers() & Qt::KeypadModifier)) {
        switch (key.key()) {
        case Qt::Key_7:
            return GridStep{-1, -1};
        case Qt::Key_9:
            return GridStep{-1, 1};
        case Qt::Key_1:
            return GridStep{1, -1};
        case Qt::Key_3:
            return GridStep{1, 1};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The letter or digit a key types, without Ctrl, Alt or Meta (those are the menu's).
QString TypedLetter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QList<uint> codePoints = key.text().toUcs4();
    if (codePoints.size() != 1 || !QChar::isLetterOrNumber(static_cast<char32_t>(codePoints.first())))
        return {};
    return key.text();
}

} // namespace

// The keys that let the player scan by ear: a line read, or a jump to a letter.
bool frmSearch::flex_HearingKey(const QKeyEvent& key) {
    if (const std::optional<GridStep> step = LineStepFor(key)) {
        const std::vector<play::HeardCell> heard = flex->readLine(*step);
        m_voice.lineRead(heard);
        m_telling->toldOnGrid(play::LineText(heard));
        return true;
    }
    const QString letter = TypedLetter(key);
    if (letter.isEmpty())
        return false;
    JumpToLetter(letter);
    return true;
}

// A diagonal move is heard like an arrow's: the cell reached; at the edge it says nothing.
bool frmSearch::flex_MoveKey(const QKeyEvent& key) {
    const std::optional<GridStep> step = DiagonalStepFor(key);
    if (!step)
        return false;
    const GridCell from = flex->cursor();
    const GridCell to{from.row + step->dr, from.col + step->dc};
    if (flex->holdsLetter(from) && flex->holdsLetter(to))
        flex->setCurrentCell(to.row, to.col);
    return true;
}

void frmSearch::TellStatus() {
    const modVars& vars = m_navigation.vars();
    const std::uint32_t elapsed =
        play::ElapsedMilliseconds(m_state.startTicks, m_navigation.platform().clock.GetTickCount());
    m_telling->tellOnGrid(play::StatusText(flex->cellName(flex->cursor()),
                                           vars.wordCount - m_state.wordsRemaining, vars.wordCount,
                                           vars.timeLimitMinutes, elapsed));
}

void frmSearch::RepeatLastTold() {
    m_telling->repeat();
}

void frmSearch::ReadNeighbours() {
    const GridCell cursor = flex->cursor();
    if (!flex->holdsLetter(cursor))
        return;
    const modVars& vars = m_navigation.vars();
    m_telling->tellOnGrid(play::NeighboursText(cursor, vars.puzzleRows, vars.puzzleCols,
                                               [this](GridCell cell) { return flex->heardCell(cell); }));
}

void frmSearch::GoToCell() {
    const modVars& vars = m_navigation.vars();
    const GridCell from = flex->cursor();
    const QString prompt = QStringLiteral("Which cell? Type its row and its column, for example 4, 10. Rows "
                                          "go from 1 to %1, columns from 1 to %2.")
                               .arg(vars.puzzleRows)
                               .arg(vars.puzzleCols);
    QString asked = prompt;
    // Escape leaves the cursor where it was; an answer that is no cell asks again, its reason first.
    for (;;) {
        const std::optional<QString> answer = m_navigation.platform().dialogs.InputBoxOrCancel(
            asked, QStringLiteral("Go To Cell"), QStringLiteral("%1, %2").arg(from.row).arg(from.col));
        if (!answer)
            return;
        const play::CellAnswer cell = play::ReadCellAnswer(*answer, vars.puzzleRows, vars.puzzleCols);
        if (cell.cell) {
            if (*cell.cell == from) {
                m_telling->tellOnGrid(flex->cellName(from));
                return;
            }
            flex->setCurrentCell(cell.cell->row, cell.cell->col);
            // The box has just closed, and a screen reader may pass over a move made before the
            // board is the active window again: once it is, the cell reached is told (a screen
            // reader that has just said it lets the same focus pass).
            QElapsedTimer waited;
            waited.start();
            while (!isActiveWindow() && waited.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QtScreenReader::announceCurrentEntry(flex);
            return;
        }
        asked = cell.problem + QLatin1Char(' ') + prompt;
    }
}

void frmSearch::TakeBackMark() {
    if (!play::TakeBackMark(m_state)) {
        m_telling->tellNews(QStringLiteral("No mark to take back"));
        return;
    }
    m_telling->showMark(std::nullopt);
    m_telling->tellNews(QStringLiteral("Mark taken back"));
}

void frmSearch::JumpToLetter(const QString& letter) {
    const GridCell from = flex->cursor();
    if (!flex->holdsLetter(from))
        return;
    const std::optional<GridCell> to = play::NextCellHolding(m_navigation.vars(), from, letter);
    if (!to) {
        m_telling->tellOnGrid(play::NoCellHoldingText(letter));
        return;
    }
    if (*to != from) {
        flex->setCurrentCell(to->row, to->col);
        return;
    }
    // The only cell holding the letter is the cursor's: the cursor does not move, so the cell is
    // told and sounded here.
    flex->tell(flex->cellName(from));
    flex_RowColChange();
}

void frmSearch::MarkCell() {
    auto& platform = m_navigation.platform();
    const play::MarkResult result =
        play::MarkCell(m_state, m_navigation.vars(), flex->cursor(), platform.clock.GetTickCount());
    play::MarkPresenter(platform, *m_telling).present(result);
}

bool frmSearch::AskExit() {
    return m_navigation.platform().dialogs.AskYesNo(QStringLiteral("Really exit this word search?"),
                                                    QStringLiteral("Confirmation"));
}

// Escape, Exit Puzzle and the window frame all leave the board one way: by closing it, which asks.
void frmSearch::ConfirmExit() {
    close();
}

void frmSearch::closeEvent(QCloseEvent* event) {
    if (m_outputRunning) {
        event->ignore();
        return;
    }
    if (!m_leaving) {
        if (!AskExit()) {
            event->ignore();
            return; // the game goes on, a pending mark included
        }
        m_leaving = true;
        m_navigation.showChoose();
    }
    // The board's sound stream goes with it.
    m_navigation.platform().sound.onCanPlayChanged = nullptr;
    m_navigation.platform().sound.ReleaseSounds();
    QMainWindow::closeEvent(event);
}

void frmSearch::ShowWordsToFind() {
    if (m_state.wordsRemaining == 0) {
        m_navigation.platform().dialogs.Message(QStringLiteral("You've found all the words!"));
        return;
    }
    m_navigation.showList(QStringLiteral("Word List - Words Remaining"),
                          play::WordsToFindEntries(m_state, m_navigation.vars()), 0,
                          play::WordsToFindSpoken(m_state, m_navigation.vars()));
    // The list brings the board back when it is dismissed, without the news of before.
    m_news->hide();
    hide();
}

void frmSearch::ShowTimeRemaining() {
    auto& platform = m_navigation.platform();
    const std::uint32_t elapsed =
        play::ElapsedMilliseconds(m_state.startTicks, platform.clock.GetTickCount());
    const QString remaining = play::TimeRemainingText(m_navigation.vars().timeLimitMinutes, elapsed);
    platform.dialogs.Message(remaining);
    m_telling->messageShown(remaining);
}

int frmSearch::ChooseFontSize() {
    const QString chosen = m_navigation.chooseFromList(
        QStringLiteral("Select Font Size for Printing"),
        {QStringLiteral("8 point"), QStringLiteral("10 point"), QStringLiteral("12 point"),
         QStringLiteral("14 point"), QStringLiteral("16 point"), QStringLiteral("18 point")},
        2);
    if (chosen.isEmpty())
        return 12;
    return static_cast<int>(LeadingNumber(chosen));
}

namespace {

output::BoardHooks HooksFor(frmSearch* board) {
    return {[board] { return board->ChooseFontSize(); }, [] { QCoreApplication::processEvents(); }};
}

} // namespace

template <typename Job> void frmSearch::runOutput(Job job) {
    m_outputRunning = true;
    const QString news = job();
    m_outputRunning = false;
    flex->setFocus();
    if (!news.isEmpty())
        m_telling->tellNews(news);
}

void frmSearch::mnuSavePuzzle_Click() {
    runOutput([this] { return output::SavePuzzle(m_navigation.vars(), m_navigation.platform()); });
}

void frmSearch::mnuPrintPuzzle_Click() {
    runOutput(
        [this] { return output::PrintPuzzle(m_navigation.vars(), m_navigation.platform(), HooksFor(this)); });
}

void frmSearch::mnuBraillePuzzle_Click() {
    runOutput([this] {
        return output::BraillePuzzle(m_navigation.vars(), m_navigation.platform(), HooksFor(this));
    });
}

void frmSearch::mnuSaveBrailleFile_Click() {
    runOutput([this] {
        return output::SaveBrailleFile(m_navigation.vars(), m_navigation.platform(), HooksFor(this));
    });
}
