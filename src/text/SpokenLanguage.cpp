// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/SpokenLanguage.h"

#include "text/Scripts.h"

#include <map>
#include <vector>

QString SpokenLanguageOf(const QStringList& words) {
    std::map<QChar::Script, int> letters;
    std::map<QChar::Script, std::vector<char32_t>> byScript;
    for (const QString& word : words) {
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
        if (count > most) {
            main = script;
            most = count;
        }
    }
    // Japanese writes its words in kanji and kana together: kanji among kana are read in Japanese.
    if (main == QChar::Script_Han &&
        (letters.contains(QChar::Script_Hiragana) || letters.contains(QChar::Script_Katakana)))
        main = QChar::Script_Hiragana;
    const ScriptLanguage* language = LanguageOfLetters(main, byScript[main]);
    return language ? QString::fromLatin1(language->language) : QString();
}
