// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Scripts.h"

#include "text/CyrillicLanguage.h"

#include <algorithm>
#include <cstring>

const std::vector<ScriptRow>& ScriptTable() {
    static const std::vector<ScriptRow> table = {
        {QChar::Script_Latin,
         "Latin",
         {{"", u"abcdefghijklmnopqrstuvwxyz", u"aeiou"}},
         {{"en-ueb-g1.ctb", "uncontracted UEB"},
          {"es-g1.ctb", "Spanish braille"},
          {"fr-bfu-comp6.utb", "French braille"},
          {"de-g0.utb", "German braille"}}},
        {QChar::Script_Greek,
         "Greek",
         {{"el", u"αβγδεζηθικλμνξοπρστυφχψω", u"αεηιουω"}},
         {{"el.ctb", "Greek braille"}}},
        {QChar::Script_Cyrillic,
         "Cyrillic",
         {{"ru", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", u"аеёиоуыэюя"},
          {"uk", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", u"аеєиіїоуюя"},
          {"be", u"абвгдеёжзійклмнопрстуўфхцчшыьэюя", u"аеёіоуыэюя"},
          {"sr", u"абвгдђежзијклљмнњопрстћуфхцчџш", u"аеиоу"},
          {"mk", u"абвгдѓежзѕијклљмнњопрстќуфхцчџш", u"аеиоу"}},
         {{"ru-litbrl.ctb", "Russian braille"},
          {"uk.utb", "Ukrainian braille"},
          {"bel.utb", "Belarusian braille"},
          {"bg.ctb", "Bulgarian braille"},
          {"sr-g1.ctb", "Serbian braille"},
          {"kk.utb", "Kazakh braille"},
          {"mn-MN-g1.utb", "Mongolian braille"}}},
        {QChar::Script_Hebrew, "Hebrew", {{"he", nullptr, nullptr}}, {{"he-IL.utb", "Hebrew braille"}}},
        {QChar::Script_Arabic, "Arabic", {{"ar", nullptr, nullptr}}, {{"ar-ar-g1.utb", "Arabic braille"}}},
        {QChar::Script_Armenian, "Armenian", {{"hy", nullptr, nullptr}}, {{"hy.ctb", "Armenian braille"}}},
        {QChar::Script_Georgian, "Georgian", {{"ka", nullptr, nullptr}}, {{"ka.utb", "Georgian braille"}}},
        {QChar::Script_Devanagari,
         "Devanagari",
         {{"hi", nullptr, nullptr}},
         {{"hi-in-g1.utb", "Hindi braille"}}},
        {QChar::Script_Han, "Han", {{"zh", nullptr, nullptr}}, {{"zh-chn.ctb", "Chinese braille"}}},
        {QChar::Script_Hangul, "Hangul", {{"ko", nullptr, nullptr}}, {{"ko-g1.ctb", "Korean braille"}}},
        // No table writes Thai or kana one letter to a cell that reads back as the letter.
        {QChar::Script_Thai, "Thai", {{"th", nullptr, nullptr}}, {}},
        {QChar::Script_Hiragana, "Hiragana", {{"ja", nullptr, nullptr}}, {}},
        {QChar::Script_Katakana, "Katakana", {{"ja", nullptr, nullptr}}, {}},
    };
    return table;
}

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
    if (script != QChar::Script_Cyrillic)
        return &row->languages.front();
    const QByteArray language = CyrillicLanguageOf(letters).toLatin1();
    for (const ScriptLanguage& known : row->languages) {
        if (language == known.language)
            return &known;
    }
    return &row->languages.front();
}

bool IsCasedLower(char32_t character) {
    return QChar::isLower(character) && QChar::toUpper(character) != character;
}

bool IsCasedUpper(char32_t character) {
    return QChar::isUpper(character) && QChar::toLower(character) != character;
}

namespace {
constexpr char16_t kFinals[] = u"ךםןףץ";
constexpr char16_t kPlains[] = u"כמנפצ";
} // namespace

bool IsHebrewFinal(char32_t character) {
    return HebrewPlainForm(character) != character;
}

char32_t HebrewPlainForm(char32_t character) {
    for (std::size_t i = 0; kFinals[i] != 0; ++i) {
        if (kFinals[i] == character)
            return kPlains[i];
    }
    return character;
}
