// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The game's generator must give exactly the draws the standard library's 64-bit Mersenne Twister
// and unit distribution give, so a seed makes the same puzzle as it always did.
TEST(SeededRandom, DrawsAsTheStandardTwisterAndUnitDistribution) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 0x9e3779b97f4a7c15ULL, ~0ULL}) {
        SeededRandom random(seed);
        std::mt19937_64 engine(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // Past several twists of the state, whose stretches wrap differently.
        for (int i = 0; i < 2000; ++i) {
            const double expected = unit(engine);
            const double drawn = random.Rnd();
            ASSERT_EQ(drawn, expected) << "seed " << seed << ", draw " << i;
            ASSERT_GE(drawn, 0.0);
            ASSERT_LT(drawn, 1.0);
        }
    }
}

} // namespace

namespace {

// Many draws at once are the very draws one at a time, whatever the lengths asked for and wherever
// they start or end in the generator's blocks of 312.
TEST(SeededRandom, RunsOfDrawsAreTheDrawsOneAtATime) {
    SeededRandom single(7);
    SeededRandom runs(7);
    int drawn = 0;
    for (const std::size_t length : {0, 1, 310, 1, 312, 313, 5, 1000, 624, 2}) {
        std::vector<double> run(length);
        runs.RndInto(run);
        for (std::size_t k = 0; k < length; ++k)
            ASSERT_EQ(run[k], single.Rnd()) << "draw " << drawn + static_cast<int>(k);
        drawn += static_cast<int>(length);
        // A single draw between runs takes the next number too.
        ASSERT_EQ(runs.Rnd(), single.Rnd());
        ++drawn;
    }
}

// A number becomes the nearest double below 1 to it over 2^64, rounded as the processor converts
// it: ties go to the even neighbour, and what rounds up to 1 stays just below it.
TEST(SeededRandom, FractionsRoundAsAConversion) {
    auto converted = [](std::uint64_t number) {
        return std::min(static_cast<double>(number) * 0x1p-64, 0x1.fffffffffffffp-1);
    };
    const std::uint64_t two53 = 1ULL << 53;
    const std::uint64_t two63 = 1ULL << 63;
    const std::uint64_t edges[] = {
        0,
        1,
        2,
        two53 - 1,
        two53,
        two53 + 1,
        two53 + 3, // exact, then the first ties
        0xffffffffULL,
        0x100000000ULL,
        0x1fffffffffULL, // across the halves' seam
        two63 - 1,
        two63,
        two63 + 1023,
        two63 + 1024,
        two63 + 1025, // below and at a tie
        two63 + 3 * 1024,
        two63 + 0x7ffULL, // a tie rounding up to even
        ~0ULL - 2048,
        ~0ULL - 1024,
        ~0ULL - 1023,
        ~0ULL, // up to just below and at 1
    };
    for (const std::uint64_t number : edges) {
        EXPECT_EQ(FractionOf2To64(number), converted(number)) << std::hex << number;
        EXPECT_LT(FractionOf2To64(number), 1.0) << std::hex << number;
    }
    std::mt19937_64 engine(3);
    for (int i = 0; i < 100000; ++i) {
        // Numbers of every size, not only the large ones a uniform draw gives.
        const std::uint64_t number = engine() >> (engine() % 64);
        ASSERT_EQ(FractionOf2To64(number), converted(number)) << std::hex << number;
    }
}

} // namespace
