// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;

namespace QtScreenReader {

// While it lives, the widgets' notices that holdBack picks are not told to the screen reader; the
// rest go on to it as before. They nest, the innermost ending first.
class HeldBackNotices {
public:
    explicit HeldBackNotices(std::function<bool(const QAccessibleEvent* event)> holdBack);
    ~HeldBackNotices();
    HeldBackNotices(const HeldBackNotices&) = delete;
    HeldBackNotices& operator=(const HeldBackNotices&) = delete;
};

} // namespace QtScreenReader
