// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/frmChoose.h"

#include "shell/Navigation.h"
#include "wordlists/WordListFiles.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmChoose::frmChoose(Navigation& navigation)
    : m_navigation(navigation) {
    setObjectName(QStringLiteral("frmChoose"));
    setWindowTitle(tr("Lexomir - Select Option"));

    lstStyle = new QListWidget(this);
    lstStyle->setObjectName(QStringLiteral("lstStyle"));
    lstStyle->setAccessibleName(tr("Select Option"));
    lstStyle->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstStyle);
    layout->addLayout(buttons);
    resize(Navigation::twips(4200), Navigation::twips(3000));

    setTabOrder(lstStyle, cmdOK);
    setTabOrder(cmdOK, cmdExit);

    connect(cmdOK, &QPushButton::clicked, this, &frmChoose::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmChoose::cmdExit_Click);
}

bool frmChoose::Form_Load() {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();

    // The system folder is not used afterwards; failing to read it means the system is not usable.
    vars.systemDirectory = platform.systemFolder.GetSystemDirectory().left(255);
    if (vars.systemDirectory.size() < 3) {
        platform.dialogs.MsgBox(tr("There was an error starting the program, please try again. "
                                   "The program will now exit."),
                                tr("Error"), modAPI::Buttons::OK, modAPI::Answer::OK);
        return false;
    }

    // Nothing to seed here: the random source took the time of day when the program started.
    // The menu's four activities, the first one current.
    lstStyle->addItems(
        {tr("Play a Puzzle"), tr("Create Word List"), tr("Edit Existing Word List"), tr("Count Word Lists")});
    lstStyle->setCurrentRow(0);
    lstStyle->setFocus();
    return true;
}

void frmChoose::cmdOK_Click() {
    auto& vars = m_navigation.vars();
    const int index = lstStyle->currentRow();
    const bool selected = index >= 0 && lstStyle->item(index)->isSelected();
    if (!selected) {
        lstStyle->setFocus();
        return;
    }

    switch (index) {
    case 0:
        vars.editingExisting = false;
        vars.listMode = ListMode::Options;
        m_navigation.showWords();
        break;
    case 1:
        vars.editingExisting = false;
        m_navigation.showCreate();
        break;
    case 2:
        vars.listMode = ListMode::Edit;
        vars.editingExisting = true;
        m_navigation.showWords();
        break;
    case 3:
        CountWordLists();
        break;
    }

    // The menu waits hidden while its activity runs; a chooser that found no list has already
    // closed itself and shown the menu again, so the menu stays.
    if (index != 3 && m_navigation.activityShown())
        hide();
    lstStyle->setFocus();
}

void frmChoose::CountWordLists() {
    // Counted in full: a 16-bit count would turn 40,005 lists into a negative number.
    const qsizetype count = wordlists::ListWordLists(m_navigation.platform().programFolder).size();
    const int lists = static_cast<int>(count);
    m_navigation.platform().dialogs.Message(tr("You have a total of %n word lists.", nullptr, lists));
    lstStyle->setFocus();
}

void frmChoose::cmdExit_Click() {
    m_navigation.endProgram();
}

void frmChoose::reject() {
    m_navigation.endProgram();
}
