// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Scripts.h"
#include "text/WordCharacters.h"

#include "support/PrintTo.h"
#include "support/ScriptLists.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <array>

namespace {

char32_t FirstCode(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return codes.isEmpty() ? 0 : codes.front();
}

// The script a cell's character fills for: a letter's own, or none (Common) for anything else.
QChar::Script FillScript(const QString& cell) {
    const char32_t c = FirstCode(cell);
    const QChar::Script script = QChar::script(c);
    const bool ofAScript = script != QChar::Script_Common && script != QChar::Script_Inherited &&
                           script != QChar::Script_Unknown;
    return QChar::isLetter(c) && ofAScript ? script : QChar::Script_Common;
}

// Every letter of every language the table gives the script, in both cases.
QSet<QString> AlphabetOf(QChar::Script script) {
    QSet<QString> letters;
    const ScriptRow* row = ScriptRowOf(script);
    if (!row)
        return letters;
    for (const ScriptLanguage& language : row->languages) {
        if (!language.letters)
            continue;
        const QString all = QString::fromUtf16(language.letters);
        for (const QChar letter : all) {
            letters << QString(letter) << QString(letter).toUpper();
        }
    }
    return letters;
}

struct WordsSeen {
    QSet<QString> characters;
    QSet<QChar::Script> scripts;
    QSet<QChar::Script> withCapitals;
    QSet<QChar::Script> withSmall;
    QSet<QString> capitals;
    int letters = 0;
    int capitalCount = 0;
};

WordsSeen SeeWords(const QStringList& words) {
    WordsSeen seen;
    for (const QString& word : words) {
        for (const QString& character : Characters(word)) {
            seen.characters << character;
            const char32_t c = FirstCode(character);
            if (IsHebrewFinal(c)) {
                const char32_t plain = HebrewPlainForm(c);
                seen.characters << QString::fromUcs4(&plain, 1);
            }
            const QChar::Script script = FillScript(character);
            seen.scripts << script;
            ++seen.letters;
            if (IsCasedUpper(c)) {
                seen.withCapitals << script;
                seen.capitals << character;
                ++seen.capitalCount;
            }
            if (IsCasedLower(c))
                seen.withSmall << script;
        }
    }
    return seen;
}

} // namespace

// The fill looks like the words, in every script: no fill cell holds a character of a script, a
// case or (where the script has no alphabet of its own here) a character that the words do not
// have, no Hebrew final form is drawn, and a list that mixes cases fills capitals at its words'
// share of them, each capital of the words among them, so no capital stands only in a word.
TEST(ScriptLists, TheFillLooksLikeTheWords) {
    constexpr int kPuzzles = 20;
    for (const ScriptList& list : ScriptLists()) {
        SCOPED_TRACE(list.name);
        const WordsSeen words = SeeWords(list.words);
        int fillCells = 0;
        int fillCapitals = 0;
        QHash<QString, int> puzzlesWithCapital;
        for (int seed = 1; seed <= kPuzzles; ++seed) {
            modVars vars;
            ASSERT_TRUE(PlaceScriptList(vars, list.words, 20, 20, static_cast<std::uint64_t>(seed)));
            std::array<std::array<bool, kMaxGridSize + 1>, kMaxGridSize + 1> wordCell{};
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 20; ++c)
                    wordCell[r][c] = !vars.grid[r][c].isEmpty();
            SeededRandom random(static_cast<std::uint64_t>(seed) + 1000);
            generation::FillGrid(vars, random);
            QSet<QString> capitalsFilled;
            for (int r = 1; r <= 20; ++r) {
                for (int c = 1; c <= 20; ++c) {
                    if (wordCell[r][c])
                        continue;
                    const QString& cell = vars.grid[r][c];
                    const char32_t code = FirstCode(cell);
                    const QChar::Script script = FillScript(cell);
                    ++fillCells;
                    ASSERT_TRUE(words.scripts.contains(script)) << cell.toStdString();
                    ASSERT_TRUE(!IsCasedUpper(code) || words.withCapitals.contains(script))
                        << cell.toStdString();
                    ASSERT_TRUE(!IsCasedLower(code) || words.withSmall.contains(script))
                        << cell.toStdString();
                    const QSet<QString> alphabet = AlphabetOf(script);
                    ASSERT_TRUE(words.characters.contains(cell) || alphabet.contains(cell))
                        << cell.toStdString();
                    ASSERT_FALSE(IsHebrewFinal(code)) << cell.toStdString();
                    if (IsCasedUpper(code)) {
                        ++fillCapitals;
                        capitalsFilled << cell;
                    }
                }
            }
            for (const QString& capital : capitalsFilled)
                ++puzzlesWithCapital[capital];
        }
        if (words.withCapitals.isEmpty() || words.withSmall.isEmpty())
            continue;
        // A mixed list: capitals at about the words' share, and every capital of the words in the
        // fill of most puzzles.
        const double wordShare = double(words.capitalCount) / words.letters;
        EXPECT_NEAR(double(fillCapitals) / fillCells, wordShare, 0.04);
        for (const QString& capital : words.capitals)
            EXPECT_GE(puzzlesWithCapital.value(capital), kPuzzles / 2) << capital.toStdString();
    }
}
