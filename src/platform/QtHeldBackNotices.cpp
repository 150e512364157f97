// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtHeldBackNotices.h"

#include <QAccessible>

#include <utility>
#include <vector>

namespace QtScreenReader {

namespace {

// Runs accessibility events past a stack of predicates shared by the whole program. The first
// object made installs PassOn as Qt's update handler and keeps the one before; destroying the last
// puts that one back. In between, PassOn drops an event once a predicate returns true and forwards
// the rest.
std::vector<std::function<bool(const QAccessibleEvent*)>>& HoldBacks() {
    static std::vector<std::function<bool(const QAccessibleEvent*)>> holdBacks;
    return holdBacks;
}
QAccessible::UpdateHandler g_beforeHoldBacks = nullptr;

void PassOn(QAccessibleEvent* event) {
    for (const auto& holdBack : HoldBacks()) {
        if (holdBack(event))
            return;
    }
    if (g_beforeHoldBacks) {
        g_beforeHoldBacks(event);
        return;
    }
    // Without a handler before this one, events go to the platform's screen reader bridge.
    QAccessible::installUpdateHandler(nullptr);
    // With PassOn still installed, this call would come straight back to it and recurse without
    // end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOn);
}

} // namespace

HeldBackNotices::HeldBackNotices(std::function<bool(const QAccessibleEvent*)> holdBack) {
    if (HoldBacks().empty())
        g_beforeHoldBacks = QAccessible::installUpdateHandler(PassOn);
    HoldBacks().push_back(std::move(holdBack));
}

HeldBackNotices::~HeldBackNotices() {
    HoldBacks().pop_back();
    if (HoldBacks().empty()) {
        QAccessible::installUpdateHandler(g_beforeHoldBacks);
        g_beforeHoldBacks = nullptr;
    }
}

} // namespace QtScreenReader
