#pragma once

// A word is a sequence of whole characters, each what a reader takes for one letter: a letter with
// its accents ("e" and a combining acute), a character outside the Basic Multilingual Plane (two
// UTF-16 units), an emoji sequence. Each is one letter of the puzzle: one cell, one sound name, one
// braille character, one in every count.

#include <QString>
#include <QStringList>

// The word's characters in order, each as its own text. A lone half of a surrogate pair, which
// stands for no character, is given as U+FFFD, so the parts always join into valid text.
QStringList Characters(const QString& word);

// The number of characters of the word.
int CharacterCount(const QString& word);

// The word with its characters in reverse order, each character kept whole; two lone halves of a
// surrogate pair never meet as a pair.
QString ReversedCharacters(const QString& word);

// A line of a list as it is played: in Unicode normalization form C (so "e" and a combining acute
// are the one "é"), without control characters, a lone surrogate half as U+FFFD.
QString PlayableWord(const QString& line);
