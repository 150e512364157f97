// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's output commands: saving the puzzle as text, printing it and laying it out for
// braille. The board's menu handlers call these; everything they show or print goes through the
// platform, so they run the same on a real printer and on a test's fake one.

#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>

#include <functional>

namespace output {

// What the print job needs from the board window besides the platform.
struct BoardHooks {
    // Lets the player pick the body font size (8 to 18 points) from the list window, modally; the
    // proposed 12 when the list is closed without a choice.
    std::function<int()> chooseFontSize;
    // Lets the user interface handle pending events during a long search.
    std::function<void()> processEvents;
};

// Each command gives what the player is told once it has worked ("Saved zoo.txt in ..."), or the
// empty text when it was cancelled or failed (a failure has its own message).

// "&Save Puzzle": the save dialog, the one-or-two-files question, and the files.
QString SavePuzzle(const modVars& vars, Platform& platform);

// "&Print Puzzle": the print job in print mode.
QString PrintPuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks);

// "&Braille Puzzle": asks for the braille page model, then runs the print job in braille mode.
QString BraillePuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks);

// "Save Braille &File...": the braille command's questions, then a save dialog for a .brf file
// with the same layout.
QString SaveBrailleFile(modVars& vars, Platform& platform, const BoardHooks& hooks);

} // namespace output
