// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of the board's large print, in percent of the normal letter size.

#include <QString>

namespace play {

inline constexpr int kNormalZoom = 100;
inline constexpr int kLargestZoom = 400;

// The next step up from percent; the largest step stays where it is.
int LargerZoom(int percent);
// The next step down from percent; the normal size stays where it is.
int SmallerZoom(int percent);

// What the player is told after a size key took the letters from before to after percent: the new
// size, or that they are already at their largest or normal size.
QString LetterSizeNews(int before, int after);

} // namespace play
