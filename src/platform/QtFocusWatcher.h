// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace QtScreenReader {

// From now on, a list or grid that gets the keyboard focus also says its current entry, and the
// control in a window just made active says again that it has the focus. Installed once.
void installFocusWatcher();

} // namespace QtScreenReader
