// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Braille lines of text: wrapped at spaces with runovers, and centred headings.

#include "output/BrailleTranslation.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace output {

// Dot 5 at the end of a line: the word goes on on the next line.
inline constexpr char kContinuation = '"';
// Runover lines start in cell 3.
inline constexpr int kRunoverIndent = 2;

// Where a paragraph's lines start: its first line, and the runover lines after it (blank cells).
struct Margins {
    int first = 0;
    int runover = kRunoverIndent;
};

// The lines of a text: broken at its spaces. A word goes whole onto the next line when it fits a
// line (in cell 1 if the runover margin leaves it no room); only a word longer than the line is
// divided, with the continuation sign at the end of the broken part, and *continued (when given)
// set. On a line of 6 cells or fewer there are no margins.
std::vector<QByteArray> Wrap(const BrailleCells& text, int cellsPerLine, Margins margins = {},
                             bool* continued = nullptr);

// A heading in English braille centred on the line; one longer than the line is broken at its
// spaces, each line centred.
std::vector<QByteArray> Centred(const QString& text, int cellsPerLine);

} // namespace output
