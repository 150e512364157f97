// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class Navigation;

// The main menu: the first and last window of the program.
class frmChoose : public QDialog {
    Q_OBJECT
public:
    explicit frmChoose(Navigation& navigation);

    // The start-up steps; false when the system check failed and the program has to end.
    bool Form_Load();

    void reject() override; // Escape and the window's close box end the program

private:
    void cmdOK_Click();
    void cmdExit_Click();
    void CountWordLists();

    Navigation& m_navigation;
    QListWidget* lstStyle;
    QPushButton* cmdOK;
    QPushButton* cmdExit;
};
