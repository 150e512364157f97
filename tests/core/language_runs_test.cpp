// SPDX-License-Identifier: GPL-3.0-or-later
// A text cut into runs by the language of its words, for the game's own speech.

#include "text/LanguageRuns.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

std::string Shown(const std::vector<modAPI::SpokenRun>& runs) {
    std::string text;
    for (const modAPI::SpokenRun& run : runs)
        text += "[" + run.language.toStdString() + "] " + run.text.toStdString() + " | ";
    return text;
}

// Each word in its script's language, the marks and spaces with the run before them.
TEST(LanguageRuns, EachWordInItsLanguage) {
    struct Case {
        QString text;
        std::vector<modAPI::SpokenRun> runs;
    };
    const Case cases[] = {
        {QStringLiteral("Correct! You found the word γάτα!"),
         {{QStringLiteral("Correct! You found the word"), {}},
          {QStringLiteral("γάτα!"), QStringLiteral("el")}}},
        {QStringLiteral("β, row 1, column 2, marked"),
         {{QStringLiteral("β,"), QStringLiteral("el")}, {QStringLiteral("row 1, column 2, marked"), {}}}},
        {QStringLiteral("кошка - 3 words, 1 of 2"),
         {{QStringLiteral("кошка -"), QStringLiteral("ru")}, {QStringLiteral("3 words, 1 of 2"), {}}}},
        {QStringLiteral("the words γάτα σκύλος"),
         {{QStringLiteral("the words"), {}}, {QStringLiteral("γάτα σκύλος"), QStringLiteral("el")}}},
        {QStringLiteral("Play a Puzzle, 1 of 4"), {{QStringLiteral("Play a Puzzle, 1 of 4"), {}}}},
        {QStringLiteral("  "), {}},
    };
    for (const Case& c : cases) {
        const std::vector<modAPI::SpokenRun> runs = LanguageRuns(c.text);
        EXPECT_EQ(runs, c.runs) << c.text.toStdString() << "\n got " << Shown(runs);
    }
}

// In another interface language its own script is its own voice (a run of no language), a list's
// word of another script in that script's language, and Latin letters among Greek or Cyrillic in
// English.
TEST(LanguageRuns, TheInterfacesOwnScriptInItsVoice) {
    struct Case {
        QString interfaceLanguage;
        QString text;
        std::vector<modAPI::SpokenRun> runs;
    };
    const Case cases[] = {
        {"de",
         QStringLiteral("Richtig! Sie haben das Wort γάτα gefunden."),
         {{QStringLiteral("Richtig! Sie haben das Wort"), {}},
          {QStringLiteral("γάτα"), QStringLiteral("el")},
          {QStringLiteral("gefunden."), {}}}},
        {"fr",
         QStringLiteral("Bravo ! Vous avez trouvé le mot chat"),
         {{QStringLiteral("Bravo ! Vous avez trouvé le mot chat"), {}}}},
        {"ru",
         QStringLiteral("Правильно! Вы нашли слово cat."),
         {{QStringLiteral("Правильно! Вы нашли слово"), {}}, {QStringLiteral("cat."), QStringLiteral("en")}}},
        {"ru",
         QStringLiteral("Lexomir - Выбор списка, кошка - 3 слова, 1 из 2"),
         {{QStringLiteral("Lexomir -"), QStringLiteral("en")},
          {QStringLiteral("Выбор списка, кошка - 3 слова, 1 из 2"), {}}}},
        {"ru",
         QStringLiteral("слово їжак, γάτα"),
         {{QStringLiteral("слово"), {}},
          {QStringLiteral("їжак,"), QStringLiteral("uk")},
          {QStringLiteral("γάτα"), QStringLiteral("el")}}},
        {"el", QStringLiteral("γ, γραμμή 1, στήλη 2"), {{QStringLiteral("γ, γραμμή 1, στήλη 2"), {}}}},
        {"el",
         QStringLiteral("Σωστά! Βρήκατε τη λέξη кошка"),
         {{QStringLiteral("Σωστά! Βρήκατε τη λέξη"), {}}, {QStringLiteral("кошка"), QStringLiteral("ru")}}},
    };
    for (const Case& c : cases) {
        const std::vector<modAPI::SpokenRun> runs = LanguageRuns(c.text, c.interfaceLanguage);
        EXPECT_EQ(runs, c.runs) << c.interfaceLanguage.toStdString() << ": " << c.text.toStdString()
                                << "\n got " << Shown(runs);
    }
}

} // namespace
