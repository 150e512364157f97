#include "shell/QtScreenReader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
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
            if (!target || !target->hasFocus() || !QAccessible::isActive())
                return;
            if (qobject_cast<QAbstractItemView*>(target)) {
                QtScreenReader::announceCurrentEntry(target);
                return;
            }
            QAccessibleEvent focus(target, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        });
    }
};

// Shown news is a notification to the screen reader, which reads it out at once.
class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(QWidget* line)
        : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* newsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QtScreenReader::NewsLine") && object->isWidgetType())
        return new NewsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

namespace QtScreenReader {

void announceCurrentEntries() {
    static FocusWatcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new FocusWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void announceCurrentEntry(QWidget* view) {
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* current = accessible ? accessible->focusChild() : nullptr;
    const int index = current ? accessible->indexOfChild(current) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void SpokenList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentEntry(this);
}

} // namespace QtScreenReader

namespace QtScreenReader {

NewsLine::NewsLine(QWidget* parent)
    : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(newsFactory);
        return true;
    }();
    (void)installed;
    // An interface made while this was still a plain label would stay in the cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
    if (made && !dynamic_cast<NewsAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    setObjectName(QStringLiteral("lblNews"));
    hide();
}

void NewsLine::tell(const QString& news) {
    hide();
    setText(news);
    show();
}

} // namespace QtScreenReader
