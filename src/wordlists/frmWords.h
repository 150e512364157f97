// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class Navigation;
namespace QtScreenReader {
class NewsLine;
}

// The word list chooser: picks a list for a puzzle (with a random choice) or for the editor
// (where the Delete key deletes lists).
class frmWords : public QDialog {
    Q_OBJECT
public:
    explicit frmWords(Navigation& navigation);

    // Fills the list; false when there is no list at all and the main menu has been shown again.
    bool Form_Load();

    void reject() override; // Escape and the window's close box go back to the main menu

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    // True when the key was the Delete key on the edit path and has been dealt with here.
    bool lstWords_KeyDown(int keyCode);

    int SelectedIndex() const;
    void Leave();
    // Counts the words of the entries not yet counted for a moment at most; true once all are.
    bool CountSome();

    Navigation& m_navigation;
    QListWidget* lstWords;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QtScreenReader::NewsLine* lblNews; // says the lists are being counted, when that takes a while
    QTimer* m_counting;                // counts the rest, a moment at a time, between the player's keys
    int m_nextToCount = 0;             // the first entry not counted yet
};
