// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace QtScreenReader {

// With a screen reader on, each key reaches the game only once the screen reader has looked at
// it, while a menu's shortcut acts at once. So Alt+P opens the menu before the Alt pressed for it
// arrives, and the menu takes that Alt for a new one, which closes it. This menu passes an Alt
// press on only after the Alt held as it opened has been let go.
void keepOpenThroughItsAlt(QMenu* menu);

} // namespace QtScreenReader
