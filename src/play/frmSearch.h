// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/BoardKeys.h"
#include "play/BoardState.h"
#include "play/BoardTelling.h"
#include "play/BoardVoice.h"
#include "play/PlayChoices.h"

#include <QFont>
#include <QMainWindow>

#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class LetterGrid;
class Navigation;
namespace QtScreenReader {
class NewsLine;
}

// The puzzle board: the window round the letter grid, its keys (the spoken cursor, marking words
// with the spacebar, the keys that read the grid), its Puzzle menu and its clock.
class frmSearch : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSearch(Navigation& navigation);
    ~frmSearch() override;

    // The loading steps: fills the grid, puts the cursor on the first letter and starts the clock.
    bool Form_Load();

    // Lets the player pick the printing body size in the list window, modally; the size in points.
    int ChooseFontSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void runCommand(play::BoardCommand command);
    void flex_RowColChange();
    bool flex_HearingKey(const QKeyEvent& key);
    void JumpToLetter(const QString& letter);
    bool flex_MoveKey(const QKeyEvent& key);
    void TellStatus();
    void RepeatLastTold();
    void ReadNeighbours();
    void GoToCell();
    void GiveHint();
    QAction* addChoice(const char* name, const QString& caption, bool play::PlayChoices::*choice);
    void TakeBackMark();
    void MarkCell();
    void ConfirmExit();
    bool AskExit();
    void ShowWordsToFind();
    void ShowTimeRemaining();
    void mnuSavePuzzle_Click();
    void mnuPrintPuzzle_Click();
    void mnuBraillePuzzle_Click();
    void mnuSaveBrailleFile_Click();
    void fitToGrid();
    void applyLetterSize();
    void setLetterSize(int percent);
    void returnFromMenu();
    void soundOutputChanged(bool canPlay);
    template <typename Job> void runOutput(Job job);

    Navigation& m_navigation;
    play::BoardState m_state;
    bool m_loaded = false;  // cursor changes run the cell-change rule only once the grid is built
    bool m_leaving = false; // the exit was confirmed
    // An output command is running; it lets events through while it searches for the solution.
    bool m_outputRunning = false;

    QFont m_normalFont; // the letters at the normal size

    LetterGrid* flex;
    QtScreenReader::NewsLine* m_news;        // tells a mark and a miss, which only sound otherwise
    BoardVoice m_voice;                      // the board's part of the game's own speech
    bool m_firstMove = false;                // the cursor's first cell, which the window's opening says
    bool m_moveToldOnReturn = false;         // a move the board's return says (Go To Cell)
    bool m_toldNoSound = false;              // the player knows the letters are spoken, not played
    bool m_noSoundAtOpening = false;         // to be told once the window's opening has been said
    std::unique_ptr<BoardTelling> m_telling; // the news line, what is told on the grid, the last told
    QMenu* mnuPuzzle;
    play::PlayChoices m_choices; // the player's choices, kept in the settings
};
