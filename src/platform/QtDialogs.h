// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

// Message boxes and input boxes as real modal Qt dialogs, parented to the active window so that
// they open on top of it with the keyboard focus, and a screen reader reads their text.
class QtDialogs : public modAPI::Dialogs {
public:
    modAPI::Answer MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                          modAPI::Answer defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title,
                                            const QString& defaultText) override;
};
