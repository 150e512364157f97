// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TellingDialogs.h"

#include <QCoreApplication>

modAPI::Answer TellingDialogs::MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                                      modAPI::Answer defaultButton) {
    // The button named must be the one Enter presses. It is picked as QtDialogs::MsgBox picks its
    // default: a box with OK alone ignores defaultButton, and otherwise anything but No means Yes.
    const QString button =
        buttons == modAPI::Buttons::OK        ? QCoreApplication::translate("TellingDialogs", "OK button")
        : defaultButton == modAPI::Answer::No ? QCoreApplication::translate("TellingDialogs", "No button")
                                              : QCoreApplication::translate("TellingDialogs", "Yes button");
    // Told first, because a modal box such as that of QtDialogs returns only once it is closed.
    m_announcer.boxOpening(title, text, button);
    return m_shown.MsgBox(text, title, buttons, defaultButton);
}

QString TellingDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    // The field's starting text is told with it, so a default of "12" is told as "edit, 12" before
    // translation.
    m_announcer.boxOpening(title, prompt,
                           QCoreApplication::translate("TellingDialogs", "edit, %1").arg(defaultText));
    return m_shown.InputBox(prompt, title, defaultText);
}

std::optional<QString> TellingDialogs::InputBoxOrCancel(const QString& prompt, const QString& title,
                                                        const QString& defaultText) {
    // Told just as in InputBox; the optional result goes back to the caller unchanged.
    m_announcer.boxOpening(title, prompt,
                           QCoreApplication::translate("TellingDialogs", "edit, %1").arg(defaultText));
    return m_shown.InputBoxOrCancel(prompt, title, defaultText);
}
