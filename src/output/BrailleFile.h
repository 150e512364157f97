// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Braille-ready files (.brf): the puzzle laid out for braille paper and written as North American
// braille ASCII, one character a cell, CR LF after every line and a form feed between pages.
// Braille readers, braille displays and embossers take these files as they are.
//
// The layout is made for reading by touch: a transcriber's note, the word list in columns, the
// grid kept on one page where it fits, its letters spaced and its rows numbered where the line
// has room, the solution entries whole, and every page numbered at the end of its last line.

#include "output/BrailleTranslation.h"
#include "shell/modVars.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace output {

// The save dialog's filter, "Braille Files (*.brf)|*.brf" in English.
QString BrailleFileFilter();
inline const QString kBrailleFileExtension = QStringLiteral("brf");

// Whether the grid fits the braille line in the file, even with its letters side by side.
bool BrailleFileFits(const modVars& vars);

// The most columns of this grid's letters that fit the braille line side by side: each column as
// wide as the widest letter of the grid.
int MostBrailleColumns(const modVars& vars);

// The letters of the words and the grid that no braille table here writes (Thai, kana), each once,
// in the order met; empty when every letter has its braille sign. Marks and emoji are not letters:
// they may stand as the full cell.
QStringList UnbrailledLetters(const modVars& vars);

// The puzzle in the braille layout (note, word list, grid, and the solution when asked for), as
// the bytes of a .brf file. The grid must fit the braille line.
QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents);

// Writes the bytes under the path all at once: a temporary file beside it is renamed over the old
// one, so a failure leaves the old file (or none) and nothing half-written. False when it failed.
// refusal, when given, says why a path that is not a regular file was left alone.
bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal = nullptr);

} // namespace output
