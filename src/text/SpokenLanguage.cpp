// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/SpokenLanguage.h"

#include "text/CyrillicLanguage.h"

#include <map>
#include <vector>

QString SpokenLanguageOf(const QStringList& words) {
    std::map<QChar::Script, int> letters;
    std::vector<char32_t> cyrillic;
    for (const QString& word : words) {
        for (const char32_t c : word.toUcs4()) {
            if (!QChar::isLetter(c))
                continue;
            ++letters[QChar::script(c)];
            if (QChar::script(c) == QChar::Script_Cyrillic)
                cyrillic.push_back(c);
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
        return CyrillicLanguageOf(cyrillic);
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
