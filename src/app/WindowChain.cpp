// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChain.h"

#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/QtScreenReader.h"
#include "play/frmList.h"
#include "play/frmSearch.h"
#include "wordlists/frmCreate.h"
#include "wordlists/frmWords.h"

#include <QApplication>
#include <QListWidget>

// Creates the program's windows on demand, holds them in QPointers and switches between them. The
// word chooser, the creator, the options and the board go through open(), which presents the
// existing window or makes, loads and presents a new one. They are deleted on closing, which turns
// their pointers null, and boardOpen() relies on that. start() must come before showChoose(), as
// it alone creates the menu.
WindowChain::WindowChain(modVars& vars, Platform& platform)
    : m_vars(vars)
    , m_platform(platform) {
    QtScreenReader::install();
}

WindowChain::~WindowChain() {
    delete m_words;
    delete m_create;
    delete m_options;
    delete m_search;
    delete m_list;
    delete m_choose;
}

bool WindowChain::start() {
    m_choose = new frmChoose(*this);
    if (!m_choose->Form_Load())
        return false;
    present(m_choose);
    return true;
}

void WindowChain::showChoose() {
    present(m_choose);
}

// The slot is filled before Form_Load() runs, so code called during loading already finds the
// window there. Loading may also destroy the window, hence the checks of slot afterwards.
template <typename Window> void WindowChain::open(QPointer<Window>& slot) {
    if (slot) {
        present(slot);
        return;
    }
    slot = new Window(*this);
    slot->setAttribute(Qt::WA_DeleteOnClose);
    if (!slot->Form_Load()) {
        // The window gave up while opening and has already said why.
        if (slot)
            slot->deleteLater();
        // deleteLater() leaves the window alive until the event loop gets to it; clearing the slot
        // now makes the next call build a new one.
        slot = nullptr;
        return;
    }
    if (slot)
        present(slot);
}

void WindowChain::showWords() {
    // A chooser that has just closed itself is on its way out; a new one lists the folder afresh.
    if (m_words && !m_words->isVisible())
        m_words = nullptr;
    open(m_words);
}

void WindowChain::showCreate() {
    open(m_create);
}

void WindowChain::showOptions() {
    open(m_options);
}

void WindowChain::showSearch() {
    open(m_search);
}

frmChoose* WindowChain::choose() const {
    return m_choose;
}

frmWords* WindowChain::words() const {
    return m_words;
}

frmCreate* WindowChain::create() const {
    return m_create;
}

frmOptions* WindowChain::options() const {
    return m_options;
}

frmSearch* WindowChain::search() const {
    return m_search;
}

frmList& WindowChain::list() {
    if (!m_list) {
        m_list = new frmList;
        // The board is looked up at each dismissal, not when connecting, because the one list
        // window serves both the menu and the board.
        QObject::connect(m_list, &frmList::dismissed, m_list, [this] {
            if (boardOpen())
                showSearch();
            else
                showChoose();
        });
    }
    return *m_list;
}

void WindowChain::showList(const QString& title, const QStringList& entries, int current,
                           const QStringList& spoken) {
    frmList& window = list();
    window.showEntries(title, entries, current, spoken);
    present(&window);
    window.lstList->setFocus();
}

// Unlike showList(), this blocks in exec() until the list is closed, and only then reads the
// selection.
QString WindowChain::chooseFromList(const QString& title, const QStringList& entries, int current) {
    frmList& window = list();
    window.showEntries(title, entries, current);
    window.lstList->setFocus();
    window.exec();
    return window.selectedEntry();
}

bool WindowChain::boardOpen() const {
    return m_search != nullptr;
}

bool WindowChain::activityShown() const {
    const QWidget* windows[] = {m_words, m_create, m_options, m_search, m_list};
    for (const QWidget* window : windows) {
        if (window && window->isVisible())
            return true;
    }
    return false;
}

void WindowChain::endProgram() {
    if (onEndProgram)
        onEndProgram();
}
