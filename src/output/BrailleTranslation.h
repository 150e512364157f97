#pragma once

// Text into braille cells with liblouis: the code (the table) for each script, and North American
// braille ASCII, one character a cell.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace output {

inline constexpr char kFullCell = '=';
inline constexpr char kBlank = ' ';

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

// more's cells after to's, its sources shifted by sourceOffset.
void Append(BrailleCells& to, const BrailleCells& more, int sourceOffset);

// Cells that all come from one source, such as an indicator.
BrailleCells Cells(const QByteArray& cells, int source);

// "#" and the digits as the letters a to j: numbers in UEB and in the other codes used here.
QByteArray NumberCells(int number);

bool IsDigit(const QString& letter);
bool IsPunctuation(const QString& letter);

} // namespace output
