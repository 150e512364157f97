#pragma once

// The transcriber's note at the head of a braille puzzle: only what applies to this one.

#include "output/BrailleGrid.h"
#include "output/BrailleTranslation.h"

#include <QByteArray>

#include <vector>

namespace output {

// The note's lines, between the note indicators.
std::vector<QByteArray> TranscribersNote(const BrailleCode& code, const GridLayout& grid, bool standIn,
                                         bool continued, bool gridGoesOn, int cellsPerLine);

} // namespace output
