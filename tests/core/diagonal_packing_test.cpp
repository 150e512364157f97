// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/DiagonalPacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using generation::DiagonalWordsMayFit;
using generation::OccupiedCells;

std::vector<int> repeated(int count, int length) {
    return std::vector<int>(static_cast<std::size_t>(count), length);
}

// Words laid at random along the diagonals of a grid, each on free cells, until many tries in a row
// find no room: a list that is known to fit.
struct LaidWords {
    struct Word {
        int row;
        int col;
        int dc;
        int length;
    };

    LaidWords(std::mt19937& engine, int rows, int cols, int shortest, int longest) {
        std::uniform_int_distribution<int> row(1, rows);
        std::uniform_int_distribution<int> col(1, cols);
        std::uniform_int_distribution<int> length(shortest, longest);
        OccupiedCells taken{};
        for (int misses = 0; misses < 400;) {
            const Word word{row(engine), col(engine), engine() % 2 == 0 ? 1 : -1, length(engine)};
            const int lastCol = word.col + (word.length - 1) * word.dc;
            bool fits = word.row + word.length - 1 <= rows && lastCol >= 1 && lastCol <= cols;
            for (int k = 0; fits && k < word.length; ++k)
                fits = taken[word.row + k][word.col + k * word.dc] == 0;
            if (!fits) {
                ++misses;
                continue;
            }
            misses = 0;
            for (int k = 0; k < word.length; ++k)
                taken[word.row + k][word.col + k * word.dc] = 1;
            words.push_back(word);
        }
    }

    // The lengths of the words for which keep says no, longest first, and the cells of the others.
    std::vector<int> lengths(const std::function<bool(std::size_t)>& keep, OccupiedCells& taken) const {
        std::vector<int> result;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& word = words[i];
            if (!keep(i)) {
                result.push_back(word.length);
                continue;
            }
            for (int k = 0; k < word.length; ++k)
                taken[word.row + k][word.col + k * word.dc] = 1;
        }
        std::sort(result.begin(), result.end(), std::greater<>());
        return result;
    }

    std::vector<Word> words;
};

} // namespace

// Lists that are known to fit, because they were just laid out on the grid, are never refused: on
// the empty grid, and on a grid where every other one of the words is in place already.
TEST(DiagonalPacking, NeverRefusesAListThatFits) {
    std::mt19937 engine(36);
    for (int trial = 0; trial < 400; ++trial) {
        std::uniform_int_distribution<int> size(5, 30);
        const int rows = size(engine);
        const int cols = size(engine);
        const int shortest = std::uniform_int_distribution<int>(2, std::min(rows, cols))(engine);
        const int longest = std::uniform_int_distribution<int>(shortest, std::min(rows, cols))(engine);
        const LaidWords laid(engine, rows, cols, shortest, longest);
        for (const bool half : {false, true}) {
            OccupiedCells taken{};
            const std::vector<int> lengths =
                laid.lengths([&](std::size_t i) { return half && i % 2 == 0; }, taken);
            ASSERT_TRUE(DiagonalWordsMayFit(taken, rows, cols, lengths))
                << "trial " << trial << ": " << rows << "x" << cols << ", " << lengths.size() << " words"
                << (half ? " beside as many in place" : "");
        }
    }
}

// Each colour of 20 x 20 holds at most twelve diagonal words of 10 letters: 24 may fit, 25 cannot.
// Counting stops at its step limit and then proves nothing. Lengths the lines cannot hold at all,
// or more words than the lines hold even one way each, are refused without any search.
TEST(DiagonalPacking, CountsEachColourOfTheChessboard) {
    struct Case {
        const char* why;
        int rows;
        int cols;
        std::vector<int> lengths;
        long steps;
        bool mayFit;
    };
    const Case cases[] = {
        {"twelve a colour", 20, 20, repeated(24, 10), generation::kDiagonalPackingSteps, true},
        {"one more than twelve a colour", 20, 20, repeated(25, 10), generation::kDiagonalPackingSteps, false},
        {"out of steps", 20, 20, repeated(25, 10), 100, true},
        {"longer than the longest diagonal", 10, 12, {11}, generation::kDiagonalPackingSteps, false},
        // Two diagonals of 5 x 5 hold five letters, and they cross.
        {"the two long diagonals cross", 5, 5, {5, 5}, generation::kDiagonalPackingSteps, false},
        {"one long diagonal", 5, 5, {5, 4, 4}, generation::kDiagonalPackingSteps, true},
        {"words of no letters", 5, 5, {0, 0, 0}, generation::kDiagonalPackingSteps, true},
    };
    const OccupiedCells empty{};
    for (const Case& c : cases)
        EXPECT_EQ(DiagonalWordsMayFit(empty, c.rows, c.cols, c.lengths, c.steps), c.mayFit) << c.why;
}

// Taken cells are no room: with the middle cell of 5 x 5 taken, no diagonal holds five letters.
TEST(DiagonalPacking, TakenCellsAreNoRoom) {
    OccupiedCells taken{};
    EXPECT_TRUE(DiagonalWordsMayFit(taken, 5, 5, std::vector<int>{5}));
    taken[3][3] = 1;
    EXPECT_FALSE(DiagonalWordsMayFit(taken, 5, 5, std::vector<int>{5}));
    EXPECT_TRUE(DiagonalWordsMayFit(taken, 5, 5, std::vector<int>{2, 2, 2, 2}));
}

// Across an even number of columns, a grid whose taken cells mirror each other from left to right
// gives each colour as many words as the other, so one colour's count answers for both. It must
// answer as counting both does: the same free cells with one more column, all taken, have no
// mirror, and both colours are counted out.
TEST(DiagonalPacking, MirroredColoursAnswerAsCountingBoth) {
    std::mt19937 engine(3636);
    int refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 2 * std::uniform_int_distribution<int>(2, 10)(engine) + 1;
        const int cols = 2 * std::uniform_int_distribution<int>(3, 10)(engine);
        std::bernoulli_distribution take(std::uniform_real_distribution<double>(0, 0.3)(engine));
        OccupiedCells mirrored{};
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols / 2; ++c) {
                const std::uint8_t taken = take(engine) ? 1 : 0;
                mirrored[r][c] = taken;
                mirrored[r][cols + 1 - c] = taken;
            }
        }
        OccupiedCells widened = mirrored;
        for (int r = 1; r <= rows; ++r)
            widened[r][cols + 1] = 1;
        const int length = std::uniform_int_distribution<int>(2, std::min(rows, cols))(engine);
        const int words = std::uniform_int_distribution<int>(1, rows * cols / length / 2 + 1)(engine);
        const std::vector<int> lengths = repeated(words, length);
        const bool mayFit = DiagonalWordsMayFit(mirrored, rows, cols, lengths, 1'000'000);
        ASSERT_EQ(mayFit, DiagonalWordsMayFit(widened, rows, cols + 1, lengths, 1'000'000))
            << "trial " << trial << ": " << rows << "x" << cols << ", " << words << " words of " << length;
        refused += mayFit ? 0 : 1;
    }
    // Both answers turn up.
    EXPECT_GT(refused, 30);
    EXPECT_LT(refused, 270);
}
