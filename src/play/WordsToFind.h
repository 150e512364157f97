// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/BoardState.h"
#include "shell/modVars.h"

#include <QString>
#include <QStringList>

namespace play {

// The entries of the words-to-find list: the words not yet found, in list order, masked when the
// words are hidden.
QStringList WordsToFindEntries(const BoardState& state, const modVars& vars);

// What a screen reader says for each of those entries: a hidden word's length before its mask
// ("7 letters, x x x x x x x"), so that the player need not count the x's; a shown word as it is.
QStringList WordsToFindSpoken(const BoardState& state, const modVars& vars);

} // namespace play
