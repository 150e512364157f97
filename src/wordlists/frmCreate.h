// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordlists/WordListFiles.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class Navigation;
namespace QtScreenReader {
class NewsLine;
}

// The word list editor: builds a new list word by word, or changes the list chosen for editing,
// and saves it under a name.
class frmCreate : public QDialog {
    Q_OBJECT
public:
    explicit frmCreate(Navigation& navigation);

    // Loads the chosen list on the edit path; false when it could not be read and the main menu
    // has been shown again.
    bool Form_Load();

    void reject() override; // Escape and the window's close box leave without saving

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    // True when the key was the Delete key and has been dealt with here.
    bool lstWords_KeyDown(int keyCode);

    int SelectedIndex() const;
    void Leave();

    Navigation& m_navigation;
    wordlists::ListFile m_loaded; // the list being edited as it was read; empty for a new list
    QLineEdit* txtWord;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QListWidget* lstWords;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QtScreenReader::NewsLine* lblNews; // tells what Add and Remove did
};
