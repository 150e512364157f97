// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game knows of each script, in one table: its name, the language its letters are spoken
// in, the alphabet that fills a grid of its words, whether it has capitals, and the braille tables
// that write it. The fill, the speech and the braille all read it.

#include <QChar>
#include <QString>

#include <vector>

// A liblouis table and the name its readers know the code by.
struct BrailleTable {
    const char* table;
    const char* name;
};

// One language a script is written in: the speech language and the fill alphabet (small letters),
// or no alphabet when the words' own letters fill the grid.
struct ScriptLanguage {
    const char* language;
    const char16_t* letters;
    const char16_t* vowels;
};

struct ScriptRow {
    QChar::Script script;
    // As the braille note and the player's messages name it.
    const char* name;
    // The first is the script's usual language; Cyrillic's others are told by their own letters.
    std::vector<ScriptLanguage> languages;
    // The usual table first; none when no table writes the script's letters.
    std::vector<BrailleTable> braille;
};

// Every script the game knows, Latin first.
const std::vector<ScriptRow>& ScriptTable();

// The script's row; nullptr for a script the table does not hold.
const ScriptRow* ScriptRowOf(QChar::Script script);

// The language of the script's letters among those the row holds: for Cyrillic the one the
// letters point to, otherwise the script's usual one; nullptr for a script the table does not hold.
const ScriptLanguage* LanguageOfLetters(QChar::Script script, const std::vector<char32_t>& letters);

// A small letter with a capital of one letter, and a capital with a small letter of one letter: ß
// and և, whose capitals are two letters, count as letters without case.
bool IsCasedLower(char32_t character);
bool IsCasedUpper(char32_t character);

// The five Hebrew final forms, and the plain letter each is the end form of (the letter itself for
// any other).
bool IsHebrewFinal(char32_t character);
char32_t HebrewPlainForm(char32_t character);
