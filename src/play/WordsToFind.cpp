// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/WordsToFind.h"

#include "text/WordCharacters.h"

namespace play {

namespace {

// A word as the masked list shows it: "x " once for each of its characters.
QString ListMask(const QString& word) {
    return MaskWord(word, QStringLiteral("x "));
}

} // namespace

QStringList WordsToFindEntries(const BoardState& state, const modVars& vars) {
    QStringList entries;
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (!state.foundFlags[i])
            entries << (vars.hideWords ? ListMask(vars.words[i]) : vars.words[i]);
    }
    return entries;
}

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
        spoken << QStringLiteral("%1 %2, %3")
                      .arg(QString::number(letters),
                           letters == 1 ? QStringLiteral("letter") : QStringLiteral("letters"),
                           ListMask(word).trimmed());
    }
    return spoken;
}

} // namespace play
