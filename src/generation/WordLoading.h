// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modVars.h"

namespace generation {

// What loading the chosen list came to.
enum class WordListLoad {
    Loaded,     // every word of the file is in play
    Cut,        // the file holds more words than a puzzle takes; the first ones are in play
    Unreadable, // the file could not be read; no words are loaded
    TooLarge,   // the file is too large to be a list; no words are loaded
    NoWords,    // the file gives no word to play (empty, blank lines, one-letter words)
};

// Loads the list file at vars.wordListName into words, wordCount and totalLetters, longest word
// first and words of equal length in file order; lengths count whole characters. Each line is
// played as PlayableWord gives it (normalization form C, control characters dropped). Empty lines,
// and lines of nothing but control characters, are passed over, and so are words of one character, which
// marking can never find: a puzzle holding one could never be finished. shortWordsLeftOut, when given, tells
// whether a one-character word was passed over. A line that is not of playable length (IsOfPlayableLength) is
// passed over before it is normalized; longLinesLeftOut, when given, tells whether one was. At most 50 words
// are kept; entries past wordCount keep what they held.
WordListLoad LoadWordList(modVars& vars, bool* shortWordsLeftOut = nullptr, bool* longLinesLeftOut = nullptr);

} // namespace generation
