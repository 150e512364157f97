// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board opened on the puzzle in the game's variables, as the options dialog opens it once the
// puzzle is made: the main menu hidden, the board shown.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "play/frmSearch.h"

// The board, or null when it did not open.
inline frmSearch* OpenBoard(WindowChain& chain) {
    chain.choose()->hide();
    chain.showSearch();
    return chain.search();
}
