// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtNewsLine.h"

#include "platform/QtWidgetPartAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The text of a news line, as a label inside its notification.
class NewsTextAccessible : public QtWidgetPartAccessible<QLabel> {
public:
    explicit NewsTextAccessible(QLabel* line)
        : QtWidgetPartAccessible(line) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_owner ? m_owner->text() : QString();
    }
    QRect rect() const override {
        return m_owner ? QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }
};

// Shown news is a notification to the screen reader, which reads it out at once. Its text is a
// label inside it, not its name: the screen reader sends a notification's labels to the braille
// display, and leaves out a label that repeats the notification's name.
class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(QWidget* line)
        : QAccessibleWidget(line, QAccessible::Notification)
        , m_text(
              QAccessible::registerAccessibleInterface(new NewsTextAccessible(static_cast<QLabel*>(line)))) {}
    ~NewsAccessible() override { QAccessible::deleteAccessibleInterface(m_text); }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(m_text) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == QAccessible::accessibleInterface(m_text) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QAccessible::Id m_text;
};

QAccessibleInterface* newsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(QtScreenReader::NewsLine::staticMetaObject.className()) &&
        object->isWidgetType())
        return new NewsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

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

void NewsLine::showNews(const QString& news) {
    hide();
    setText(news);
    show();
}

} // namespace QtScreenReader
