// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/Draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using generation::Choice;
using generation::ChoiceIndexes;

// A run of draws gives each one's choice less one, exactly as Choice does one draw at a time, for
// ordinary draws and for those a test's source may give outside 0 to 1; runs of any length.
TEST(ChoiceIndexes, AreTheChoicesOneAtATime) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> draws = {
        0.0, -0.0,      0x1p-60, 0.25, 0.5,       0.999,          0x1.fffffffffffffp-1,
        1.0, 1.5,       1e300,   inf,  -1e-300,   -0.5,           -inf,
        NAN, 1.0 / 3.0, 0.7,     0.1,  2.0 / 3.0, 0.999999999999, 0.05};
    for (const int n : {1, 2, 3, 6, 26, 101, 520, 1 << 30}) {
        for (std::size_t length = 0; length <= draws.size(); ++length) {
            std::vector<int> indexes(length, -7);
            ChoiceIndexes(std::span(draws).first(length), n, indexes);
            for (std::size_t k = 0; k < length; ++k)
                ASSERT_EQ(indexes[k], Choice(draws[k], n) - 1) << "n " << n << ", draw " << draws[k];
        }
    }
}

} // namespace
