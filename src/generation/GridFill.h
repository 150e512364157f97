// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Grid completion: gives every empty cell of the puzzle a random letter of the words' scripts, in
// their case, most of them letters the words use, so the words do not stand out.

#include "shell/modAPI.h"
#include "shell/modVars.h"

namespace generation {

// Fills every empty cell of rows 1 to puzzleRows and columns 1 to puzzleCols; other cells stay as they are.
void FillGrid(modVars& vars, modAPI::RandomSource& random);

} // namespace generation
