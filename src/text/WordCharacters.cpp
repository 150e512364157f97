#include "text/WordCharacters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Below U+0300 nothing combines with what comes before it, except CR with LF: nearly every word
// is split without the boundary rules.
bool eachUnitIsACharacter(const QString& word) {
    return std::all_of(word.cbegin(), word.cend(),
                       [](QChar ch) { return ch.unicode() < 0x300 && ch != u'\r'; });
}

// Calls visit(start, length) for each whole character of the word.
template <typename Visit> void forEachCharacter(const QString& word, Visit visit) {
    if (eachUnitIsACharacter(word)) {
        for (qsizetype i = 0; i < word.size(); ++i)
            visit(i, 1);
        return;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        visit(start, end - start);
        start = end;
    }
}

// The text with every surrogate half that is not part of a pair replaced.
QString withLoneSurrogatesReplaced(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar(kReplacement);
    }
    return text;
}

} // namespace

QStringList Characters(const QString& word) {
    QStringList characters;
    forEachCharacter(word, [&](qsizetype start, qsizetype length) {
        characters << withLoneSurrogatesReplaced(word.mid(start, length));
    });
    return characters;
}

int CharacterCount(const QString& word) {
    if (eachUnitIsACharacter(word))
        return static_cast<int>(word.size());
    int count = 0;
    forEachCharacter(word, [&](qsizetype, qsizetype) { ++count; });
    return count;
}

QString ReversedCharacters(const QString& word) {
    QStringList characters = Characters(word);
    std::reverse(characters.begin(), characters.end());
    return characters.join(QString());
}

QString PlayableWord(const QString& line) {
    QString word = line;
    word.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control; });
    return withLoneSurrogatesReplaced(word).normalized(QString::NormalizationForm_C);
}
