#include "text/WordCharacters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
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
    QString shown;
    shown.reserve(word.size());
    forEachCharacter(word, [&](qsizetype start, qsizetype length) {
        const QStringView letter = QStringView(word).sliced(start, length);
        // A letter of nothing but invisible characters is no letter; inside a visible one they
        // shape it.
        const QList<uint> codes = letter.toUcs4();
        bool invisible = true;
        for (const char32_t code : codes) {
            const auto category = QChar::category(code);
            invisible = invisible && (category == QChar::Other_Format || category == QChar::Separator_Line ||
                                      category == QChar::Separator_Paragraph);
        }
        if (invisible)
            return;
        // Tags spell out a flag after the black flag, and mean nothing after anything else.
        if (codes.front() == kBlackFlag) {
            shown += letter;
            return;
        }
        for (const char32_t code : codes) {
            if (code < kFirstTag || code > kLastTag)
                shown += QStringView(QChar::fromUcs4(code));
        }
    });
    return withLoneSurrogatesReplaced(shown).normalized(QString::NormalizationForm_C);
}
