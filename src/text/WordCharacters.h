#pragma once

// A word is a sequence of whole characters: a character outside the Basic Multilingual Plane is
// two UTF-16 units in a QString, but one letter of the puzzle, one cell of the grid.

#include <QString>
#include <QStringList>

// The word's characters in order, each as its own text.
QStringList Characters(const QString& word);

// The number of characters of the word.
int CharacterCount(const QString& word);

// The word with its characters in reverse order, each character kept whole.
QString ReversedCharacters(const QString& word);
