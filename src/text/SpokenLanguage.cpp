#include "text/SpokenLanguage.h"

#include <map>

namespace {

// Letters that only one Cyrillic language writes: they tell that language's voice apart from the
// Russian one, which would spell them out or say them wrongly.
QString CyrillicLanguageOf(const QStringList& words) {
    struct Letters {
        const char* language;
        const char16_t* letters;
    };
    static const Letters kOwnLetters[] = {
        {"uk", u"іїєґІЇЄҐ"},
        {"be", u"ўЎ"},
        {"sr", u"ђћџљњјЂЋЏЉЊЈ"},
    };
    for (const Letters& own : kOwnLetters) {
        const QString letters = QString::fromUtf16(own.letters);
        for (const QString& word : words) {
            for (const QChar c : word) {
                if (letters.contains(c))
                    return QString::fromLatin1(own.language);
            }
        }
    }
    return QStringLiteral("ru");
}

} // namespace

QString SpokenLanguageOf(const QStringList& words) {
    std::map<QChar::Script, int> letters;
    for (const QString& word : words) {
        for (const char32_t c : word.toUcs4()) {
            if (QChar::isLetter(c))
                ++letters[QChar::script(c)];
        }
    }
    QChar::Script main = QChar::Script_Latin;
    int most = 0;
    for (const auto& [script, count] : letters) {
        if (count > most) {
            main = script;
            most = count;
        }
    }
    switch (main) {
    case QChar::Script_Greek:
        return QStringLiteral("el");
    case QChar::Script_Cyrillic:
        return CyrillicLanguageOf(words);
    case QChar::Script_Hebrew:
        return QStringLiteral("he");
    case QChar::Script_Arabic:
        return QStringLiteral("ar");
    case QChar::Script_Armenian:
        return QStringLiteral("hy");
    case QChar::Script_Georgian:
        return QStringLiteral("ka");
    case QChar::Script_Devanagari:
        return QStringLiteral("hi");
    default:
        return {};
    }
}
