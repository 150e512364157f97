// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/WordCharacters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kSoftHyphen = 0x00AD;
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kFirstTag = 0xE0000;
constexpr char32_t kLastTag = 0xE007F;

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

// Calls visit(code, at) for each code point of the text; a lone surrogate half is its own code.
template <typename Visit> void forEachCode(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(text[i], text[i + 1]), i);
            ++i;
        } else {
            visit(char32_t(text[i].unicode()), i);
        }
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

QString MaskWord(const QString& word, const QString& mark) {
    return mark.repeated(CharacterCount(word));
}

QString ReversedCharacters(const QString& word) {
    QStringList characters = Characters(word);
    std::reverse(characters.begin(), characters.end());
    return characters.join(QString());
}

bool IsOfPlayableLength(const QString& line) {
    if (line.size() > kMaxLineUnits)
        return false;
    bool fits = true;
    forEachCharacter(line, [&](qsizetype, qsizetype length) { fits = fits && length <= kMaxLetterUnits; });
    return fits;
}

QString PlayableWord(const QString& line) {
    // Normalizing reorders every run of accents, at a cost that grows with the square of its length:
    // an overlong line never gets there.
    if (!IsOfPlayableLength(line))
        return QString();
    QString word = line;
    word.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control; });
    if (eachUnitIsACharacter(word)) {
        // Below U+0300 the soft hyphen is the one character that shows nothing, and nothing needs
        // composing.
        word.remove(QChar(kSoftHyphen));
        return word;
    }
    QString shown;
    shown.reserve(word.size());
    forEachCharacter(word, [&](qsizetype start, qsizetype length) {
        const QStringView letter = QStringView(word).sliced(start, length);
        // A letter of nothing but invisible characters is no letter; inside a visible one they
        // shape it, except tags, which spell out a flag after the black flag and mean nothing
        // after anything else.
        bool invisible = true;
        bool hasTags = false;
        forEachCode(letter, [&](char32_t code, qsizetype) {
            const auto category = QChar::category(code);
            invisible = invisible && (category == QChar::Other_Format || category == QChar::Separator_Line ||
                                      category == QChar::Separator_Paragraph);
            hasTags = hasTags || (code >= kFirstTag && code <= kLastTag);
        });
        if (invisible)
            return;
        if (!hasTags || (letter.size() >= 2 && QChar::surrogateToUcs4(letter[0], letter[1]) == kBlackFlag)) {
            shown += letter;
            return;
        }
        forEachCode(letter, [&](char32_t code, qsizetype at) {
            if (code < kFirstTag || code > kLastTag)
                shown += letter.sliced(at, QChar::requiresSurrogates(code) ? 2 : 1);
        });
    });
    return withLoneSurrogatesReplaced(shown).normalized(QString::NormalizationForm_C);
}
