// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marking a word on the board with two presses of the spacebar, and checking the letters between
// the marks against the words still to find. The rules only record and answer: what the player
// hears and sees of a mark is the board's presenter's (MarkPresenter).

#include "play/BoardState.h"
#include "shell/GridLine.h"
#include "shell/modVars.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace play {

// What a press of the spacebar came to.
enum class MarkOutcome {
    FirstMark, // the cell waits for its second mark
    NoLetters, // the second mark on the first
    NotInLine, // the marks on no row, column or diagonal
    Found,     // one word or more found
    Miss,      // a valid selection that is no word still to find
    Complete,  // a valid selection after every word was found: nothing happens
};

// The result of one mark, all that is needed to tell the player of it.
struct MarkResult {
    GridCell cell; // the cell the spacebar was pressed on
    MarkOutcome outcome = MarkOutcome::FirstMark;
    QStringList wordsFound;           // each word this selection found, in list order
    std::vector<GridCell> foundCells; // on a find, the cells from one mark to the other
    bool lastWord = false;            // the find left no word to find
    bool inTime = true;               // with lastWord: the time limit had not passed
    std::int32_t wordsRemaining = 0;  // on a find, the words still to find
    std::int32_t wordCount = 0;       // with lastWord: the words of the puzzle
    std::uint32_t elapsed = 0;        // with lastWord: the milliseconds the puzzle took
};

// Takes the cell as the first mark, or as the second one, which reads and checks the selection;
// nowTicks is the clock's tick count as the key was pressed.
MarkResult MarkCell(BoardState& state, const modVars& vars, GridCell cell, std::uint32_t nowTicks);

// Takes back a pending first mark: false when there was none.
bool TakeBackMark(BoardState& state);

// Records every word still to find that reads as letters, forwards or backwards.
MarkResult CheckSelection(BoardState& state, const modVars& vars, const QString& letters,
                          std::uint32_t nowTicks);

} // namespace play
