// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace QtScreenReader {

// From now on, a one-line text box tells the screen reader its whole text as one run.
void installLineEditAccessible();

} // namespace QtScreenReader
