// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Word lists of real words in every script the game knows, as a new player would type them.

#include "generation/GridFill.h"
#include "generation/Placement.h"
#include "platform/HostServices.h"
#include "shell/modVars.h"
#include "text/WordCharacters.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

#include <vector>

// Supplies named word lists in many scripts and turns one of them into a puzzle held in a modVars.
// Placing comes first: it loads the words, grid size and directions into vars, then runs the
// game's own placement from a seed. Making a whole puzzle builds on that and fills the grid only
// when placement reports that it finished. Both steps work on the caller's vars, so what was set
// there stays after a false result.
struct ScriptList {
    const char* name;
    QStringList words;
};

// The table is built on the first call and kept for the rest of the program. Callers get a
// reference to that one vector, so they can hold on to it or to its entries without copying.
inline const std::vector<ScriptList>& ScriptLists() {
    static const std::vector<ScriptList> lists = {
        {"English",
         {"elephant", "giraffe", "monkey", "zebra", "tiger", "rabbit", "squirrel", "horse", "donkey", "camel",
          "badger", "otter"}},
        {"capitals",
         {"ELEPHANT", "GIRAFFE", "MONKEY", "ZEBRA", "TIGER", "RABBIT", "SQUIRREL", "HORSE", "DONKEY", "CAMEL",
          "BADGER", "OTTER"}},
        {"Title Case",
         {"London", "Paris", "Berlin", "Madrid", "Rome", "Vienna", "Dublin", "Oslo", "Prague", "Warsaw",
          "Lisbon", "Athens"}},
        {"French",
         {"éléphant", "girafe", "écureuil", "hérisson", "castor", "renard", "loup", "chèvre", "âne", "oiseau",
          "poisson", "forêt"}},
        {"German",
         {"straße", "mädchen", "größe", "brücke", "käse", "schlüssel", "müll", "fußball", "öl", "übung",
          "wald", "baum"}},
        {"German capitals",
         {"STRAßE", "MÄDCHEN", "GRÖßE", "BRÜCKE", "KÄSE", "SCHLÜSSEL", "MÜLL", "FUßBALL", "ÖL", "ÜBUNG",
          "WALD", "BAUM"}},
        {"German nouns",
         {"Straße", "Mädchen", "Größe", "Brücke", "Käse", "Schlüssel", "Müll", "Fußball", "Öl", "Übung",
          "Wald", "Baum", "Hund", "Katze"}},
        {"Spanish",
         {"niño", "mañana", "corazón", "ratón", "árbol", "camión", "pingüino", "jamón", "leche", "fútbol",
          "canción", "música"}},
        {"Greek",
         {"γάτα", "σκύλος", "ποντίκι", "άλογο", "αλεπού", "λύκος", "χελώνα", "πουλί", "ψάρι", "αρκούδα",
          "φίδι", "κότα"}},
        {"Greek capitals",
         {"ΓΑΤΑ", "ΣΚΥΛΟΣ", "ΠΟΝΤΙΚΙ", "ΑΛΟΓΟ", "ΑΛΕΠΟΥ", "ΛΥΚΟΣ", "ΧΕΛΩΝΑ", "ΠΟΥΛΙ", "ΨΑΡΙ", "ΑΡΚΟΥΔΑ",
          "ΦΙΔΙ", "ΚΟΤΑ"}},
        {"Russian",
         {"кошка", "собака", "мышь", "лошадь", "лиса", "волк", "медведь", "ёжик", "заяц", "белка", "корова",
          "птица"}},
        {"Ukrainian",
         {"кішка", "собака", "їжак", "лисиця", "ґанок", "вовк", "ведмідь", "заєць", "білка", "корова", "птах",
          "кінь"}},
        {"Belarusian",
         {"котка", "сабака", "воўк", "ліса", "мядзведзь", "вожык", "заяц", "вавёрка", "карова", "птушка",
          "конь", "зубр"}},
        {"Serbian",
         {"мачка", "пас", "миш", "коњ", "лисица", "вук", "медвед", "јеж", "зец", "ђак", "крава", "птица"}},
        {"English and Russian",
         {"cat", "dog", "mouse", "horse", "fox", "wolf", "кошка", "собака", "мышь", "лошадь", "лиса",
          "волк"}},
        {"Hebrew",
         {"שלום", "חתול", "כלב", "סוס", "ארנב", "דוב", "זאב", "ציפור", "נחש", "דג", "פרה", "עכבר", "תפוח",
          "לחם"}},
        {"Arabic",
         {"قطة", "كلب", "حصان", "أرنب", "دب", "ذئب", "عصفور", "ثعبان", "سمكة", "بقرة", "فأر", "جمل"}},
        {"Hindi",
         {"बिल्ली", "कुत्ता", "घोड़ा", "खरगोश", "भालू", "भेड़िया", "चिड़िया", "साँप", "मछली", "गाय", "चूहा", "हाथी"}},
        {"Thai", {"แมว", "สุนัข", "ม้า", "กระต่าย", "หมี", "หมาป่า", "นก", "งู", "ปลา", "วัว", "หนู", "ช้าง"}},
        {"Chinese",
         {"熊猫", "老虎", "狮子", "兔子", "猴子", "大象", "长颈鹿", "斑马", "狐狸", "松鼠", "骆驼", "企鹅"}},
        {"Japanese kana",
         {"ねこ", "いぬ", "うさぎ", "さかな", "とり", "きつね", "たぬき", "ぞう", "キリン", "パンダ",
          "ライオン", "ペンギン"}},
        {"Korean",
         {"고양이", "강아지", "토끼", "호랑이", "사자", "코끼리", "원숭이", "여우", "곰", "늑대", "다람쥐",
          "기린"}},
        {"Georgian",
         {"კატა", "ძაღლი", "ცხენი", "კურდღელი", "დათვი", "მგელი", "ჩიტი", "გველი", "თევზი", "ძროხა", "თაგვი",
          "მელია"}},
        {"Armenian",
         {"կատու", "շուն", "ձի", "նապաստակ", "արջ", "գայլ", "թռչուն", "օձ", "ձուկ", "կով", "մուկ", "աղվես",
          "անձրև"}},
        {"emoji",
         {"🐱🐶", "🐭🐹🐰", "🦊🐻", "🐼🐨🐯", "🦁🐮", "🐷🐸🐵", "🐔🐧", "🐦🐤🦆", "🦅🦉", "🐺🐗🐴"}},
    };
    return lists;
}

