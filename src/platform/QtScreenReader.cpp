#include "platform/QtScreenReader.h"

#include "platform/QtWidgetPartAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

QtScreenReader::NoticeObserver& noticeObserver() {
    static QtScreenReader::NoticeObserver observer;
    return observer;
}

// Whether anyone hears the notices: making them is not free on a board of many cells.
bool listened() {
    return QAccessible::isActive() || noticeObserver();
}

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
            if (!target || !target->hasFocus() || !listened())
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

// A one-line text box. The stock interface gives each character a text attribute run of its own,
// empty (from the offset to itself), and the screen reader, joining the runs, stops one short:
// it reads "20" as "2". Here the whole text is one run.
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool hidden() const { return edit()->echoMode() != QLineEdit::Normal; }
    QString shown() const { return hidden() ? edit()->displayText() : edit()->text(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = hidden();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        const QString text = shown();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorX = metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const int x = caret.center().x() - cursorX + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, caret.top(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    return nullptr;
}

QAccessibleInterface* newsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QtScreenReader::NewsLine") && object->isWidgetType())
        return new NewsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

namespace QtScreenReader {

namespace {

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

void install() {
    static FocusWatcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new FocusWatcher(qApp);
    qApp->installEventFilter(watcher);
    QAccessible::installFactory(lineEditFactory);
}

void notify(QAccessibleEvent* event) {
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
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* current = accessible ? accessible->focusChild() : nullptr;
    const int index = current ? accessible->indexOfChild(current) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(index);
    notify(&event);
}

namespace {

// See keepOpenThroughItsAlt. It watches the key events of the whole program: the Alt that opens
// the menu is pressed in the window beneath it, and may be let go there.
class HeldAltFilter : public QObject {
public:
    explicit HeldAltFilter(QMenu* menu)
        : QObject(menu)
        , m_menu(menu) {
        connect(menu, &QMenu::aboutToShow, this, [this] { m_heldAsOpened = m_altDown; });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        // A key comes to its window first, where the screen reader's look holds it back; only
        // what goes on to a control counts, as it does, in order.
        if (!watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyRelease) {
            if (key->key() == Qt::Key_Alt)
                m_altDown = m_heldAsOpened = false;
            return false;
        }
        if (type == QEvent::KeyPress && watched == m_menu && key->key() == Qt::Key_Alt && m_heldAsOpened)
            return true; // the Alt of the shortcut, arriving late
        // An Alt press itself has the Alt left out of its modifiers.
        m_altDown = key->key() == Qt::Key_Alt || key->modifiers().testFlag(Qt::AltModifier);
        return false;
    }

private:
    QMenu* m_menu;
    bool m_altDown = false;      // as the latest key pressed says
    bool m_heldAsOpened = false; // the Alt down as the menu opened, not yet let go
};

} // namespace

void keepOpenThroughItsAlt(QMenu* menu) {
    new HeldAltFilter(menu);
}

void SpokenList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentEntry(this);
}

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
