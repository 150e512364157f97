// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modVars.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace play {

// The game in progress on one open board, cleared when the board opens and gone when it closes.
struct BoardState {
    std::array<bool, kMaxWords + 1> foundFlags{}; // foundFlags[i]: words[i] has been found
    std::int32_t wordsRemaining = 0;
    std::uint32_t startTicks = 0; // the tick count when the board finished loading
    bool firstMarkSet = false;
    std::int16_t firstRow = 0;
    std::int16_t firstCol = 0;
    std::int16_t secondRow = 0;
    std::int16_t secondCol = 0;
    bool skipNextSound = false;
    std::int32_t hintsGiven = 0;
    // The tick count as the last word was found: the clock stops there when the player chose so.
    std::optional<std::uint32_t> finishTicks;
};

// The sound of a letter cell: the file named after the cell's text, beside the program.
QString LetterSoundPath(const QString& programFolder, const QString& cellText);
// The board's cue sounds: a first mark, a miss, the last word found in time and after it.
enum class Cue { Mark, Wrong, Cheer, LateCheer };
inline constexpr Cue kCues[] = {Cue::Mark, Cue::Wrong, Cue::Cheer, Cue::LateCheer};
// The one name of each: its sound file's ("mark.wav").
QString CueFileName(Cue cue);
// A cue's sound beside the program.
QString CueSoundPath(const QString& programFolder, Cue cue);
// Every sound a board of this grid can play: each letter's once, then the cues.
QStringList BoardSoundPaths(const QString& programFolder, const modVars& vars);

} // namespace play
