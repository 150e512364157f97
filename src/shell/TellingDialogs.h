// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

// The game's one set of message and input boxes: each box is told through the announcer as it
// opens (its title, its text and what Enter answers), then shown by the boxes given.
class TellingDialogs : public modAPI::Dialogs {
public:
    TellingDialogs(modAPI::Dialogs& shown, modAPI::Announcer& announcer)
        : m_shown(shown)
        , m_announcer(announcer) {}

    modAPI::Answer MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                          modAPI::Answer defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title,
                                            const QString& defaultText) override;

private:
    modAPI::Dialogs& m_shown;
    modAPI::Announcer& m_announcer;
};
