// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace play {

// Milliseconds since startTicks; the difference is taken modulo 2^32, so a wrap of the tick
// counter in between does not disturb it.
std::uint32_t ElapsedMilliseconds(std::uint32_t startTicks, std::uint32_t now);

// A limit is set and more than that many minutes have passed.
bool IsOverTime(std::int32_t timeLimitMinutes, std::uint32_t elapsed);

// The answer to "Time Remaining" after elapsed milliseconds.
QString TimeRemainingText(std::int32_t timeLimitMinutes, std::uint32_t elapsed);

} // namespace play
