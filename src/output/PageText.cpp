// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PageText.h"

#include "text/NumberEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace output {

// Turns a page measurement into an int, with NaN giving 0.
int Nearest(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    // Clamped before the cast, since converting an out-of-range double to int is undefined
    // behaviour.
    return static_cast<int>(
        std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace output
