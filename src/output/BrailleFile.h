#pragma once

// Braille-ready files (.brf): the puzzle laid out for braille paper and written as North American
// braille ASCII, one character a cell, CR LF after every line and a form feed between pages.
// Braille readers, braille displays and embossers take these files as they are.
//
// The layout is made for reading by touch: a transcriber's note, the word list in columns, the
// grid kept on one page where it fits, its letters spaced and its rows numbered where the line
// has room, the solution entries whole, and every page numbered at the end of its last line.

#include "shell/modVars.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace output {

inline const QString kBrailleFileFilter = QStringLiteral("Braille Files (*.brf)|*.brf");
inline const QString kBrailleFileExtension = QStringLiteral("brf");

// A braille code: the liblouis table that writes it and the name its readers know it by.
struct BrailleCode {
    const char* table;
    const char* name;
    friend bool operator==(const BrailleCode& a, const BrailleCode& b);
};

// Uncontracted Unified English Braille: the code of Latin lists and of the program's own texts.
BrailleCode EnglishBraille();

// The code whose table holds the letters of these texts: the one of their main script (Greek,
// Cyrillic, ...) that holds most of their letters, English braille for Latin letters.
BrailleCode CodeFor(const QStringList& texts);

// Text translated into braille cells.
struct BrailleCells {
    QByteArray cells;
    // For every cell, the character of the text it comes from: a line may break only where this
    // changes, so that a sign never leaves the letter it belongs to.
    std::vector<int> source;
    // A character the code has no cell for was written as the stand-in, the full cell.
    bool standIn = false;
};

// The text in the code, as braille ASCII cells; a character the code lacks is the full cell "=".
BrailleCells Translate(const QString& text, const BrailleCode& code);

// Translate(text, EnglishBraille()).cells.
QByteArray BrailleText(const QString& text);

// Whether the grid fits the braille line in the file, even with its letters side by side.
bool BrailleFileFits(const modVars& vars);

// The puzzle in the braille layout (note, word list, grid, and the solution when asked for), as
// the bytes of a .brf file. The grid must fit the braille line.
QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents);

// Writes the bytes under the path all at once: a temporary file beside it is renamed over the old
// one, so a failure leaves the old file (or none) and nothing half-written. False when it failed.
// refusal, when given, says why a path that is not a regular file was left alone.
bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal = nullptr);

} // namespace output
