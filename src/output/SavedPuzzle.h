// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saved-puzzle text: the numbered word list and the grid, in one file or two, every line
// ended by CR LF. Nothing in the program reads these files back.

#include "shell/modVars.h"

#include <QString>

namespace output {

// The save dialog's filter, "Text Files (*.txt)|*.txt" in English.
QString SaveFilter();
// The first lines of the word list and of the grid in a saved file.
QString WordListHeader();
QString PuzzleHeader();

// "1. cat" CR LF "2. dog" CR LF ..., for words 1 to wordCount; empty with no words.
QString WordListText(const modVars& vars);

inline constexpr QChar kLeftToRightMark = QChar(0x200E);
inline constexpr QChar kCellSeparator = QLatin1Char(' ');

// Whether a cell of the grid holds a right-to-left letter, one that joins its neighbours or a
// combining mark: an editor would then show the row otherwise than the board does.
bool NeedsSeparateCells(const modVars& vars);

// One line of puzzleCols letters per grid row, each ended by CR LF. In a grid that needs separate
// cells, every cell starts with a left-to-right mark and cells are separated by a space.
QString PuzzleText(const modVars& vars);

// The word list and the grid in one file.
QString OneFileText(const modVars& vars);
// The word list file of the two-file form.
QString WordListFileText(const modVars& vars);
// The puzzle file of the two-file form.
QString PuzzleFileText(const modVars& vars);

// The puzzle file's name beside a separate word list: the chosen path less a ".txt" ending (in
// any case), then "-puzzle.txt".
QString DerivedPuzzleName(const QString& chosenPath);

// Creates or replaces the file with the text; false when that failed, and then a file that was
// there is left as it was. A replaced file keeps its permissions. refusal, when given, says why a
// path that is not a regular file was left alone.
bool WriteTextFile(const QString& path, const QString& text, QString* refusal = nullptr);

} // namespace output
