// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hint for a player who is stuck: where one of the words still to find starts.

#include "play/BoardState.h"
#include "shell/GridLine.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>

#include <optional>

namespace play {

// The first letter's cell of one word still to find, chosen at random through one draw, and counted
// as a hint; none (and nothing counted) when every word is found.
std::optional<GridCell> GiveHint(BoardState& state, const modVars& vars, modAPI::RandomSource& random);

// "A word starts at row 5, column 9"; with no word left, that all are found.
QString HintText(std::optional<GridCell> start);

} // namespace play
