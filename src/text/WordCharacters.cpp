#include "text/WordCharacters.h"

#include <algorithm>

namespace {

// Units of the character starting at i: a surrogate pair only when both halves are there.
qsizetype unitsAt(const QString& word, qsizetype i) {
    return word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

QStringList Characters(const QString& word) {
    QStringList characters;
    for (qsizetype i = 0; i < word.size();) {
        const qsizetype units = unitsAt(word, i);
        characters << word.mid(i, units);
        i += units;
    }
    return characters;
}

int CharacterCount(const QString& word) {
    int count = 0;
    for (qsizetype i = 0; i < word.size(); i += unitsAt(word, i))
        ++count;
    return count;
}

QString ReversedCharacters(const QString& word) {
    QStringList characters = Characters(word);
    std::reverse(characters.begin(), characters.end());
    return characters.join(QString());
}
