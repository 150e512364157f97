// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtScreenReader.h"

#include "platform/QtFocusWatcher.h"
#include "platform/QtLineEditAccessible.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

namespace QtScreenReader {

namespace {

// Built on the first call, so it is ready whatever the order in which other statics are set up.
// The reference lets setNoticeObserver replace the very object that listened and notify read; an
// empty function means no observer.
NoticeObserver& noticeObserver() {
    static NoticeObserver observer;
    return observer;
}

} // namespace

bool listened() {
    return QAccessible::isActive() || noticeObserver();
}

void install() {
    installFocusWatcher();
    installLineEditAccessible();
}

void notify(QAccessibleEvent* event) {
    // The observer gets the event even while accessibility is inactive.
    if (noticeObserver())
        noticeObserver()(event);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

void setNoticeObserver(NoticeObserver observer) {
    noticeObserver() = std::move(observer);
}

void announceCurrentEntry(QWidget* view) {
    if (!listened() || !view->hasFocus())
        return;
    // Every step may come up empty: no interface, no focused child, or a child the view cannot
    // place. Each ends as -1, and nothing is sent.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* current = accessible ? accessible->focusChild() : nullptr;
    const int index = current ? accessible->indexOfChild(current) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // The event names the view as its object and the entry only by its index there.
    event.setChild(index);
    notify(&event);
}

} // namespace QtScreenReader
