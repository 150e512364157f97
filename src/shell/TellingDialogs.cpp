// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TellingDialogs.h"

modAPI::Answer TellingDialogs::MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                                      modAPI::Answer defaultButton) {
    const QString button = buttons == modAPI::Buttons::OK        ? QStringLiteral("OK")
                           : defaultButton == modAPI::Answer::No ? QStringLiteral("No")
                                                                 : QStringLiteral("Yes");
    m_announcer.boxOpening(title, text, button + QStringLiteral(" button"));
    return m_shown.MsgBox(text, title, buttons, defaultButton);
}

QString TellingDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    m_announcer.boxOpening(title, prompt, QStringLiteral("edit, ") + defaultText);
    return m_shown.InputBox(prompt, title, defaultText);
}

std::optional<QString> TellingDialogs::InputBoxOrCancel(const QString& prompt, const QString& title,
                                                        const QString& defaultText) {
    m_announcer.boxOpening(title, prompt, QStringLiteral("edit, ") + defaultText);
    return m_shown.InputBoxOrCancel(prompt, title, defaultText);
}
