#pragma once

// The word list and the solution entries of a braille puzzle, laid out on braille lines.

#include "output/BrailleTranslation.h"
#include "shell/modVars.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace output {

struct BrailleListLayout {
    // Rows of words in columns, or (when even the longest word leaves no room for columns) no rows
    // and each word on lines of its own in entries.
    std::vector<QByteArray> rows;
    std::vector<std::vector<QByteArray>> entries;
    // A letter became the full cell.
    bool standIn = false;
    // A word was divided over two lines.
    bool continued = false;
};

// The words (masked when hidden) in columns measured in cells: as many columns as leave four cells
// after the longest word.
BrailleListLayout LayOutWordList(const modVars& vars, const BrailleCode& code, int cellsPerLine);

// One entry a word: the word and where it is, each kept whole (on lines of its own when long);
// processEvents runs after each word is found.
BrailleListLayout LayOutSolution(const modVars& vars, const BrailleCode& code, int cellsPerLine,
                                 const std::function<void()>& processEvents);

} // namespace output
