// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/WordsToFind.h"

#include "text/WordCharacters.h"

#include <QCoreApplication>

namespace play {

namespace {

// A word as the masked list shows it: "x " once for each of its characters.
QString ListMask(const QString& word) {
    return MaskWord(word, QStringLiteral("x "));
}

} // namespace

// Found words are left out, so a position in this list is not the word's number in vars.words.
QStringList WordsToFindEntries(const BoardState& state, const modVars& vars) {
    QStringList entries;
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (!state.foundFlags[i])
            entries << (vars.hideWords ? ListMask(vars.words[i]) : vars.words[i]);
    }
    return entries;
}

// Walks the same words in the same order and skips the same flags as WordsToFindEntries, so equal
// positions in the two lists mean the same word; a change to one needs the other.
QStringList WordsToFindSpoken(const BoardState& state, const modVars& vars) {
    QStringList spoken;
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (state.foundFlags[i])
            continue;
        const QString& word = vars.words[i];
        if (!vars.hideWords) {
            spoken << word;
            continue;
        }
        const int letters = CharacterCount(word);
        // The mask ends in a space, which trimmed removes: a three-letter word is said as "3
        // letters, x x x".
        const QString mask = ListMask(word).trimmed();
        spoken << (letters == 1
                       ? QCoreApplication::translate("Board", "1 letter, %1").arg(mask)
                       : QCoreApplication::translate("Board", "%n letters, %1", nullptr, letters).arg(mask));
    }
    return spoken;
}

} // namespace play
