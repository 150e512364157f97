// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Navigation.h"

#include <QPointer>

#include <functional>

class frmChoose;
class frmCreate;
class frmList;
class frmOptions;
class frmSearch;
class frmWords;

// The program's windows, one instance of each. The main menu and the list window are created once
// and only hidden and shown again; every other window is created when it is shown and destroyed
// when it closes. Windows open one another through it, by the navigation interface, and share
// the state it holds. This is the one place that knows every window.
class WindowChain : public Navigation {
public:
    WindowChain(modVars& vars, Platform& platform);
    ~WindowChain() override;
    WindowChain(const WindowChain&) = delete;
    WindowChain& operator=(const WindowChain&) = delete;

    modVars& vars() override { return m_vars; }
    Platform& platform() override { return m_platform; }
    KeptValues* settings() override { return keptSettings; }
    KeptValues* keptSettings = nullptr; // set by main

    // Creates the main menu and runs its start-up; false when the program has to end at once.
    bool start();

    void showChoose() override;
    void showWords() override;
    void showCreate() override;
    void showOptions() override;
    void showSearch() override;

    void showList(const QString& title, const QStringList& entries, int current,
                  const QStringList& spoken = {}) override;
    QString chooseFromList(const QString& title, const QStringList& entries, int current) override;

    frmChoose* choose() const;
    // The one list window, created on first use and kept for the rest of the run.
    frmList& list();
    frmWords* words() const;
    frmCreate* create() const;
    frmOptions* options() const;
    frmSearch* search() const;

    // True while a puzzle board exists, shown or hidden behind the list window.
    bool boardOpen() const override;
    // True while a window other than the main menu is shown.
    bool activityShown() const override;

    // Ends the program at once; what that means is set by main (tests only record it).
    void endProgram() override;
    std::function<void()> onEndProgram;

private:
    template <typename Window> void open(QPointer<Window>& slot);

    modVars& m_vars;
    Platform& m_platform;
    QPointer<frmChoose> m_choose;
    QPointer<frmList> m_list;
    QPointer<frmWords> m_words;
    QPointer<frmCreate> m_create;
    QPointer<frmOptions> m_options;
    QPointer<frmSearch> m_search;
};
