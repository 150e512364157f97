// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace play {

// Milliseconds since startTicks; the difference is taken modulo 2^32, so a wrap of the tick
// counter in between does not disturb it.
std::uint32_t ElapsedMilliseconds(std::uint32_t startTicks, std::uint32_t now);

// A limit is set and more than that many minutes have passed.
bool IsOverTime(std::int32_t timeLimitMinutes, std::uint32_t elapsed);

// The answer to "Time Remaining" after elapsed milliseconds.
QString TimeRemainingText(std::int32_t timeLimitMinutes, std::uint32_t elapsed);

// Milliseconds on the board's clock: to now, or to finishTicks when the clock stops there.
std::uint32_t ClockMilliseconds(std::uint32_t startTicks, std::uint32_t now,
                                std::optional<std::uint32_t> finishTicks, bool clockStops);

// What Where Am I says of a finished puzzle's time: "It took 4 minutes 12 seconds."
QString TimeTakenText(std::uint32_t elapsed);

} // namespace play
