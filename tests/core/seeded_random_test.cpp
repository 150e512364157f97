#include "platform/HostServices.h"

#include <gtest/gtest.h>

#include <random>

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
