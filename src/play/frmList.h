// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// A list and an OK button, reused for the words still to find and for the printing font size.
// Created once, then only hidden and shown; every opener refills the list and sets the caption.
// Dismissed, it hides and says so; the window chain decides what comes back.
class frmList : public QDialog {
    Q_OBJECT
public:
    frmList();

    void reject() override; // Escape and the window's close box act as OK

    // Shows the caption and the entries, with the one at current selected. spoken, when given,
    // holds what a screen reader says for each entry in place of its text.
    void showEntries(const QString& title, const QStringList& entries, int current,
                     const QStringList& spoken = {});
    // The selected entry's text, empty when none is selected.
    QString selectedEntry() const;

    QListWidget* lstList = nullptr;
    QPushButton* cmdOK = nullptr;

signals:
    void dismissed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void cmdOK_Click();
};
