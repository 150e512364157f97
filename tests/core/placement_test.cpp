// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/Placement.h"
#include "platform/HostServices.h"
#include "shell/GridLine.h"
#include "support/PrintTo.h"

#include "support/FakePlatform.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using generation::kPlacementDone;
using generation::kPlacementFailed;
using generation::kPlacementUndecided;
using generation::Placement;

struct Directions {
    bool horizontal;
    bool vertical;
    bool diagonal;
};
constexpr Directions kAll{true, true, true};
constexpr Directions kHorizontal{true, false, false};
constexpr Directions kVertical{false, true, false};
constexpr Directions kDiagonal{false, false, true};

// A puzzle ready for placement: options set, words loaded as given, the grid emptied.
struct Puzzle {
    Puzzle(int rows, int cols, Directions directions, const QStringList& list) {
        vars.puzzleRows = static_cast<std::int16_t>(rows);
        vars.puzzleCols = static_cast<std::int16_t>(cols);
        vars.allowHorizontal = directions.horizontal;
        vars.allowVertical = directions.vertical;
        vars.allowDiagonal = directions.diagonal;
        vars.wordCount = static_cast<std::int32_t>(list.size());
        for (int i = 0; i < list.size(); ++i) {
            vars.words[i + 1] = list[i];
            vars.totalLetters += static_cast<std::int32_t>(list[i].size());
        }
        placement.ClearPuzzle();
    }

    void place() { placement.PlaceFrom(1); }

    // A row as text, "." for an empty cell.
    QString row(int r) const {
        QString text;
        for (int c = 1; c <= vars.puzzleCols; ++c)
            text += vars.grid[r][c].isEmpty() ? QStringLiteral(".") : vars.grid[r][c];
        return text;
    }
    int filledCells() const {
        int filled = 0;
        for (int r = 1; r <= kMaxGridSize; ++r) {
            for (int c = 1; c <= kMaxGridSize; ++c)
                filled += vars.grid[r][c].isEmpty() ? 0 : 1;
        }
        return filled;
    }
    // Whether the word reads along some line of the grid, in any of the eight reading directions.
    bool holds(const QString& word) const {
        const int length = static_cast<int>(word.size());
        for (int r = 1; r <= vars.puzzleRows; ++r) {
            for (int c = 1; c <= vars.puzzleCols; ++c) {
                for (const Direction direction : kDirections) {
                    for (const GridStep step : {StepOf(direction), StepOf(direction).reversed()}) {
                        const LineOfCells line({r, c}, step, length);
                        int k = 0;
                        for (; k < length; ++k) {
                            const auto [rr, cc] = line[k];
                            if (rr < 1 || rr > vars.puzzleRows || cc < 1 || cc > vars.puzzleCols ||
                                vars.grid[rr][cc] != word.mid(k, 1))
                                break;
                        }
                        if (k == length)
                            return true;
                    }
                }
            }
        }
        return false;
    }

    modVars vars;
    ScriptedRandom random;
    Placement placement{vars, random};
};

QStringList texts(const std::vector<PlacementCandidate>& candidates) {
    QStringList result;
    for (const auto& candidate : candidates)
        result << candidate.text();
    return result;
}

QString randomWord(std::mt19937& engine, int length, char lastLetter) {
    std::uniform_int_distribution<int> letter('a', lastLetter);
    QString word;
    for (int k = 0; k < length; ++k)
        word += QChar(letter(engine));
    return word;
}

} // namespace

