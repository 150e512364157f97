// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid laid out on braille lines: each letter in its script's code, spaced where the line
// holds it, each row numbered where there is room; and the word spelled as the grid spells it,
// so that the list and the solution read cell for cell as the grid.

#include "output/BrailleTranslation.h"
#include "shell/modVars.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace output {

// How the grid writes its letters.
class GridSpelling {
public:
    GridSpelling(const modVars& vars, BrailleCodes codes);

    // A letter alone, lower case, in its script's code. A mark alone may read as something else
    // (an apostrophe as a closing quote): it gets the cells it has between two letters.
    const BrailleCells& alone(const QString& letter) const;
    // The letter's cells when it stands right after before with no blank between: a letter
    // after a digit takes the sign that ends the number, as it does in a word.
    QByteArray after(const QString& before, const QString& letter) const;
    // A word as its letters stand in the grid, spaced or side by side.
    BrailleCells word(const QString& word, bool sideBySide) const;

    const BrailleCodes& codes() const { return m_codes; }

private:
    BrailleCodes m_codes;
    QString m_anchor;
    QByteArray m_anchorCells;
    mutable QHash<QString, BrailleCells> m_alone;
};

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
    bool dialytika = false;
    bool standIn = false;
};

GridLayout LayOutGrid(const modVars& vars, const GridSpelling& spelling, int cellsPerLine);

} // namespace output
