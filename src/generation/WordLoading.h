#pragma once

#include "shell/modVars.h"

// What loading the chosen list came to.
enum class WordListLoad {
    Loaded,     // every word of the file is in play
    Cut,        // the file holds more words than a puzzle takes; the first ones are in play
    Unreadable, // the file could not be read; no words are loaded
};

// Loads the list file at vars.wordListName into words, wordCount and totalLetters, longest word
// first and words of equal length in file order. Empty lines are passed over: a word without
// letters could never be found, so its puzzle could never be finished. At most 50 words are kept;
// entries past wordCount keep what they held.
WordListLoad LoadWordList(modVars& vars);
