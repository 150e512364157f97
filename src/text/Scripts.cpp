// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Scripts.h"

#include "text/CyrillicLanguage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

// Holds one table of scripts and answers questions about scripts and single letters. ScriptRowOf
// finds a script's row, and LanguageOfLetters picks a language within that row, asking
// CyrillicLanguageOf where a script has several. The pointers both give lead into the table
// itself. The case and Hebrew final-letter tests work on the character alone and do not use the
// table.
const std::vector<ScriptRow>& ScriptTable() {
    // Built on the first call and const from then on, so pointers to its rows and languages stay
    // valid between calls. The first language of a row is the one LanguageOfLetters falls back on,
    // so each row needs at least one and their order matters. QT_TRANSLATE_NOOP only marks a name
    // for the translators; the table keeps the text as written.
    static const std::vector<ScriptRow> table = {
        {QChar::Script_Latin,
         QT_TRANSLATE_NOOP("Scripts", "Latin"),
         {{"", u"abcdefghijklmnopqrstuvwxyz", u"aeiou"}},
         {{"en-ueb-g1.ctb", QT_TRANSLATE_NOOP("Scripts", "uncontracted UEB")},
          {"es-g1.ctb", QT_TRANSLATE_NOOP("Scripts", "Spanish braille")},
          {"fr-bfu-comp6.utb", QT_TRANSLATE_NOOP("Scripts", "French braille")},
          {"de-g0.utb", QT_TRANSLATE_NOOP("Scripts", "German braille")}}},
        {QChar::Script_Greek,
         QT_TRANSLATE_NOOP("Scripts", "Greek"),
         {{"el", u"αβγδεζηθικλμνξοπρστυφχψω", u"αεηιουω"}},
         {{"el.ctb", QT_TRANSLATE_NOOP("Scripts", "Greek braille")}}},
        {QChar::Script_Cyrillic,
         QT_TRANSLATE_NOOP("Scripts", "Cyrillic"),
         {{"ru", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", u"аеёиоуыэюя"},
          {"uk", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", u"аеєиіїоуюя"},
          {"be", u"абвгдеёжзійклмнопрстуўфхцчшыьэюя", u"аеёіоуыэюя"},
          {"sr", u"абвгдђежзијклљмнњопрстћуфхцчџш", u"аеиоу"},
          {"mk", u"абвгдѓежзѕијклљмнњопрстќуфхцчџш", u"аеиоу"}},
         {{"ru-litbrl.ctb", QT_TRANSLATE_NOOP("Scripts", "Russian braille")},
          {"uk.utb", QT_TRANSLATE_NOOP("Scripts", "Ukrainian braille")},
          {"bel.utb", QT_TRANSLATE_NOOP("Scripts", "Belarusian braille")},
          {"bg.ctb", QT_TRANSLATE_NOOP("Scripts", "Bulgarian braille")},
          {"sr-g1.ctb", QT_TRANSLATE_NOOP("Scripts", "Serbian braille")},
          {"kk.utb", QT_TRANSLATE_NOOP("Scripts", "Kazakh braille")},
          {"mn-MN-g1.utb", QT_TRANSLATE_NOOP("Scripts", "Mongolian braille")}}},
        {QChar::Script_Hebrew,
         QT_TRANSLATE_NOOP("Scripts", "Hebrew"),
         {{"he", nullptr, nullptr}},
         {{"he-IL.utb", QT_TRANSLATE_NOOP("Scripts", "Hebrew braille")}}},
        {QChar::Script_Arabic,
         QT_TRANSLATE_NOOP("Scripts", "Arabic"),
         {{"ar", nullptr, nullptr}},
         {{"ar-ar-g1.utb", QT_TRANSLATE_NOOP("Scripts", "Arabic braille")}}},
        {QChar::Script_Armenian,
         QT_TRANSLATE_NOOP("Scripts", "Armenian"),
         {{"hy", nullptr, nullptr}},
         {{"hy.ctb", QT_TRANSLATE_NOOP("Scripts", "Armenian braille")}}},
        {QChar::Script_Georgian,
         QT_TRANSLATE_NOOP("Scripts", "Georgian"),
         {{"ka", nullptr, nullptr}},
         {{"ka.utb", QT_TRANSLATE_NOOP("Scripts", "Georgian braille")}}},
        {QChar::Script_Devanagari,
         QT_TRANSLATE_NOOP("Scripts", "Devanagari"),
         {{"hi", nullptr, nullptr}},
         {{"hi-in-g1.utb", QT_TRANSLATE_NOOP("Scripts", "Hindi braille")}}},
        {QChar::Script_Han,
         QT_TRANSLATE_NOOP("Scripts", "Han"),
         {{"zh", nullptr, nullptr}},
         {{"zh-chn.ctb", QT_TRANSLATE_NOOP("Scripts", "Chinese braille")}}},
        {QChar::Script_Hangul,
         QT_TRANSLATE_NOOP("Scripts", "Hangul"),
         {{"ko", nullptr, nullptr}},
         {{"ko-g1.ctb", QT_TRANSLATE_NOOP("Scripts", "Korean braille")}}},
        // No table writes Thai or kana one letter to a cell that reads back as the letter.
        {QChar::Script_Thai, QT_TRANSLATE_NOOP("Scripts", "Thai"), {{"th", nullptr, nullptr}}, {}},
        {QChar::Script_Hiragana, QT_TRANSLATE_NOOP("Scripts", "Hiragana"), {{"ja", nullptr, nullptr}}, {}},
        {QChar::Script_Katakana, QT_TRANSLATE_NOOP("Scripts", "Katakana"), {{"ja", nullptr, nullptr}}, {}},
    };
    return table;
}

// Gives null for a script without a row, so callers have to check. The search stops at the first
// match, and a second row for the same script would never be found.
const ScriptRow* ScriptRowOf(QChar::Script script) {
    const std::vector<ScriptRow>& table = ScriptTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const ScriptRow& r) { return r.script == script; });
    return row == table.end() ? nullptr : &*row;
}

