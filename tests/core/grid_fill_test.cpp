#include "generation/GridFill.h"
#include "shell/SystemServices.h"

#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

// Readable QStrings in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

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
    const QString kinds = QStringLiteral("bcdfghjklmnpqrstvwxyzA"); // no vowel, one capital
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

// The draws of one cell: row and column until the cell is empty, then letter and luck until accepted.
TEST(FillGrid, DrawsComeInTheirOrder) {
    struct Case {
        const char* why;
        std::initializer_list<double> draws;
        QString letter;
    };
    const double z = 25.5 / 26, e = 4.5 / 26, b = 1.5 / 26;
    const Case cases[] = {
        // share 8%: none of the one free cell; (1,1) is taken, (1,3) is free
        {"an unused consonant is never taken, an unused vowel only when lucky",
         {0.99, 0.3, 0.0, 0.7, 0.9, z, 0.0, e, 0.5, b, 0.9},
         "b"},
        {"a lucky vowel is taken", {0.99, 0.3, 0.9, e, 0.01}, "e"},
    };
    for (const Case& c : cases) {
        Filled grid(1, 3, QStringLiteral("ab"));
        grid.random.draws = c.draws;
        grid.random.fallback = nullptr;
        grid.fill();
        EXPECT_EQ(grid.vars.grid[1][3], c.letter) << c.why;
        EXPECT_EQ(grid.random.count, static_cast<int>(c.draws.size())) << c.why;
    }

    // 13 free cells at 8% give one foreign cell, drawn first: a used letter is drawn again.
    Filled grid(1, 15, QStringLiteral("ab"));
    grid.random.draws = {0.99, 0.0, 0.0, 0.0, 0.2, 0.0, 0.05, 16.5 / 26};
    grid.fill();
    EXPECT_EQ(grid.vars.grid[1][4], "q");
    EXPECT_EQ(grid.cellsNotIn(QStringLiteral("abeiou")), 1);
}

// Capitals count as used characters, but fill letters are lower case: with no lower-case letter in
// the words, every cell outside the foreign share gets a vowel.
TEST(FillGrid, CapitalWordsGetVowelsAround) {
    Filled grid(20, 20, QStringLiteral("CATDOG"));
    grid.fill();
    int consonants = 0;
    EXPECT_TRUE(grid.everyCell([&](const QString& cell) {
        consonants += isLowerCaseLetter(cell) && !isVowel(cell) ? 1 : 0;
        return isLowerCaseLetter(cell) || QStringLiteral("CATDOG").contains(cell);
    }));
    EXPECT_LE(consonants, 8 * 394 / 100);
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
