#include "play/WordsToFind.h"

#include "text/WordCharacters.h"

namespace play {

QString MaskWordForList(const QString& word) {
    return QStringLiteral("x ").repeated(CharacterCount(word));
}

QStringList WordsToFindEntries(const BoardState& state, const modVars& vars) {
    QStringList entries;
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (!state.foundFlags[i])
            entries << (vars.hideWords ? MaskWordForList(vars.words[i]) : vars.words[i]);
    }
    return entries;
}

} // namespace play
