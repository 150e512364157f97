// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player at the keyboard: keys go to whatever has the focus, as they do when someone types,
// and what the player can see is the set of windows on the screen.

#include "shell/modVars.h"
#include "support/GridCell.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// The control that has the keyboard focus. A window just shown gets it once the system has made
// the window the active one, so the player waits a moment for that, as anyone would.
inline QWidget* KeyboardFocus() {
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
        return nullptr;
    return QApplication::focusWidget();
}

// A key typed into the control that has the keyboard focus; false when nothing has it.
inline bool PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyboardFocus();
    if (!target)
        return false;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    return true;
}

// Text typed character by character into the control that has the focus.
inline bool TypeText(const QString& text) {
    QWidget* target = KeyboardFocus();
    if (!target)
        return false;
    QTest::keyClicks(target, text);
    return true;
}

// Every window of the program on the screen, whatever kind it is.
inline QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible())
            shown << window;
    }
    return shown;
}

// Windows that closed are gone once their deferred deletion has run, as in the event loop.
inline void SettleWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A key the player types in a test: it must land on a control. Windows it closed are gone after,
// and what it set going (a layout, a repaint) has run, as between two keys typed by hand.
inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_TRUE(PressKey(key, modifiers)) << "nothing has the keyboard focus";
    SettleWindows();
    QCoreApplication::processEvents();
}

// The access key a caption marks with "&", or 0 when it has none.
inline int AccessKeyOf(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? 0 : key[0].key();
}

// Where a word lies in the grid: the cells of its first and its last letter.
struct WordInGrid {
    GridCell first;
    GridCell last;
};

// Looks for a word along the lines the puzzle's options allow, in either reading order, the way a
// sighted player would before marking it.
inline std::optional<WordInGrid> FindInGrid(const modVars& vars, const QString& word) {
    const int length = static_cast<int>(word.size());
    if (length == 0)
        return std::nullopt;
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            for (const Direction direction : kDirections) {
                if (!DirectionAllowed(vars, direction))
                    continue;
                for (const GridStep step : {StepOf(direction), StepOf(direction).reversed()}) {
                    const LineOfCells line({r, c}, step, length);
                    const GridCell last = line.last();
                    if (last.row < 1 || last.row > vars.puzzleRows || last.col < 1 ||
                        last.col > vars.puzzleCols)
                        continue;
                    bool matches = true;
                    for (int k = 0; k < length && matches; ++k)
                        matches = vars.grid[line[k].row][line[k].col] == word.mid(k, 1);
                    if (matches)
                        return WordInGrid{line.first(), last};
                }
            }
        }
    }
    return std::nullopt;
}

// The arrow keys that take the cursor from one cell to another: rows first, then columns.
inline QList<Qt::Key> ArrowsBetween(GridCell from, GridCell to) {
    QList<Qt::Key> keys;
    for (int r = from.row; r < to.row; ++r)
        keys << Qt::Key_Down;
    for (int r = from.row; r > to.row; --r)
        keys << Qt::Key_Up;
    for (int c = from.col; c < to.col; ++c)
        keys << Qt::Key_Right;
    for (int c = from.col; c > to.col; --c)
        keys << Qt::Key_Left;
    return keys;
}

// Acts in the next modal window once the system has made it the active one, for windows that
// run their own event loop (exec) while the code that opened them waits. A modal window that is up
// but never takes the keyboard would block that loop for good: once the deadline has passed it is
// closed and the test fails. Nothing coming up at all is no failure here (a test may expect that);
// times() tells.
class WhenModalOpens {
public:
    explicit WhenModalOpens(std::function<void(QWidget*)> act, int deadlineMs = 10000) {
        m_clock.start();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, deadlineMs, act = std::move(act)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && QApplication::activeWindow() == modal) {
                m_timer.stop();
                ++m_times;
                act(modal);
                return;
            }
            if (m_clock.elapsed() < deadlineMs)
                return;
            m_timer.stop();
            if (!modal)
                return;
            ADD_FAILURE() << "the modal window " << modal->objectName().toStdString()
                          << " never became the active window";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        m_timer.start();
    }
    ~WhenModalOpens() { m_timer.stop(); }
    WhenModalOpens(const WhenModalOpens&) = delete;
    WhenModalOpens& operator=(const WhenModalOpens&) = delete;

    int times() const { return m_times; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_times = 0;
};
