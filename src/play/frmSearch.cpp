// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmSearch.h"

#include "output/PuzzleOutput.h"
#include "platform/QtMenuAlt.h"
#include "platform/QtNewsLine.h"
#include "platform/QtScreenReader.h"
#include "play/BoardKeys.h"
#include "play/BoardReports.h"
#include "play/BoardZoom.h"
#include "play/Hints.h"
#include "play/LetterGrid.h"
#include "play/LineReading.h"
#include "play/MarkLines.h"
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
    flex->setAccessibleName(tr("Puzzle"));
    flex->setAccessibleDescription(tr("Arrow keys move over the letters; spacebar marks the first "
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
    m_telling = std::make_unique<BoardTelling>(*flex, *m_news, m_navigation.platform().announcer);

    mnuPuzzle = menuBar()->addMenu(tr("&Puzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    QtScreenReader::keepOpenThroughItsAlt(mnuPuzzle);
    // The player's choices for playing by ear, each shown with its state.
    if (KeptValues* kept = m_navigation.settings())
        m_choices = play::StoredPlayChoices(
            [kept](const QString& group, const QString& key) { return kept->value(group, key); });
    // The menu's items and their keys come from the board's table of commands; the choices stand
    // last before Exit Puzzle.
    for (const play::BoardCommandRow& row : play::BoardCommands()) {
        if (!row.menuName)
            continue;
        if (row.command == play::BoardCommand::ExitPuzzle) {
            addChoice("mnuBriefFinds", tr("Brief Fin&ds"), &play::PlayChoices::briefFinds);
            addChoice("mnuBriefMoves", tr("Brief M&oves"), &play::PlayChoices::briefMoves);
            addChoice("mnuLineJumps", tr("&Jumps Along the Mark"), &play::PlayChoices::lineJumps);
            addChoice("mnuStopClock", tr("Stop the &Clock at the Last Word"), &play::PlayChoices::stopClock);
        }
        QAction* item = mnuPuzzle->addAction(tr(row.caption));
        item->setObjectName(QString::fromLatin1(row.menuName));
        if (row.menuShortcut) {
            QList<QKeySequence> shortcuts;
            for (const play::KeyChord& chord : row.keys)
                shortcuts << QKeySequence(chord.key | chord.modifiers.toInt());
            item->setShortcuts(shortcuts);
        }
        connect(item, &QAction::triggered, this, [this, command = row.command] { runCommand(command); });
    }
    connect(flex, &QTableWidget::currentCellChanged, this, &frmSearch::flex_RowColChange);
    // Once the event that closed the menu is done with.
    connect(mnuPuzzle, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, &frmSearch::returnFromMenu); });
}

// Each command of the board's table. While an output command runs, the board waits for it: a
// second job or leaving the board would pull the puzzle from under the one running.
void frmSearch::runCommand(play::BoardCommand command) {
    if (m_outputRunning)
        return;
    using play::BoardCommand;
    switch (command) {
    case BoardCommand::WordsToFind:
        return ShowWordsToFind();
    case BoardCommand::TimeRemaining:
        return ShowTimeRemaining();
    case BoardCommand::SavePuzzle:
        return mnuSavePuzzle_Click();
    case BoardCommand::PrintPuzzle:
        return mnuPrintPuzzle_Click();
    case BoardCommand::BraillePuzzle:
        return mnuBraillePuzzle_Click();
    case BoardCommand::SaveBrailleFile:
        return mnuSaveBrailleFile_Click();
    case BoardCommand::LargerLetters:
        return setLetterSize(play::LargerZoom(m_navigation.vars().boardZoomPercent));
    case BoardCommand::SmallerLetters:
        return setLetterSize(play::SmallerZoom(m_navigation.vars().boardZoomPercent));
    case BoardCommand::NormalSize:
        return setLetterSize(play::kNormalZoom);
    case BoardCommand::WhereAmI:
        return TellStatus();
    case BoardCommand::Repeat:
        return RepeatLastTold();
    case BoardCommand::Neighbours:
        return ReadNeighbours();
    case BoardCommand::GoToCell:
        return GoToCell();
    case BoardCommand::Hint:
        return GiveHint();
    case BoardCommand::ExitPuzzle:
        return ConfirmExit();
    case BoardCommand::Mark:
        return MarkCell();
    case BoardCommand::TakeBackMark:
        return TakeBackMark();
    }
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
    flex->setBriefMoves(m_choices.briefMoves);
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
    m_navigation.platform().announcer.windowOpening(
        (vars.wordCount == 1 ? tr("%1 by %2, 1 word") : tr("%1 by %2, %n words", nullptr, vars.wordCount))
            .arg(vars.puzzleRows)
            .arg(vars.puzzleCols));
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
    m_voice.cellReached(m_navigation.platform(), cell->text(), flex->spokenName(flex->cursor()),
                        !m_firstMove && !m_moveToldOnReturn);
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    // The board sees the keys before its grid does.
    if (watched == flex && event->type() == QEvent::KeyPress) {
        if (m_outputRunning)
            return true;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (flex_MoveKey(*key) || flex_HearingKey(*key))
            return true;
        if (const auto command = play::BoardKeyCommand(key->key(), key->modifiers())) {
            runCommand(*command);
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
        m_telling->tellOnGrid(play::LineText(heard), m_voice.lineRuns(heard));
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
        play::ClockMilliseconds(m_state.startTicks, m_navigation.platform().clock.GetTickCount(),
                                m_state.finishTicks, m_choices.stopClock);
    const bool stopped = m_choices.stopClock && m_state.finishTicks;
    m_telling->tellOnGrid(play::StatusText(
        flex->cellName(flex->cursor()), vars.wordCount - m_state.wordsRemaining, vars.wordCount,
        vars.timeLimitMinutes, elapsed, m_state.hintsGiven, stopped ? std::optional(elapsed) : std::nullopt));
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
    const QString prompt = tr("Which cell? Type its row and its column, for example 4, 10. Rows "
                              "go from 1 to %1, columns from 1 to %2.")
                               .arg(vars.puzzleRows)
                               .arg(vars.puzzleCols);
    QString asked = prompt;
    // Escape leaves the cursor where it was; an answer that is no cell asks again, its reason first.
    for (;;) {
        const std::optional<QString> answer = m_navigation.platform().dialogs.InputBoxOrCancel(
            asked, tr("Go To Cell"), QStringLiteral("%1, %2").arg(from.row).arg(from.col));
        if (!answer)
            return;
        const play::CellAnswer cell = play::ReadCellAnswer(*answer, vars.puzzleRows, vars.puzzleCols);
        if (cell.cell) {
            if (*cell.cell == from) {
                m_telling->tellOnGrid(flex->cellName(from));
                return;
            }
            // The board's return says the cell reached: the move itself says nothing.
            m_moveToldOnReturn = true;
            flex->setCurrentCell(cell.cell->row, cell.cell->col);
            m_moveToldOnReturn = false;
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
        m_telling->tellNews(tr("No mark to take back"));
        return;
    }
    m_telling->showMark(std::nullopt);
    m_telling->tellNews(tr("Mark taken back"));
}

void frmSearch::JumpToLetter(const QString& letter) {
    const GridCell from = flex->cursor();
    if (!flex->holdsLetter(from))
        return;
    // With a first mark waiting, the player looks for the word's other end on the mark's lines.
    const bool alongMark = m_choices.lineJumps && m_state.firstMarkSet;
    const GridCell mark{m_state.firstRow, m_state.firstCol};
    const std::optional<GridCell> to = alongMark
                                           ? play::NextOnMarkLines(m_navigation.vars(), mark, from, letter)
                                           : play::NextCellHolding(m_navigation.vars(), from, letter);
    if (!to) {
        m_telling->tellOnGrid(alongMark ? play::NoCellOnMarkLinesText(letter)
                                        : play::NoCellHoldingText(letter));
        return;
    }
    if (*to != from) {
        flex->setCurrentCell(to->row, to->col);
        return;
    }
    // The only cell holding the letter is the cursor's: the cursor does not move, so the cell is
    // told and sounded here.
    flex->showNews(flex->cellName(from));
    flex_RowColChange();
}

void frmSearch::MarkCell() {
    auto& platform = m_navigation.platform();
    const play::MarkResult result =
        play::MarkCell(m_state, m_navigation.vars(), flex->cursor(), platform.clock.GetTickCount());
    play::MarkPresenter(platform, *m_telling, m_choices.briefFinds).present(result);
}

bool frmSearch::AskExit() {
    return m_navigation.platform().dialogs.AskYesNo(tr("Really exit this word search?"), tr("Confirmation"));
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
        m_navigation.platform().dialogs.Message(
            QCoreApplication::translate("Board", "You've found all the words!"));
        return;
    }
    m_navigation.showList(tr("Word List - Words Remaining"),
                          play::WordsToFindEntries(m_state, m_navigation.vars()), 0,
                          play::WordsToFindSpoken(m_state, m_navigation.vars()));
    // The list brings the board back when it is dismissed, without the news of before.
    m_news->hide();
    hide();
}

void frmSearch::ShowTimeRemaining() {
    auto& platform = m_navigation.platform();
    const std::uint32_t elapsed = play::ClockMilliseconds(m_state.startTicks, platform.clock.GetTickCount(),
                                                          m_state.finishTicks, m_choices.stopClock);
    const QString remaining = play::TimeRemainingText(m_navigation.vars().timeLimitMinutes, elapsed);
    platform.dialogs.Message(remaining);
    m_telling->messageShown(remaining);
}

int frmSearch::ChooseFontSize() {
    const QString chosen = m_navigation.chooseFromList(
        tr("Select Font Size for Printing"),
        {tr("8 point"), tr("10 point"), tr("12 point"), tr("14 point"), tr("16 point"), tr("18 point")}, 2);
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

void frmSearch::GiveHint() {
    m_telling->tellOnGrid(
        play::HintText(play::GiveHint(m_state, m_navigation.vars(), m_navigation.platform().random)));
}

// A choice of the Puzzle menu: checked when on and named with its state, kept in the settings as it
// changes.
QAction* frmSearch::addChoice(const char* name, const QString& caption, bool play::PlayChoices::*choice) {
    QAction* item = mnuPuzzle->addAction(play::ChoiceCaption(caption, m_choices.*choice));
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(m_choices.*choice);
    connect(item, &QAction::toggled, this, [this, item, caption, choice](bool on) {
        m_choices.*choice = on;
        item->setText(play::ChoiceCaption(caption, on));
        flex->setBriefMoves(m_choices.briefMoves);
        if (KeptValues* kept = m_navigation.settings()) {
            for (const play::KeptChoice& choice : play::KeptPlayChoices(m_choices))
                kept->keep(choice.group, choice.key, choice.value);
        }
    });
    return item;
}
