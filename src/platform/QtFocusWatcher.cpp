// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtFocusWatcher.h"

#include "platform/QtScreenReader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// An item view tells the screen reader that it has the focus, but not which of its entries is
// current: that only follows a move. The entry is told just after the view's own notice.
class FocusWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                later(view);
        } else if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            // The control in a window just opened may have said it has the focus before the
            // window said it is the active one, which the screen reader then takes for news.
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->focusWidget())
                later(window->focusWidget());
        }
        return false;
    }

private:
    static void later(QWidget* control) {
        QTimer::singleShot(0, control, [target = QPointer<QWidget>(control)] {
            if (!target || !target->hasFocus() || !QtScreenReader::listened())
                return;
            if (qobject_cast<QAbstractItemView*>(target)) {
                QtScreenReader::announceCurrentEntry(target);
                return;
            }
            QAccessibleEvent focus(target, QAccessible::Focus);
            QtScreenReader::notify(&focus);
        });
    }
};

} // namespace

namespace QtScreenReader {

void installFocusWatcher() {
    static FocusWatcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new FocusWatcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace QtScreenReader
