// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's own boxes as Qt shows them, for the save and print dialogs' questions, and the screen
// reader's side of what those dialogs tell.

#include "platform/QtDialogs.h"
#include "shell/modAPI.h"

inline QtDialogs& QtBoxes() {
    static QtDialogs boxes;
    return boxes;
}

inline modAPI::ScreenReaderAnnouncer& ScreenReaderOnly() {
    static modAPI::ScreenReaderAnnouncer announcer;
    return announcer;
}
