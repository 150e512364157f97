#include "shell/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using modAPI::Answer;
using modAPI::Buttons;

Answer QtDialogs::MsgBox(const QString& text, const QString& title, Buttons buttons, Answer defaultButton) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    // The text is read from the box's label; as a description as well it would be read twice.
    box.setAccessibleName(title);
    if (buttons == Buttons::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return Answer::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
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
        return {};
    return box.textValue();
}
