// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QPushButton;
class Navigation;

// The last step before play: loads the chosen list, asks for the grid size, the time limit and the
// directions, and generates the puzzle.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(Navigation& navigation);
    bool Form_Load();

    // The generator's result for the last press of OK.
    std::int16_t placementState = 0;
    // How much searching OK may do before it gives up (the generator's work units).
    std::int64_t placementWorkBudget;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdRows_Click();
    void cmdCols_Click();
    void cmdTimeLimit_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The number the player gives, in [low, high]; nothing when the box is cancelled.
    std::optional<int> AskNumber(const QString& prompt, const QString& title, const QString& defaultText,
                                 int low, int high, const QString& outOfRange);
    void SetCaptions();
    void ShowValue(QPushButton* button);
    QWidget* SharedAccessKeyTarget(const QKeyEvent& key) const;

    Navigation& m_navigation;
    bool m_leaving = false; // set once the window has handed over, so closing it does not do so again

    QPushButton* cmdRows;
    QPushButton* cmdCols;
    QPushButton* cmdTimeLimit;
    QCheckBox* chkHorizontal;
    QCheckBox* chkVertical;
    QCheckBox* chkDiagonal;
    QCheckBox* chkHide;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QList<QAbstractButton*> m_tabOrder;
};
