#pragma once

// Marking a word on the board with two presses of the spacebar, and checking the letters between
// the marks against the words still to find.

#include "play/BoardState.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>

#include <cstdint>

namespace play {

// What a press of the spacebar came to, for the player to be told beside the sounds and messages.
enum class MarkOutcome {
    FirstMark, // the cell waits for its second mark
    NoLetters, // the second mark on the first: its message was shown
    NotInLine, // the marks on no row, column or diagonal: its message was shown
    Found,     // one word or more found, each told by its message
    Miss,      // a valid selection that is no word still to find: the buzzer
    Complete,  // a valid selection after every word was found: nothing happens
};

// Takes the cell (row, col) as the first mark, or as the second one, which reads and checks the
// selection.
MarkOutcome MarkCell(BoardState& state, const modVars& vars, Platform& platform, std::int16_t row,
                     std::int16_t col);

// Records every word still to find that reads as letters, forwards or backwards, and tells the
// player the outcome; ends the puzzle with a cheer when no word is left.
MarkOutcome CheckSelection(BoardState& state, const modVars& vars, Platform& platform,
                           const QString& letters);

void SwapValues(std::int16_t& a, std::int16_t& b);

} // namespace play
