#pragma once

// Marking a word on the board with two presses of the spacebar, and checking the letters between
// the marks against the words still to find.

#include "play/BoardState.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>

#include <cstdint>

namespace play {

// Takes the cell (row, col) as the first mark, or as the second one, which reads and checks the
// selection.
void MarkCell(BoardState& state, const modVars& vars, Platform& platform, std::int16_t row, std::int16_t col);

// Records every word still to find that reads as letters, forwards or backwards, and tells the
// player the outcome; ends the puzzle with a cheer when no word is left.
void CheckSelection(BoardState& state, const modVars& vars, Platform& platform, const QString& letters);

void SwapValues(std::int16_t& a, std::int16_t& b);

} // namespace play
