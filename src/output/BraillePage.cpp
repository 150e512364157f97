// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BraillePage.h"

#include "text/NumberEntry.h"

#include <limits>

namespace output {

std::int16_t BrailleSetting(const QString& answer, int fallback) {
    // The upper bound, 32767, lets an accepted answer survive the cast; the fallback is not
    // checked.
    const auto value = WholeNumberInRange(answer, 1, std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(value.value_or(fallback));
}

bool FitsBrailleLine(const modVars& vars) {
    // Counts one cell a column: 35 cells hold 35 columns, not 36.
    return vars.brailleLineLength >= vars.puzzleCols;
}

} // namespace output
