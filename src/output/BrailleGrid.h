#pragma once

// The grid laid out on braille lines: each letter in the code's cells, spaced where the line holds
// it, each row numbered where there is room.

#include "output/BrailleTranslation.h"
#include "shell/modVars.h"

#include <QByteArray>

#include <vector>

namespace output {

// The grid as braille lines, and what about it the note must tell.
struct GridLayout {
    std::vector<QByteArray> rows;
    bool fits = false;
    bool spaced = false;
    bool numbered = false;
    bool wideColumns = false;
    bool digits = false;
    bool punctuation = false;
    bool capitalsUnmarked = false;
    bool standIn = false;
};

GridLayout LayOutGrid(const modVars& vars, const BrailleCode& code, int cellsPerLine);

} // namespace output
