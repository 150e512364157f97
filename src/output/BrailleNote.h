// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The transcriber's note at the head of a braille puzzle: only what applies to this one, briefly,
// in 7-5 margins.

#include "output/BrailleGrid.h"
#include "output/BrailleTranslation.h"

#include <QByteArray>

#include <vector>

namespace output {

// What the note tells besides the grid's own facts.
struct NoteFacts {
    BrailleCodes codes;
    bool capitals = false;      // a word has capitals, which neither the lists nor the grid mark
    bool standIn = false;       // a letter became the full cell
    bool divided = false;       // a word too long for its line was divided
    bool gridGoesOn = false;    // the grid goes on over more than one page
    bool pagesNameRows = false; // each further grid page names its rows in its heading
    bool hidden = false;        // the list shows the words masked
};

// The note's lines, between the note indicators.
std::vector<QByteArray> TranscribersNote(const NoteFacts& facts, const GridLayout& grid, int cellsPerLine);

} // namespace output
