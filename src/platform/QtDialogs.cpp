// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDialogs.h"

#include "platform/QtHeldBackNotices.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using modAPI::Answer;
using modAPI::Buttons;

namespace {

// The window a box belongs to. Just after a dialog closes, the window system may not yet have
// made another window active; a box over the closed dialog is not told as a new window by the
// screen reader, which then says only its button. So a box opens over a window still shown.
QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isModal() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

// Qt's own captions of the boxes' buttons (a GNOME desktop's with an access key), which Qt looks up
// under its own contexts in every catalogue loaded: the game's holds them too, for a language Qt
// has no catalogue of (Greek), and with access keys no two buttons of a box share.
[[maybe_unused]] const char* const kQtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"), QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),     QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
};

// A box without an escape button of its own is a question, answered by Yes or No only, as the
// platform's own Yes/No boxes are: Escape or the window's close box would slip a No past the
// player, who meant to back out of the command.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapeButton() && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapeButton() && event->spontaneous()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// The box selects its whole text as it is shown, while its window is not yet the active one. The
// screen reader reads any selection change out at once, wherever it happens, and then reads the
// text field with its selected text once more as it gets the focus; so that first notice is held
// back. The text is still there, selected, for typing to replace.
class TextBoxDialog : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

    void setVisible(bool visible) override {
        if (!visible || !QAccessible::isActive()) {
            QInputDialog::setVisible(visible);
            return;
        }
        const QLineEdit* field = findChild<QLineEdit*>();
        const QtScreenReader::HeldBackNotices selection([field](const QAccessibleEvent* event) {
            return event->object() == field && (event->type() == QAccessible::TextSelectionChanged ||
                                                event->type() == QAccessible::TextCaretMoved);
        });
        QInputDialog::setVisible(visible);
    }
};

} // namespace

Answer QtDialogs::MsgBox(const QString& text, const QString& title, Buttons buttons, Answer defaultButton) {
    QWidget* owner = OwnerWindow();
    // A box asked just after a dialog closed waits a moment for its window to be the active one
    // again: the screen reader tells a new window only when it comes from an active one.
    if (owner && QApplication::activeWindow() != owner && QAccessible::isActive()) {
        owner->activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != owner && waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QuestionBox box(owner);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    // The box's name holds its text as well: a braille display shows the name of the box round
    // the button in focus, and never the box's label. The screen reader leaves out a label that
    // its box's name already says, so the text is still spoken once.
    box.setAccessibleName(title + QStringLiteral(": ") + text);
    if (buttons == Buttons::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return Answer::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return InputBoxOrCancel(prompt, title, defaultText).value_or(QString());
}

std::optional<QString> QtDialogs::InputBoxOrCancel(const QString& prompt, const QString& title,
                                                   const QString& defaultText) {
    TextBoxDialog box(OwnerWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setInputMode(QInputDialog::TextInput);
    box.setAccessibleName(title);
    // The prompt labels the text field, so it is read once, with the field.
    auto* edit = box.findChild<QLineEdit*>();
    auto* label = box.findChild<QLabel*>();
    if (edit && label)
        label->setBuddy(edit);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
