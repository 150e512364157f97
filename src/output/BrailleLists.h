// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The word list and the solution entries of a braille puzzle, laid out on braille lines, each
// word spelled cell for cell as its letters stand in the grid.

#include "output/BrailleGrid.h"
#include "shell/modVars.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace output {

// The puzzle's words, first to last, as the list and the grid's spelling take them.
QStringList WordsOf(const modVars& vars);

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
BrailleListLayout LayOutWordList(const modVars& vars, const GridSpelling& spelling, bool sideBySide,
                                 int cellsPerLine);

// The way a word runs from its first letter, in words ("down", "up right", ...); empty when the
// word does not read from that cell in an allowed direction.
QString DirectionName(const modVars& vars, const QString& word, std::int32_t row, std::int32_t col);

// One entry a word: the word, where its first letter is and which way it runs, each entry kept
// whole (on lines of its own when long); processEvents runs after each word is found.
BrailleListLayout LayOutSolution(const modVars& vars, const GridSpelling& spelling, bool sideBySide,
                                 int cellsPerLine, const std::function<void()>& processEvents);

} // namespace output
