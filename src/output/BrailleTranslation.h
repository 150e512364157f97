// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text into braille cells with liblouis: the code (the table) for each script, and North American
// braille ASCII, one character a cell.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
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

// The codes of a list that mixes scripts: each script its own code, the main one that of the
// script most letters are in.
struct BrailleCodes {
    BrailleCode main;
    // Every script of the letters that has a code, with it; empty when English braille writes all.
    std::vector<std::pair<QChar::Script, BrailleCode>> byScript;
    // The code of the letter's script; digits and marks take the main code.
    BrailleCode forLetter(const QString& letter) const;
};

// The codes for the letters of these texts: for Cyrillic, the table that writes their letters one
// cell each (Ukrainian for і, ї, є, ґ; Belarusian for ў; ...).
BrailleCodes CodesFor(const QStringList& texts);

// The script's name as the note gives it, in the language of the program's texts.
QString ScriptName(QChar::Script script);
// The code's name as its readers know it, in the language of the program's texts.
QString CodeName(const BrailleCode& code);

// The code of the program's own texts on braille pages (headings, the note, the solution's
// places): the braille of the language they are in, English braille when it has none here.
BrailleCode TextBraille();

// Dots 4-5, which Greek braille leaves free: the mark of a dialytika on the next letter.
inline constexpr char kDialytika = '^';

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

// One letter as the grid and the lists write it: lower case, alone, in the code; a Greek letter
// with a dialytika keeps it.
BrailleCells LetterCells(const QString& letter, const BrailleCode& code);
// Whether the code marks the letter's dialytika with kDialytika.
bool HasDialytika(const QString& letter, const BrailleCode& code);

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
