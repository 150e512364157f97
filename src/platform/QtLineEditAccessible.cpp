// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtLineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// A one-line text box. The stock interface gives each character a text attribute run of its own,
// empty (from the offset to itself), and the screen reader, joining the runs, stops one short:
// it reads "20" as "2". Here the whole text is one run.
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // Any echo mode other than Normal counts, so NoEcho and PasswordEchoOnEdit boxes are also
    // reported as password fields.
    bool hidden() const { return edit()->echoMode() != QLineEdit::Normal; }
    // In Password mode displayText gives mask characters, in NoEcho mode an empty string. The
    // value, the character count, the ranges of text and the rectangles are taken from this one
    // string, so their offsets match.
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
    // A line edit holds a single selection, so a new one replaces the old.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // Offsets 3 and 2 would make a length of -1, which mid reads as everything to the end.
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
        // The caret's centre less the width of the text before the cursor is where the text
        // begins, also when a long text has scrolled. With the centre at 50, 30 pixels before the
        // cursor and 10 before the offset, x is 50 - 30 + 10 = 30.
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
        // The offset just past the last character still gets the whole run: with "20", offset 2
        // answers 0 to 2, while 3 answers 3 to 3.
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object) {
    // Qt tries the object's own class name first and then those of its base classes, so a subclass
    // of QLineEdit also arrives here unless its own name was answered earlier.
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    return nullptr;
}

} // namespace

namespace QtScreenReader {

void installLineEditAccessible() {
    // The initialiser runs on the first call only. An interface Qt has already made for a box
    // stays cached, so this must come before the boxes are first asked for theirs.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}

} // namespace QtScreenReader