// A candidate is every start cell and allowed direction where the word fits on empty cells.
TEST(Candidates, CountsFollowTheAllowedDirections) {
    struct Case {
        int size;
        Directions directions;
        QString word;
        std::array<int, 4> perDirection; // right, down, downright, downleft
    };
    const Case cases[] = {
        {5, kHorizontal, "cat", {15, 0, 0, 0}},
        {20, kAll, "word", {340, 340, 289, 289}},
        {5, kDiagonal, "horse", {0, 0, 1, 1}},
        {5, kVertical, "horses", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(c.size, c.size, c.directions, {c.word});
        puzzle.placement.CollectCandidates(1);
        std::array<int, 4> counted{};
        for (const auto& candidate : puzzle.vars.placementCandidates[1])
            ++counted[static_cast<int>(candidate.direction)];
        EXPECT_EQ(counted, c.perDirection) << c.word.toStdString();
    }
}

// Candidates are numbered row by row, column by column, and right, down, downright, downleft in a cell.
TEST(Candidates, AreNumberedInScanOrder) {
    Puzzle puzzle(20, 20, kAll, {"word"});
    puzzle.placement.CollectCandidates(1);
    const QStringList found = texts(puzzle.vars.placementCandidates[1]);
    EXPECT_EQ(found.mid(0, 7), QStringList({"1,1,right", "1,1,down", "1,1,downright", "1,2,right", "1,2,down",
                                            "1,2,downright", "1,3,right"}));
    EXPECT_EQ(found.indexOf("1,4,downleft"), found.indexOf("1,4,downright") + 1);
    EXPECT_FALSE(found.contains("1,3,downleft"));
    EXPECT_EQ(found.last(), "20,17,right");
    EXPECT_EQ(found.filter("downleft").last(), "17,20,downleft");
}

// The search counts and picks candidates without listing them; on any grid it must pick exactly the
// candidate that AddCandidate's list numbers i.
TEST(Candidates, SearchPicksTheCandidateAddCandidateNumbers) {
    std::mt19937 engine(20240611);
    for (int trial = 0; trial < 60; ++trial) {
        std::uniform_int_distribution<int> size(5, 50);
        const int rows = size(engine);
        const int cols = size(engine);
        const Directions directions{engine() % 2 == 0, engine() % 2 == 0, engine() % 2 == 0};
        const int length = std::uniform_int_distribution<int>(0, 12)(engine);
        Puzzle puzzle(rows, cols, directions, {randomWord(engine, length, 'z')});
        std::bernoulli_distribution filled(std::uniform_real_distribution<double>(0, 0.5)(engine));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (filled(engine))
                    puzzle.vars.grid[r][c] = QStringLiteral("#");
            }
        }

        std::vector<PlacementCandidate> expected;
        std::swap(expected, puzzle.vars.placementCandidates[1]);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                for (Direction d :
                     {Direction::Right, Direction::Down, Direction::DownRight, Direction::DownLeft}) {
                    const bool allowed = d == Direction::Right  ? directions.horizontal
                                         : d == Direction::Down ? directions.vertical
                                                                : directions.diagonal;
                    if (allowed)
                        puzzle.placement.AddCandidate(r, c, 1, length, d);
                }
            }
        }
        std::swap(expected, puzzle.vars.placementCandidates[1]);
        puzzle.placement.CollectCandidates(1);
        ASSERT_EQ(texts(puzzle.vars.placementCandidates[1]), texts(expected)) << "trial " << trial;

        const int count = static_cast<int>(expected.size());
        if (count == 0 || length == 0)
            continue;
        for (int i : {0, count / 3, count - 1}) {
            const auto& candidate = expected[i];
            puzzle.random.draws = {(i + 0.5) / count, 0.0};
            puzzle.placement.placementState = kPlacementUndecided;
            puzzle.place();
            ASSERT_EQ(puzzle.placement.placementState, kPlacementDone);
            ASSERT_EQ(puzzle.vars.grid[candidate.row][candidate.col], puzzle.vars.words[1].left(1))
                << candidate.text().toStdString();
            puzzle.placement.WriteWord(puzzle.vars.words[1], candidate.row, candidate.col,
                                       candidate.direction, true);
        }
    }
}

// One draw picks the candidate, floor(count x) + 1; the next one the reading order, reversed from 0.5 up.
TEST(Placement, ScriptedDrawsPickCandidateAndReadingOrder) {
    Puzzle puzzle(5, 5, kHorizontal, {"cat"});
    puzzle.random.draws = {0.5, 0.7}; // candidate 8 of 15: 3,2,right; reversed
    puzzle.place();
    EXPECT_EQ(puzzle.placement.placementState, kPlacementDone);
    EXPECT_EQ(puzzle.random.count, 2);
    const QStringList rows = {puzzle.row(1), puzzle.row(2), puzzle.row(3), puzzle.row(4), puzzle.row(5)};
    EXPECT_EQ(rows, QStringList({".....", ".....", ".tac.", ".....", "....."}));
}

