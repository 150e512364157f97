// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/GridFill.h"
#include "platform/HostServices.h"
#include "support/PrintTo.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace {

using generation::FillGrid;

bool isVowel(const QString& cell) {
    return cell.size() == 1 && QStringLiteral("aeiou").contains(cell);
}

// A grid of the given size whose first cells, row by row, hold the letters of text (as placed words
// would), with totalLetters to match.
struct Filled {
    Filled(int rows, int cols, const QString& text) {
        vars.puzzleRows = static_cast<std::int16_t>(rows);
        vars.puzzleCols = static_cast<std::int16_t>(cols);
        for (int i = 0; i < text.size(); ++i)
            vars.grid[1 + i / cols][1 + i % cols] = text.mid(i, 1);
        vars.totalLetters = static_cast<std::int32_t>(text.size());
        random.fallback = [this] { return seeded.Rnd(); };
    }
    void fill() { FillGrid(vars, random); }

    // Cells of the puzzle holding a letter that the given text does not contain.
    int cellsNotIn(const QString& text) const {
        int count = 0;
        for (int r = 1; r <= vars.puzzleRows; ++r) {
            for (int c = 1; c <= vars.puzzleCols; ++c)
                count += text.contains(vars.grid[r][c]) ? 0 : 1;
        }
        return count;
    }
    template <typename Check> bool everyCell(Check check) const {
        for (int r = 1; r <= vars.puzzleRows; ++r) {
            for (int c = 1; c <= vars.puzzleCols; ++c) {
                if (!check(vars.grid[r][c]))
                    return false;
            }
        }
        return true;
    }

    modVars vars;
    SeededRandom seeded{42};
    ScriptedRandom random;
};

bool isLowerCaseLetter(const QString& cell) {
    return cell.size() == 1 && cell[0] >= u'a' && cell[0] <= u'z';
}

} // namespace

// 60 letters of 12 kinds in 20 x 20 leave 340 free cells; the first draw sets 3 to 8 per cent of them
// aside for letters the words do not use. With all five vowels among the words' letters, exactly
// those cells hold a letter from outside the words.
TEST(FillGrid, ForeignLettersTakeTheDrawnShareOfFreeCells) {
    const QString kinds = QStringLiteral("aeioubcdfghk");
    const QString text = kinds.repeated(5);
    struct Case {
        double firstDraw;
        int foreignCount;
    };
    for (const Case c : {Case{0.0, 10}, Case{0.5, 20}, Case{0.99, 27}}) {
        Filled grid(20, 20, text);
        grid.vars.grid[21][1] = QString();
        grid.vars.grid[30][30] = QStringLiteral("Z");
        grid.random.draws = {c.firstDraw};
        grid.fill();
        EXPECT_EQ(grid.cellsNotIn(kinds), c.foreignCount);
        EXPECT_TRUE(grid.everyCell([](const QString& cell) { return cell.size() == 1; }));
        // Cells outside the puzzle are left alone.
        EXPECT_TRUE(grid.vars.grid[21][1].isEmpty());
        EXPECT_TRUE(grid.vars.grid[1][21].isEmpty());
        EXPECT_EQ(grid.vars.grid[30][30], "Z");
    }
}

// The guard sits at 21 characters: 21 still get the drawn share of foreign letters (8 per cent of
// 2479 free cells is 198), 22 get none, whatever the share drawn.
TEST(FillGrid, ForeignLettersStopAtTwentyTwoKindsOfLetters) {
    const QString all = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (const auto& [kinds, foreign] : {std::pair{21, 198}, std::pair{22, 0}}) {
        const QString used = all.left(kinds);
        Filled grid(50, 50, used);
        grid.random.draws = {0.99};
        grid.fill();
        EXPECT_EQ(grid.cellsNotIn(used), foreign) << kinds;
    }
}

