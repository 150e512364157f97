// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtAccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcutEvent>

bool QtAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->isEnabled())
        return false;
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    // A shared key moves the focus among its buttons, as Qt does it; a key of the button's own
    // presses it, taking the focus as a click would.
    if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut())
        return false;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

void MakeAccessKeysInstant(QApplication& application) {
    application.installEventFilter(new QtAccessKeys(&application));
}
