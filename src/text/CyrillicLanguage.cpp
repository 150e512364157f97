// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CyrillicLanguage.h"

#include <QChar>
#include <QStringView>

// Tests the letters against one set after another and returns at the first hit, so the order
// decides a mixed list: ђ together with ў gives "sr".
QString CyrillicLanguageOf(const std::vector<char32_t>& letters) {
    auto usesAny = [&](const char16_t* own) {
        for (const char32_t letter : letters) {
            const char32_t small = QChar::toLower(letter);
            // Without the bound, the cast would cut a larger code point down to some unrelated
            // letter.
            if (small <= 0xffff && QStringView(own).contains(QChar(static_cast<char16_t>(small))))
                return true;
        }
        return false;
    };
    if (usesAny(u"ѓѕќ"))
        return QStringLiteral("mk");
    if (usesAny(u"ђћјљњџ"))
        return QStringLiteral("sr");
    if (usesAny(u"ў"))
        return QStringLiteral("be");
    if (usesAny(u"ґєї"))
        return QStringLiteral("uk");
    if (usesAny(u"і"))
        return usesAny(u"ёыэ") ? QStringLiteral("be") : QStringLiteral("uk");
    return QStringLiteral("ru");
}
