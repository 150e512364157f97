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
                           MaskWordForList(word).trimmed());
    }
    return spoken;
}

} // namespace play
