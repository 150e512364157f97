// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The short forms a player who listens can choose: a move that says only what changed, a find told
// in a line of news, the last find with the time it took.

#include "shell/GridLine.h"

#include <QString>

#include <cstdint>

namespace play {

// What a letter cell is called after a move from `from`: an arrow's step names only the row or the
// column that changed ("t, column 12", "t, row 4"); any other move (a diagonal, a jump) both. Then
// ", found" and ", marked" as the full name has them.
QString BriefCellName(const QString& letter, GridCell from, GridCell to, bool found, bool marked);

// The full name: "t, row 4, column 12", then ", found" and ", marked".
QString FullCellName(const QString& letter, GridCell cell, bool found, bool marked);

// A find in brief: "elephant found, 14 left".
QString BriefFoundText(const QString& word, int wordsRemaining);

// The last find in brief: "All 15 words found in 4 minutes 12 seconds".
QString BriefAllFoundText(int wordCount, std::uint32_t elapsed);

// A time as it is said: "4 minutes 12 seconds", "1 minute", "42 seconds", "0 seconds".
QString DurationText(std::uint32_t milliseconds);

} // namespace play
