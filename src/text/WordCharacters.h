// SPDX-License-Identifier: GPL-3.0-or-later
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

// The word masked so that only its length shows: the mark once for each of its characters. The
// printed and brailled word lists write "xxx", the words-to-find list "x x x ".
QString MaskWord(const QString& word, const QString& mark = QStringLiteral("x"));

// The word with its characters in reverse order, each character kept whole; two lone halves of a
// surrogate pair never meet as a pair.
QString ReversedCharacters(const QString& word);

// The longest letter, in UTF-16 units, a word may hold: the longest emoji sequences (a couple with
// two skin tones, a flag of tags) take about 15, a letter with a stack of accents far fewer.
inline constexpr qsizetype kMaxLetterUnits = 32;
// The longest line that can be a word: no puzzle is more than 50 letters wide, so a longer line
// is more than 50 letters or holds a letter longer than kMaxLetterUnits.
inline constexpr qsizetype kMaxLineUnits = 50 * kMaxLetterUnits;

// True when no letter of the line is longer than kMaxLetterUnits and the line no longer than
// kMaxLineUnits; a longer line is refused before any letter of it is looked at.
bool IsOfPlayableLength(const QString& line);

// A line of a list as it is played: in Unicode normalization form C (so "e" and a combining acute
// are the one "é"), a lone surrogate half as U+FFFD, without control characters and without the
// characters that show nothing (format characters such as the soft hyphen, the zero-width space,
// the byte-order mark and the directional marks and overrides; line and paragraph separators),
// except inside a letter they belong to (a zero-width joiner in an emoji sequence, the tags of a
// flag). A line that is not of playable length plays as nothing.
QString PlayableWord(const QString& line);
