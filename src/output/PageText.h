#pragma once

// Helpers that printed and brailled pages share: the rounding of the page arithmetic and the
// masked form of a hidden word.

#include <QString>

namespace output {

// nearest() of the page arithmetic: halves go to the even neighbour.
int Nearest(double value);

// A text of one "x" per character of the word, so that only its length shows.
QString MaskWord(const QString& word);

} // namespace output