// Words that use 22 or more characters get no foreign letters: only their own letters and vowels.
TEST(FillGrid, ManyKindsOfLettersMeansNoForeignOnes) {
    const QString kinds = QStringLiteral("bcdfghjklmnpqrstvwxyz1"); // no vowel, one digit
    Filled grid(50, 50, kinds);
    grid.fill();
    int vowels = 0;
    EXPECT_TRUE(grid.everyCell([&](const QString& cell) {
        vowels += isVowel(cell) ? 1 : 0;
        return kinds.contains(cell) || isVowel(cell);
    }));
    // A vowel the words do not use is accepted one time in twenty: about 5/26 of 1/20 as often as
    // the 21 letters the words use.
    EXPECT_GT(vowels, 0);
    EXPECT_LT(vowels, 2500 / 20);
}

// Characters outside the basic plane count whole: 22 emoji that share their first UTF-16 unit are
// 22 kinds. Characters of no script fill from the words' own, so every cell gets one of them.
TEST(FillGrid, CharactersOutsideTheBasicPlaneCountWhole) {
    Filled grid(10, 10, QString());
    for (int i = 0; i < 22; ++i) {
        const char32_t emoji = U'\U0001F600' + static_cast<char32_t>(i);
        grid.vars.grid[1 + i / 10][1 + i % 10] = QString::fromUcs4(&emoji, 1);
    }
    grid.vars.totalLetters = 22;
    grid.random.draws = {0.99};
    grid.fill();
    QSet<QString> emoji;
    for (int i = 0; i < 22; ++i)
        emoji << grid.vars.grid[1 + i / 10][1 + i % 10];
    for (int i = 22; i < 100; ++i)
        EXPECT_TRUE(emoji.contains(grid.vars.grid[1 + i / 10][1 + i % 10])) << i;
}

// The draws: the share first, then for each foreign cell the cell among those still empty and the
// letter among the unused ones, then one letter for each other empty cell in reading order. A used
// letter weighs 20, an unused vowel 1, an unused consonant nothing.
TEST(FillGrid, DrawsComeInTheirOrder) {
    struct Case {
        double letterDraw;
        QString letter;
    };
    // "ab" in 1 x 3: the free cell picks among a (0-19), b (20-39), e, i, o, u (40-43).
    for (const Case& c : {Case{0.0, "a"}, Case{22.5 / 44, "b"}, Case{40.5 / 44, "e"}, Case{43.5 / 44, "u"}}) {
        Filled grid(1, 3, QStringLiteral("ab"));
        grid.random.draws = {0.99, c.letterDraw}; // share 8%: none of the one free cell
        grid.random.fallback = nullptr;
        grid.fill();
        EXPECT_EQ(grid.vars.grid[1][3], c.letter);
        EXPECT_EQ(grid.random.count, 2);
    }

    // 13 free cells at 8% give one foreign cell: the second empty one, with the 15th unused letter.
    Filled grid(1, 15, QStringLiteral("ab"));
    grid.random.draws = {0.99, 1.5 / 13, 14.5 / 24};
    grid.fill();
    EXPECT_EQ(grid.vars.grid[1][4], "q");
    EXPECT_EQ(grid.cellsNotIn(QStringLiteral("abeiou")), 1);
    EXPECT_EQ(grid.random.count, 3 + 12);
}

