// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TimeRules.h"

#include "play/BriefTexts.h"

#include <QCoreApplication>

namespace play {

namespace {

// Widened before multiplying: 35792 minutes make 2147520000 ms, already more than 32 signed bits
// hold.
std::int64_t LimitMilliseconds(std::int32_t timeLimitMinutes) {
    return std::int64_t{timeLimitMinutes} * 60000;
}

} // namespace

// Started at 4294967000 and read at 704 after a wrap, this gives 296 + 704 = 1000 ms.
std::uint32_t ElapsedMilliseconds(std::uint32_t startTicks, std::uint32_t now) {
    return now - startTicks; // unsigned arithmetic wraps modulo 2^32
}

// A limit of 0 means none. The limit itself is still in time: for 5 minutes, 300000 ms is not over
// and 300001 is.
bool IsOverTime(std::int32_t timeLimitMinutes, std::uint32_t elapsed) {
    return timeLimitMinutes != 0 && elapsed > LimitMilliseconds(timeLimitMinutes);
}

QString TimeRemainingText(std::int32_t timeLimitMinutes, std::uint32_t elapsed) {
    if (timeLimitMinutes == 0)
        return QCoreApplication::translate("Board",
                                           "You have as much time as necessary to complete this puzzle.");
    const std::int64_t limit = LimitMilliseconds(timeLimitMinutes);
    if (elapsed > limit)
        return QCoreApplication::translate("Board",
                                           "You've spent more than your allowed time on this puzzle.");
    // Part seconds are dropped: a 5 minute limit after 174500 ms leaves 125500 ms, so 125 seconds,
    // told as 2 minutes, 5 seconds. Exactly at the limit, 0 seconds are left.
    const std::int64_t seconds = (limit - elapsed) / 1000;
    if (seconds < 60) {
        const int left = static_cast<int>(seconds);
        return QCoreApplication::translate("Board", "You only have %n seconds remaining!", nullptr, left);
    }
    const std::int64_t minutes = seconds / 60;
    return QCoreApplication::translate("Board", "You have %1 minutes, %2 seconds remaining.")
        .arg(minutes)
        .arg(seconds - 60 * minutes);
}

// The finish counts only when the clock is to stop and a finish is recorded; otherwise the time
// runs on to now.
std::uint32_t ClockMilliseconds(std::uint32_t startTicks, std::uint32_t now,
                                std::optional<std::uint32_t> finishTicks, bool clockStops) {
    return ElapsedMilliseconds(startTicks, clockStops && finishTicks ? *finishTicks : now);
}

QString TimeTakenText(std::uint32_t elapsed) {
    return QCoreApplication::translate("Board", "It took %1.").arg(DurationText(elapsed));
}

} // namespace play
