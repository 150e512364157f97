// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What printed and brailled pages share: the rounding of the page arithmetic. (The masked form of a
// hidden word, which the words-to-find list shares too, is MaskWord of text/WordCharacters.h.)

#include <QString>

namespace output {

// nearest() of the page arithmetic: halves go to the even neighbour.
int Nearest(double value);

} // namespace output