// The list's words put in play and hidden in a grid of the size, every direction allowed, as the
// options dialog does, from the seed; false when they could not all be placed.
inline bool PlaceScriptList(modVars& vars, const QStringList& words, int rows, int cols, std::uint64_t seed) {
    // Sorting works on a copy, as the caller's list is const and keeps its own order.
    QStringList sorted = words;
    // Longest words come first, and the stable sort keeps words of equal length in list order, so
    // word numbers don't depend on the sort's handling of ties. For example, cat, dog, mouse,
    // horse, fox, wolf becomes mouse, horse, wolf, cat, dog, fox.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return CharacterCount(a) > CharacterCount(b);
    });
    vars.wordCount = static_cast<std::int32_t>(sorted.size());
    // The loop below adds to this total, so a vars used for an earlier list must start again from
    // 0.
    vars.totalLetters = 0;
    for (int i = 0; i < sorted.size(); ++i) {
        // Words are numbered from 1, so sorted[0], the longest, goes into words[1]. Slots above
        // wordCount are not cleared and may still hold an earlier list.
        vars.words[i + 1] = sorted[i];
        // Lengths are counted with the same function as in the sort, not with QString::size(),
        // which counts UTF-16 units and would give 2 for a single emoji such as 🐱.
        vars.totalLetters += CharacterCount(sorted[i]);
    }
    // The sizes are narrowed to 16 bits, so rows and cols must each stay within 32767.
    vars.puzzleRows = static_cast<std::int16_t>(rows);
    vars.puzzleCols = static_cast<std::int16_t>(cols);
    // This replaces whatever directions the caller had chosen in vars.
    vars.allowHorizontal = vars.allowVertical = vars.allowDiagonal = true;
    // The generator is local, so each call starts afresh from the seed instead of carrying on from
    // an earlier puzzle.
    SeededRandom random(seed);
    generation::Placement placement(vars, random);
    placement.ClearPuzzle();
    // Starts at word 1, the longest, after the puzzle has been cleared.
    placement.PlaceFrom(1);
    return placement.placementState == generation::kPlacementDone;
}

// The list placed and its grid filled.
inline bool MakeScriptPuzzle(modVars& vars, const QStringList& words, int rows, int cols,
                             std::uint64_t seed) {
    if (!PlaceScriptList(vars, words, rows, cols, seed))
        return false;
    // Filling gets its own generator, so its starting point doesn't depend on how many numbers
    // placement drew. Seed 7 places with 7 and fills with 1007.
    SeededRandom random(seed + 1000);
    generation::FillGrid(vars, random);
    return true;
}