const ScriptLanguage* LanguageOfLetters(QChar::Script script, const std::vector<char32_t>& letters) {
    const ScriptRow* row = ScriptRowOf(script);
    if (!row)
        return nullptr;
    // Outside Cyrillic the letters are not looked at: the row's first language is the answer, even
    // for an empty list.
    if (script != QChar::Script_Cyrillic)
        return &row->languages.front();
    const QByteArray language = CyrillicLanguageOf(letters).toLatin1();
    for (const ScriptLanguage& known : row->languages) {
        // Compares the characters of the code, not the pointers. The letters ў and а, for example,
        // give "be", which matches the third Cyrillic language.
        if (language == known.language)
            return &known;
    }
    // Each code CyrillicLanguageOf returns has an entry in the Cyrillic row; a code added there
    // but not in the table would end here as "ru".
    return &row->languages.front();
}

// The second test leaves out small letters with no single capital: ß is lower case, but toUpper
// gives ß back, so the answer is false.
bool IsCasedLower(char32_t character) {
    return QChar::isLower(character) && QChar::toUpper(character) != character;
}

// The mirror of IsCasedLower: a letter of a script without case, such as Hebrew, is false in both.
bool IsCasedUpper(char32_t character) {
    return QChar::isUpper(character) && QChar::toLower(character) != character;
}

namespace {
// The two strings are paired by position, ך with כ through to ץ with צ, so a letter added to one
// needs its partner at the same place in the other.
constexpr char16_t kFinals[] = u"ךםןףץ";
constexpr char16_t kPlains[] = u"כמנפצ";
} // namespace

// Relies on HebrewPlainForm changing final letters and nothing else.
bool IsHebrewFinal(char32_t character) {
    return HebrewPlainForm(character) != character;
}

char32_t HebrewPlainForm(char32_t character) {
    // Stops at the closing zero of kFinals, which also bounds the index into kPlains.
    for (std::size_t i = 0; kFinals[i] != 0; ++i) {
        if (kFinals[i] == character)
            return kPlains[i];
    }
    return character;
}