// The horse example: in a 5 x 5 grid with only diagonals, the word takes one of the two long diagonals.
TEST(Placement, HorseTakesOneOfTheLongDiagonals) {
    struct Case {
        double pick;
        double order;
        QString diagonalDown; // (1,1) to (5,5)
        QString diagonalUp;   // (1,5) to (5,1); the two cross at (3,3)
    };
    const Case cases[] = {
        {0.0, 0.2, "horse", "..r.."},
        {0.0, 0.5, "esroh", "..r.."},
        {0.9, 0.1, "..r..", "horse"},
        {0.9, 0.6, "..r..", "esroh"},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(5, 5, kDiagonal, {"horse"});
        puzzle.random.draws = {c.pick, c.order};
        puzzle.place();
        QString down;
        QString up;
        for (int k = 1; k <= 5; ++k) {
            down += puzzle.vars.grid[k][k].isEmpty() ? "." : puzzle.vars.grid[k][k];
            up += puzzle.vars.grid[k][6 - k].isEmpty() ? "." : puzzle.vars.grid[k][6 - k];
        }
        EXPECT_EQ(down, c.diagonalDown);
        EXPECT_EQ(up, c.diagonalUp);
        EXPECT_EQ(puzzle.filledCells(), 5);
    }
}

// In a single row of six cells, abcd at column 2 leaves no room for ef: the search takes abcd off,
// draws again past the candidate already tried, and places both.
TEST(Placement, BacksUpWhenALaterWordFindsNoRoom) {
    Puzzle puzzle(1, 6, kHorizontal, {"abcd", "ef"});
    // abcd: candidate 2 (column 2), own order; ef finds nothing. abcd: candidate 2 again (tried),
    // then 3 (column 3), reversed; ef: its only candidate, own order.
    puzzle.random.draws = {0.5, 0.1, 0.4, 0.9, 0.8, 0.3, 0.2};
    puzzle.place();
    EXPECT_EQ(puzzle.placement.placementState, kPlacementDone);
    EXPECT_EQ(puzzle.row(1), "efdcba");
    EXPECT_EQ(puzzle.random.count, 7);
    EXPECT_TRUE(puzzle.random.draws.empty());
}

// Every untried candidate is equally likely, also after a back-up, and both reading orders occur.
TEST(Placement, OutcomesAreUniformOverUntriedCandidates) {
    // abcd at column 2 always fails; its other two candidates then get half the runs each.
    int atColumn1 = 0;
    int reversed = 0;
    const int runs = 4000;
    SeededRandom seeded(7);
    for (int run = 0; run < runs; ++run) {
        Puzzle puzzle(1, 6, kHorizontal, {"abcd", "ef"});
        puzzle.random.fallback = [&] { return seeded.Rnd(); };
        puzzle.place();
        ASSERT_EQ(puzzle.placement.placementState, kPlacementDone);
        const QString row = puzzle.row(1);
        ASSERT_TRUE(row.endsWith("ef") || row.endsWith("fe") || row.startsWith("ef") || row.startsWith("fe"))
            << row.toStdString();
        atColumn1 += row.indexOf(QRegularExpression("abcd|dcba")) == 0 ? 1 : 0;
        reversed += row.contains("dcba") ? 1 : 0;
    }
    EXPECT_NEAR(atColumn1, runs / 2, runs * 0.04);
    EXPECT_NEAR(reversed, runs / 2, runs * 0.04);

    // cat alone in 5 x 5, horizontal: each of the 15 candidates about equally often (chi-square, 14 df).
    std::array<int, 15> hits{};
    const int catRuns = 15000;
    for (int run = 0; run < catRuns; ++run) {
        Puzzle puzzle(5, 5, kHorizontal, {"cat"});
        puzzle.random.fallback = [&] { return seeded.Rnd(); };
        puzzle.place();
        for (int r = 1; r <= 5; ++r) {
            const int col = puzzle.row(r).indexOf(QRegularExpression("cat|tac"));
            if (col >= 0)
                ++hits[(r - 1) * 3 + col];
        }
    }
    double chiSquare = 0;
    for (int h : hits)
        chiSquare += (h - catRuns / 15.0) * (h - catRuns / 15.0) / (catRuns / 15.0);
    EXPECT_LT(chiSquare, 36.1); // p = 0.001
}

