// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The braille page model: how many lines a braille page holds and how many cells a line holds,
// as the player gives them, and whether the grid fits on such a line.

#include "shell/modVars.h"

#include <QString>

#include <cstdint>

namespace output {

inline constexpr int kDefaultBrailleLines = 23;
inline constexpr int kDefaultBrailleLength = 35;

// The answer to a braille input box rounded to a whole number (halves to the even neighbour); an
// answer below 1, beyond the program's 16-bit range or not a number at all gives the fallback.
std::int16_t BrailleSetting(const QString& answer, int fallback);

// Whether every grid row fits on one braille line.
bool FitsBrailleLine(const modVars& vars);

} // namespace output
