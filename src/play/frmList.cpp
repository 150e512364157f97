// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmList.h"

#include "shell/Navigation.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmList::frmList() {
    setObjectName(QStringLiteral("frmList"));

    // Made before the window title is set, as changeEvent then names the list after that title.
    lstList = new QListWidget(this);
    lstList->setObjectName(QStringLiteral("lstList"));
    lstList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows must stay in the order given, since showEntries matches spoken texts and the
    // current row by position.
    lstList->setSortingEnabled(false);

    setWindowTitle(tr("Word List"));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(Navigation::twips(3600), Navigation::twips(3600));
    setTabOrder(lstList, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, &frmList::cmdOK_Click);
}

void frmList::changeEvent(QEvent* event) {
    // A screen reader names the list after what the opener asks for.
    if (event->type() == QEvent::WindowTitleChange && lstList) {
        lstList->setAccessibleName(windowTitle());
        // Wide enough for the title bar to show the whole caption.
        const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 120;
        // Only ever widens, so a larger size the player chose is kept.
        if (width() < titleWidth)
            resize(titleWidth, height());
    }
    QDialog::changeEvent(event);
}

void frmList::showEntries(const QString& title, const QStringList& entries, int current,
                          const QStringList& spoken) {
    lstList->clear();
    lstList->addItems(entries);
    // Stops at the shorter of the two lists: entries without a spoken text are read as shown, and
    // spare texts are ignored.
    for (qsizetype i = 0; i < spoken.size() && i < lstList->count(); ++i)
        lstList->item(static_cast<int>(i))->setData(Qt::AccessibleTextRole, spoken[i]);
    setWindowTitle(title);
    lstList->setCurrentRow(current);
}

// Gives the text as the list shows it, not the spoken one; empty when nothing is selected.
QString frmList::selectedEntry() const {
    const QList<QListWidgetItem*> selected = lstList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Escape and the title bar's close button arrive here in a QDialog, so they end the same way as OK
// and the opener gets dismissed from each.
void frmList::reject() {
    cmdOK_Click();
}

void frmList::cmdOK_Click() {
    // The entries and the selection stay for the opener to read.
    hide();
    // Sent after hiding, so the opener's handler runs with this window already out of the way.
    emit dismissed();
}
