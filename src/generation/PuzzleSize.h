// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modVars.h"

namespace generation {

// Whether the loaded list may go into a grid of puzzleRows x puzzleCols: 1.6 times its letters
// (rounded, halves to even) fit into the cells, and its longest word plus 3 fits both ways, whichever
// directions are ticked. Lengths count whole characters.
bool PassesSizeTest(const modVars& vars);

} // namespace generation