// A grid set by hand may hold texts of more than one character. Each counts as one character of
// the words, told by its first whole character: one that starts with a letter fills cells like any
// letter the words use (the cells share its text); one that does not is a character of no script,
// which fills from the words' own such characters: here itself alone, in every cell.
TEST(FillGrid, LongerTextsCountByTheirFirstCharacter) {
    struct Case {
        QString text;
        bool letter;
    };
    const Case cases[] = {{QStringLiteral("qu"), true},
                          {QStringLiteral(u"e\u0301"), true},
                          {QStringLiteral(u"\U0001F600x"), false},
                          {QStringLiteral("12"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Filled grid(10, 10, QString());
        grid.vars.grid[1][1] = c.text;
        grid.vars.grid[5][5] = c.text;
        grid.vars.totalLetters = 2;
        grid.fill();
        int withText = 0;
        EXPECT_TRUE(grid.everyCell([&](const QString& cell) {
            withText += cell == c.text ? 1 : 0;
            return cell == c.text || isLowerCaseLetter(cell);
        }));
        // Weighed 20 against the five vowels the words do not use: most of the 98 cells take it.
        if (c.letter)
            EXPECT_GT(withText, 2 + 98 / 2);
        else
            EXPECT_EQ(withText, 100);
    }
}

namespace {

// The upper critical value of chi-square with df degrees of freedom at p = 0.001 (Wilson and
// Hilferty's approximation, within a few hundredths for 10 or more degrees).
double ChiSquareLimit(int df) {
    const double k = 2.0 / (9.0 * df);
    const double root = 1 - k + 3.0902 * std::sqrt(k);
    return df * root * root * root;
}

QStringList LettersOf(const QString& text) {
    QStringList letters;
    for (int i = 0; i < text.size(); ++i)
        letters << text.mid(i, 1);
    return letters;
}

} // namespace

// Every empty cell is as likely as any other to get the foreign letter, and every unused letter of
// the words' alphabet as likely as any other to be it (chi-square tests at p = 0.001), in every
// script and case.
TEST(FillGrid, ForeignCellsAndLettersAreUniform) {
    struct Case {
        QString words;
        QString alphabet;
        QString vowels;
    };
    const Case cases[] = {
        {QStringLiteral("ab"), QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("aeiou")},
        {QStringLiteral("AB"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("AEIOU")},
        {QStringLiteral(u"αβ"), QStringLiteral(u"αβγδεζηθικλμνξοπρστυφχψω"), QStringLiteral(u"αεηιουω")},
        {QStringLiteral(u"аб"), QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
         QStringLiteral(u"аеёиоуыэюя")},
        {QStringLiteral(u"аї"), QStringLiteral(u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"),
         QStringLiteral(u"аеєиіїоуюя")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.toStdString());
        // Two used letters in 1 x 20: 18 free cells, one foreign cell when the share is 6 to 8 per cent.
        std::array<int, 18> atCell{};
        QHash<QString, int> letters;
        int foreign = 0;
        SeededRandom seeded(5);
        for (int run = 0; run < 12000; ++run) {
            Filled grid(1, 20, c.words);
            grid.random.fallback = [&] { return seeded.Rnd(); };
            grid.fill();
            for (int col = 3; col <= 20; ++col) {
                const QString cell = grid.vars.grid[1][col];
                ASSERT_TRUE(c.alphabet.contains(cell)) << cell.toStdString();
                if (!c.words.contains(cell) && !c.vowels.contains(cell)) {
                    ++atCell[col - 3];
                    ++letters[cell];
                    ++foreign;
                }
            }
        }
        // Half the runs have a foreign cell, most of them a consonant.
        ASSERT_GT(foreign, 3500);
        auto chiSquare = [](const auto& counts, int kinds, int total) {
            double sum = 0;
            const double expected = static_cast<double>(total) / kinds;
            for (int h : counts)
                sum += (h - expected) * (h - expected) / expected;
            return sum;
        };
        EXPECT_LT(chiSquare(atCell, 18, foreign), ChiSquareLimit(17));
        // An unused vowel can come from the other cells too: count the unused consonants only.
        std::vector<int> consonants;
        for (const QString& letter : LettersOf(c.alphabet)) {
            if (!c.words.contains(letter) && !c.vowels.contains(letter))
                consonants.push_back(letters.value(letter));
        }
        const int kinds = static_cast<int>(consonants.size());
        EXPECT_LT(chiSquare(consonants, kinds, foreign), ChiSquareLimit(kinds - 1));
    }
}

// The fill letters are those of the script the words are written in, in their case, so no word
// stands out by its letters: every filled cell holds a letter of the words' alphabet or one of the
// words' own letters (accented ones too), and every letter the words use turns up among the fill.
TEST(FillGrid, FillsInTheWordsOwnScriptAndCase) {
    struct Case {
        const char* name;
        QString words;
        QString alphabet;
    };
    const Case cases[] = {
        {"Latin", QStringLiteral("catdogmouse"), QStringLiteral("abcdefghijklmnopqrstuvwxyz")},
        {"capitals", QStringLiteral("CATDOGMOUSE"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"accented Latin", QStringLiteral(u"crèmebrûléeniñostraße"),
         QStringLiteral("abcdefghijklmnopqrstuvwxyz")},
        {"Greek", QStringLiteral(u"αλεπούχαϊδεύωπροϋπόθεση"), QStringLiteral(u"αβγδεζηθικλμνξοπρστυφχψω")},
        {"Greek capitals", QStringLiteral(u"ΑΛΕΠΟΥΓΑΤΑ"), QStringLiteral(u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ")},
        {"Russian", QStringLiteral(u"ёжикмедведьлиса"), QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя")},
        {"Ukrainian", QStringLiteral(u"білкаїжакґанок"),
         QStringLiteral(u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя")},
        {"Belarusian", QStringLiteral(u"воўкзубр"), QStringLiteral(u"абвгдеёжзійклмнопрстуўфхцчшыьэюя")},
        {"Armenian", QStringLiteral(u"կատուշուն"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Filled grid(20, 20, c.words);
        grid.fill();
        QSet<QString> fillLetters;
        for (int i = static_cast<int>(c.words.size()); i < 400; ++i) {
            const QString& cell = grid.vars.grid[1 + i / 20][1 + i % 20];
            EXPECT_TRUE(c.alphabet.contains(cell) || c.words.contains(cell)) << cell.toStdString();
            fillLetters << cell;
        }
        for (const QString& letter : LettersOf(c.words))
            EXPECT_TRUE(fillLetters.contains(letter)) << letter.toStdString();
    }
}

// A list mixing scripts fills each cell from one of them, in proportion to the words' letters:
// 30 Latin letters and 10 Cyrillic ones fill about three cells in four with Latin letters, and a
// script of a single letter, first or last, still fills its one cell in forty.
TEST(FillGrid, MixedScriptsShareTheCellsByTheirLetters) {
    const struct {
        int latinLetters;
        double latinShare;
        double tolerance; // about five standard deviations of 2460 cells
    } cases[] = {
        {30, 0.75, 110},
        {1, 0.025, 40},
        {39, 0.975, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latinLetters);
        const QString latin = QStringLiteral("catdogmouse").repeated(4).left(c.latinLetters);
        const QString cyrillic = QStringLiteral(u"кошкасобак").repeated(4).left(40 - c.latinLetters);
        Filled grid(50, 50, latin + cyrillic);
        grid.fill();
        int latinCells = 0;
        int cyrillicCells = 0;
        for (int i = 40; i < 2500; ++i) {
            const QString& cell = grid.vars.grid[1 + i / 50][1 + i % 50];
            const QChar::Script script = cell[0].script();
            latinCells += script == QChar::Script_Latin && cell[0].isLower() ? 1 : 0;
            cyrillicCells += script == QChar::Script_Cyrillic && cell[0].isLower() ? 1 : 0;
        }
        EXPECT_EQ(latinCells + cyrillicCells, 2460);
        EXPECT_NEAR(latinCells, 2460 * c.latinShare, c.tolerance);
    }
}

// An empty list: 3 to 8 per cent of all cells get any letter, the others vowels.
TEST(FillGrid, EmptyListGivesVowelsAndAFewOthers) {
    Filled grid(50, 50, QString());
    grid.fill();
    int consonants = 0;
    EXPECT_TRUE(grid.everyCell([&](const QString& cell) {
        consonants += isVowel(cell) ? 0 : 1;
        return isLowerCaseLetter(cell);
    }));
    EXPECT_GT(consonants, 0);
    EXPECT_LE(consonants, 200);
}