// Words never share a cell, not even on an equal letter, and every word is placed.
TEST(Placement, EveryWordOnCellsOfItsOwn) {
    struct Case {
        int size;
        Directions directions;
        int words;
        int shortest;
        int longest;
        char lastLetter; // few different letters make equal letters common
    };
    const Case cases[] = {
        {5, kAll, 2, 3, 3, 'c'},
        {20, kAll, 20, 4, 8, 'e'},
        {15, {true, true, false}, 20, 5, 9, 'd'},
        {20, kHorizontal, 12, 17, 17, 'b'},
        {50, kAll, 50, 6, 15, 'f'},
    };
    std::mt19937 engine(99);
    SeededRandom seeded(11);
    for (const Case& c : cases) {
        for (int run = 0; run < 60; ++run) {
            QStringList words;
            std::uniform_int_distribution<int> length(c.shortest, c.longest);
            for (int i = 0; i < c.words; ++i)
                words << randomWord(engine, length(engine), c.lastLetter);
            std::stable_sort(words.begin(), words.end(),
                             [](const QString& a, const QString& b) { return a.size() > b.size(); });
            Puzzle puzzle(c.size, c.size, c.directions, words);
            puzzle.random.fallback = [&] { return seeded.Rnd(); };
            puzzle.place();
            ASSERT_EQ(puzzle.placement.placementState, kPlacementDone) << "size " << c.size << " run " << run;
            ASSERT_EQ(puzzle.filledCells(), puzzle.vars.totalLetters) << "size " << c.size << " run " << run;
            for (const QString& word : words)
                ASSERT_TRUE(puzzle.holds(word)) << word.toStdString();
        }
    }
}

// A list that cannot fit ends with state 1 and every placement taken off again, by proof.
TEST(Placement, ListsThatCannotFitEndWithAnEmptyGrid) {
    struct Case {
        const char* why;
        int rows;
        int cols;
        Directions directions;
        QStringList words;
    };
    const Case cases[] = {
        {"six columns' worth in five columns",
         5,
         5,
         kVertical,
         {"abcde", "fghij", "klmno", "pqrst", "uvwxy", "zabcd"}},
        {"only found by trying every order", 2, 6, kHorizontal, {"abcd", "efgh", "ijk"}},
        {"first word longer than any line", 5, 5, kAll, {"abcdefgh", "ab"}},
        // 11 + 10 > 20: each row holds one of them at most, and there are 21.
        {"one word more than rows", 20, 20, kHorizontal,
         QStringList(20, QStringLiteral("abcdefghijk")) << QStringLiteral("abcdefghij")},
        // Each column with an 11-letter word has 9 cells left: the three 10-letter ones need two more.
        {"words that do not pack into the lines", 20, 20, kVertical,
         QStringList(19, QStringLiteral("abcdefghijk")) << QStringList(3, QStringLiteral("abcdefghij"))},
        // A diagonal keeps to one colour of the chessboard, and each colour holds at most twelve.
        {"more diagonal words than the two colours hold", 20, 20, kDiagonal,
         QStringList(25, QStringLiteral("abcdefghij"))},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(c.rows, c.cols, c.directions, c.words);
        SeededRandom seeded(3);
        puzzle.random.fallback = [&] { return seeded.Rnd(); };
        puzzle.place();
        EXPECT_EQ(puzzle.placement.placementState, kPlacementFailed) << c.why;
        EXPECT_EQ(puzzle.filledCells(), 0) << c.why;
        EXPECT_FALSE(puzzle.placement.budgetExhausted()) << c.why;
        // Proved long before the player's wait would be over.
        EXPECT_LT(puzzle.placement.workDone(), Placement::kDefaultWorkBudget / 10) << c.why;
    }
}

// With no words, placement is done at once and draws nothing.
TEST(Placement, EmptyListIsDoneAtOnce) {
    Puzzle puzzle(20, 20, kAll, {});
    puzzle.place();
    EXPECT_EQ(puzzle.placement.placementState, kPlacementDone);
    EXPECT_EQ(puzzle.filledCells(), 0);
    EXPECT_EQ(puzzle.random.count, 0);
}

