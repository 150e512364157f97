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

// The lines of a text: broken at its spaces; a word too long for the line goes on on the next line,
// with the continuation sign at the end of the broken part, and *continued (when given) set.
// Runover lines start in cell 3.
std::vector<QByteArray> Wrap(const BrailleCells& text, int cellsPerLine, int firstIndent,
                             bool* continued = nullptr);

// A heading in English braille centred on the line (wrapped when longer than the line).
std::vector<QByteArray> Centred(const QString& text, int cellsPerLine);

} // namespace output
