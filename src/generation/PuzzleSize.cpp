// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/PuzzleSize.h"

#include "text/NumberEntry.h"
#include "text/WordCharacters.h"

namespace generation {

bool PassesSizeTest(const modVars& vars) {
    // Only words up to wordCount belong to this list; a longer earlier list may have left more.
    const std::int64_t longest = vars.wordCount > 0 ? CharacterCount(vars.words[1]) : 0;
    const double need = RoundHalfEven(1.6 * vars.totalLetters);
    return need <= vars.puzzleRows * vars.puzzleCols && longest + 3 <= vars.puzzleRows &&
           longest + 3 <= vars.puzzleCols;
}

} // namespace generation