// A search that cannot finish within its work budget gives up as a failure, without proof, its
// grid empty and its work within the budget; so does one whose random source keeps giving the
// candidate already tried.
TEST(Placement, WorkBudgetEndsASearchThatWouldRunOn) {
    struct Case {
        const char* why;
        Puzzle puzzle;
        std::function<double()> draws;
        std::int64_t budget;
    };
    SeededRandom seeded(5);
    // Twenty-five 21-letter words on 39 x 24, vertical and diagonal: no count tells whether they fit,
    // and ten times the program's budget places them on no seed tried.
    Case cases[] = {
        {"no count shows whether they fit",
         Puzzle(39, 24, {false, true, true}, QStringList(25, QString(21, QLatin1Char('w')))),
         [&] { return seeded.Rnd(); }, 2'000'000},
        {"always the failing candidate", Puzzle(1, 6, kHorizontal, {"abcd", "ef"}), [] { return 0.5; },
         100'000},
    };
    for (Case& c : cases) {
        c.puzzle.random.fallback = c.draws;
        c.puzzle.placement.setWorkBudget(c.budget);
        c.puzzle.place();
        EXPECT_EQ(c.puzzle.placement.placementState, kPlacementFailed) << c.why;
        EXPECT_TRUE(c.puzzle.placement.budgetExhausted()) << c.why;
        EXPECT_EQ(c.puzzle.filledCells(), 0) << c.why;
        // The player waits for the budget and hardly more.
        EXPECT_LE(c.puzzle.placement.workDone(), c.budget + c.budget / 100) << c.why;
    }
}

// Lists that fit only in few ways are placed within the program's budget on every seed, every
// word on cells of its own: many words of equal length; the most letters the size test lets
// through on the largest grid, in words of 31 and 32 letters that block one another in every
// direction but their own; and lists that fit only when nearly all their words run one way.
TEST(Placement, HardListsArePlacedWithinTheBudget) {
    struct Case {
        const char* why;
        int rows;
        int cols;
        Directions directions;
        QStringList words;
        int seeds;
    };
    const Case cases[] = {
        {"25 words of 10 letters on 20 x 20", 20, 20, kAll, QStringList(25, QStringLiteral("abcdefghij")),
         40},
        {"1562 letters on 50 x 50", 50, 50, kAll,
         QStringList(12, QString(32, QLatin1Char('x'))) << QStringList(38, QString(31, QLatin1Char('y'))),
         500},
        {"45 words of 17 letters on 50 rows of 25",
         50,
         25,
         {true, false, true},
         QStringList(45, QString(17, QLatin1Char('z'))),
         20},
        {"35 words of 5 letters on the diagonals of 8 x 36", 8, 36, kDiagonal,
         QStringList(35, QStringLiteral("abcde")), 20},
    };
    for (const Case& c : cases) {
        int letters = 0;
        for (const QString& word : c.words)
            letters += static_cast<int>(word.size());
        for (int seed = 1; seed <= c.seeds; ++seed) {
            Puzzle puzzle(c.rows, c.cols, c.directions, c.words);
            SeededRandom seeded(seed);
            puzzle.random.fallback = [&] { return seeded.Rnd(); };
            puzzle.place();
            ASSERT_EQ(puzzle.placement.placementState, kPlacementDone) << c.why << ", seed " << seed;
            ASSERT_EQ(puzzle.filledCells(), letters) << c.why << ", seed " << seed;
            ASSERT_LE(puzzle.placement.workDone(), Placement::kDefaultWorkBudget)
                << c.why << ", seed " << seed;
        }
    }
}

// ClearPuzzle empties all 50 x 50 cells and the candidate table, whatever the puzzle's size.
TEST(Placement, ClearPuzzleEmptiesEverything) {
    Puzzle puzzle(5, 5, kAll, {"cat"});
    puzzle.vars.grid[1][1] = "x";
    puzzle.vars.grid[50][50] = "y";
    puzzle.vars.placementCandidates[50].push_back({1, 1, Direction::Down});
    puzzle.placement.placementState = kPlacementDone;
    puzzle.placement.ClearPuzzle();
    EXPECT_EQ(puzzle.placement.placementState, kPlacementUndecided);
    EXPECT_EQ(puzzle.filledCells(), 0);
    EXPECT_TRUE(puzzle.vars.placementCandidates[50].empty());
}
