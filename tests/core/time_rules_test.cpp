// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TimeRules.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

// A limit in whole minutes, with 0 for none, the milliseconds already spent, and the exact
// sentence expected for them.
struct TimeCase {
    std::int32_t limitMinutes;
    std::uint32_t elapsed;
    const char* text;
};

// The answer to "Time Remaining" at the edges of each of its forms.
TEST(TimeRules, TimeRemainingTexts) {
    // The time left is cut down to whole seconds, not rounded: 1 minute less 30200 ms leaves
    // 29800, told as 29 seconds. The form with minutes needs at least 60000 ms left, so 2 minutes
    // less 60000 still gets it and less 60001 does not.
    const TimeCase cases[] = {
        {0, 0, "You have as much time as necessary to complete this puzzle."},
        {0, 4000000000u, "You have as much time as necessary to complete this puzzle."},
        {1, 30200, "You only have 29 seconds remaining!"},
        {10, 90500, "You have 8 minutes, 29 seconds remaining."},
        {1, 0, "You have 1 minutes, 0 seconds remaining."},
        {2, 59000, "You have 1 minutes, 1 seconds remaining."},
        {2, 59001, "You have 1 minutes, 0 seconds remaining."},
        {2, 60000, "You have 1 minutes, 0 seconds remaining."},
        {2, 60001, "You only have 59 seconds remaining!"},
        {1, 59999, "You only have 0 seconds remaining!"},
        {1, 60000, "You only have 0 seconds remaining!"},
        {1, 60001, "You've spent more than your allowed time on this puzzle."},
        {60, 0, "You have 60 minutes, 0 seconds remaining."},
        {60, 3600001, "You've spent more than your allowed time on this puzzle."},
        {60, 4294967295u, "You've spent more than your allowed time on this puzzle."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeRemainingText(c.limitMinutes, c.elapsed), QString::fromLatin1(c.text))
            << c.limitMinutes << " minutes, " << c.elapsed << " ms";
}

// Over time only with a limit and strictly past it.
TEST(TimeRules, OverTime) {
    EXPECT_FALSE(IsOverTime(0, 4294967295u));
    // Exactly at the limit is still in time, in step with the "0 seconds remaining" text expected
    // above for the same values.
    EXPECT_FALSE(IsOverTime(1, 60000));
    EXPECT_TRUE(IsOverTime(1, 60001));
    EXPECT_TRUE(IsOverTime(60, 3600001));
}

// The elapsed time survives the tick counter wrapping past 2^32.
TEST(TimeRules, ElapsedAcrossAWrap) {
    EXPECT_EQ(ElapsedMilliseconds(1000, 31200), 30200u);
    // The start comes first, then the present tick: 0x1000 up to the wrap and 0x800 after it make
    // 0x1800, as unsigned subtraction modulo 2^32 gives.
    EXPECT_EQ(ElapsedMilliseconds(0xFFFFF000u, 0x00000800u), 0x1800u);
    EXPECT_EQ(ElapsedMilliseconds(0xFFFFFFFFu, 0), 1u);
}

} // namespace
