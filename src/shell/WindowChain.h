#pragma once

#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QPointer>

#include <functional>

class QWidget;
class frmChoose;
class frmCreate;
class frmList;
class frmOptions;
class frmSearch;
class frmWords;

// The program's windows, one instance of each. The main menu and the list window are created once
// and only hidden and shown again; every other window is created when it is shown and destroyed
// when it closes. Windows open one another through here and share the state it holds.
class WindowChain {
public:
    WindowChain(modVars& vars, Platform& platform);
    ~WindowChain();
    WindowChain(const WindowChain&) = delete;
    WindowChain& operator=(const WindowChain&) = delete;

    modVars& vars() { return m_vars; }
    Platform& platform() { return m_platform; }

    // Creates the main menu and runs its start-up; false when the program has to end at once.
    bool start();

    void showChoose();
    void showWords();
    void showCreate();
    void showOptions();
    void showSearch();

    frmChoose* choose() const;
    frmList& list();
    frmWords* words() const;
    frmCreate* create() const;
    frmOptions* options() const;
    frmSearch* search() const;

    // True while a window other than the main menu is shown.
    bool activityShown() const;

    // Ends the program at once; what that means is set by main (tests only record it).
    void endProgram();
    std::function<void()> onEndProgram;

    // Shows a window on top with the keyboard focus.
    static void present(QWidget* window);
    // Twips (1/1440 inch) as pixels at the standard 96 dots per inch.
    static int twips(int value) { return (value + 7) / 15; }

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
