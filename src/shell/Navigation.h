// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/KeptValues.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>
#include <QStringList>
#include <QWidget>

// How a window reaches the shared state, the platform and the other windows. The window chain
// implements it; a window knows only this, never the windows it opens.
class Navigation {
public:
    virtual ~Navigation() = default;

    virtual modVars& vars() = 0;
    virtual Platform& platform() = 0;
    // Where the player's choices are kept between runs; none in a run that keeps nothing.
    virtual KeptValues* settings() { return nullptr; }

    virtual void showChoose() = 0;
    virtual void showWords() = 0;
    virtual void showCreate() = 0;
    virtual void showOptions() = 0;
    virtual void showSearch() = 0;

    // The list window (one for the whole run) shows the entries under the title, the one at
    // current selected and the keyboard focus in the list. Dismissing it brings back the board,
    // or the main menu when no board is open. spoken, when given, holds what a screen reader says
    // for each entry in place of its text.
    virtual void showList(const QString& title, const QStringList& entries, int current,
                          const QStringList& spoken = {}) = 0;
    // The same, waiting until the player dismisses it: the entry selected then, empty when none is.
    virtual QString chooseFromList(const QString& title, const QStringList& entries, int current) = 0;

    // True while a puzzle board exists (shown or hidden behind the list window).
    virtual bool boardOpen() const = 0;
    // True while a window other than the main menu is shown.
    virtual bool activityShown() const = 0;

    // Ends the program at once.
    virtual void endProgram() = 0;

    // Shows a window on top with the keyboard focus.
    static void present(QWidget* window) {
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    }
    // Twips (1/1440 inch) as pixels at the standard 96 dots per inch.
    static int twips(int value) { return (value + 7) / 15; }
};
