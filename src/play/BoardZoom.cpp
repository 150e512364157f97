// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardZoom.h"

#include <QCoreApplication>

#include <array>

namespace play {

namespace {

// Small steps near the normal size, where each one is easy to see, wider ones above it.
constexpr std::array kSteps = {100, 125, 150, 175, 200, 250, 300, 350, 400};

} // namespace

int LargerZoom(int percent) {
    for (const int step : kSteps) {
        if (step > percent)
            return step;
    }
    return kLargestZoom;
}

int SmallerZoom(int percent) {
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
        if (*step < percent)
            return *step;
    }
    return kNormalZoom;
}

QString LetterSizeNews(int before, int after) {
    if (after == kNormalZoom)
        return QCoreApplication::translate("Board", "Letters at their normal size");
    if (after == kLargestZoom)
        return before == kLargestZoom
                   ? QCoreApplication::translate("Board", "Letters at their largest")
                   : QCoreApplication::translate("Board", "Letters %1%, their largest").arg(after);
    return QCoreApplication::translate("Board", "Letters %1%").arg(after);
}

} // namespace play
