// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;
class QWidget;

// What the screen reader is told beyond what the widgets tell it themselves. Each of its other
// mechanisms has a file of its own: QtFocusWatcher (the entry said on focus), QtLineEditAccessible
// (a text box read whole), QtHeldBackNotices, QtMenuAlt (a menu kept open through its Alt),
// QtSpokenList and QtNewsLine.
namespace QtScreenReader {

// From now on, a list or grid that gets the keyboard focus also says its current entry, so the
// player hears where they are when a window opens or comes back after a message, and a text box
// is read with its whole text.
void install();

// Tells the screen reader that the current entry of this list or grid has the focus (when the
// view has it).
void announceCurrentEntry(QWidget* view);

// Sends a notice of the game's own to the screen reader, and shows it to the observer if one is
// set. Without a screen reader the accessibility layer drops every notice, so a window test
// watches them here.
void notify(QAccessibleEvent* event);
using NoticeObserver = std::function<void(QAccessibleEvent* event)>;
void setNoticeObserver(NoticeObserver observer);

// Whether anyone hears the notices: making them is not free on a board of many cells.
bool listened();

} // namespace QtScreenReader
