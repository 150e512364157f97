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

} // namespace
