// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/SpokenLanguage.h"

#include "text/Scripts.h"

#include <map>
#include <vector>

namespace {

// Counts the letters of a word list by script, takes the script with the most, and looks up its
// speech language in the script table. Both public functions start from that tally. One returns
// the language as it is; the other compares it with the interface's language and returns an empty
// string when no switch of voice is needed.
struct MainScript {
    QChar::Script script = QChar::Script_Latin;
    int letters = 0;
    std::vector<char32_t> cyrillic; // the Cyrillic letters, which tell their language apart
};

MainScript MainScriptOf(const QStringList& words) {
    std::map<QChar::Script, int> letters;
    std::map<QChar::Script, std::vector<char32_t>> byScript;
    for (const QString& word : words) {
        // Whole code points, so a letter written as a surrogate pair counts once, under its own
        // script.
        for (const char32_t c : word.toUcs4()) {
            if (!QChar::isLetter(c))
                continue;
            const QChar::Script script = QChar::script(c);
            ++letters[script];
            if (script == QChar::Script_Cyrillic)
                byScript[script].push_back(c);
        }
    }
    QChar::Script main = QChar::Script_Latin;
    int most = 0;
    for (const auto& [script, count] : letters) {
        // Strictly more, so a tie stays with the script that comes first in QChar::Script's order,
        // whatever the order of the words.
        if (count > most) {
            main = script;
            most = count;
        }
    }
    // Japanese writes its words in kanji and kana together: kanji among kana are read in Japanese.
    if (main == QChar::Script_Han &&
        (letters.contains(QChar::Script_Hiragana) || letters.contains(QChar::Script_Katakana)))
        main = QChar::Script_Hiragana;
    return {main, most, byScript[QChar::Script_Cyrillic]};
}

QString LanguageOf(const MainScript& main) {
    const ScriptLanguage* language = LanguageOfLetters(main.script, main.cyrillic);
    return language ? QString::fromLatin1(language->language) : QString();
}

// The script a language ("de", "el", without its region) is written in: one of the table's, or Latin.
QChar::Script ScriptOfLanguage(const QString& base) {
    for (const ScriptRow& row : ScriptTable()) {
        for (const ScriptLanguage& known : row.languages) {
            // Empty languages are skipped, so an empty base falls through to Latin.
            if (*known.language && base == QLatin1String(known.language))
                return row.script;
        }
    }
    return QChar::Script_Latin;
}

} // namespace

QString SpokenLanguageOf(const QStringList& words) {
    return LanguageOf(MainScriptOf(words));
}

QString SpokenLanguageIn(const QStringList& words, const QString& interfaceLanguage) {
    const MainScript main = MainScriptOf(words);
    // Must come before the Latin test: without letters the script stays Latin, and digits under a
    // Greek interface would get "en".
    if (main.letters == 0)
        return {};
    // Cuts "zh-Hans_CN" to "zh-Hans", then to "zh".
    const QString base = interfaceLanguage.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    const QChar::Script interfaceScript = ScriptOfLanguage(base);
    if (main.script == QChar::Script_Latin)
        return interfaceScript == QChar::Script_Latin ? QString() : QStringLiteral("en");
    const QString language = LanguageOf(main);
    // Languages are compared, not scripts: "uk" words under a "ru" interface still return "uk".
    return language == base ? QString() : language;
}
