// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/frmWords.h"

#include "platform/QtNewsLine.h"
#include "shell/Navigation.h"
#include "wordlists/ListEntryRemoval.h"
#include "wordlists/WordListFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each list's entry keeps the exact file it was made from, so a file name holding "-" or in
// upper case is chosen and deleted as itself; the random entry keeps none.
constexpr int kFileNameRole = Qt::UserRole;

// How many lists are counted at a time, and for how long at most: short enough for a key to be
// answered at once. A folder of thousands of lists is counted a moment at a time.
constexpr int kCountedAtOnce = 500;
constexpr int kCountingMs = 20;

QString EntryText(const QString& fileName, std::int32_t count) {
    return QCoreApplication::translate("frmWords", "%1 - %n words", nullptr, count)
        .arg(wordlists::ListNameOf(fileName));
}

QString FileNameOf(const QListWidgetItem* item) {
    return item->data(kFileNameRole).toString();
}

} // namespace

frmWords::frmWords(Navigation& navigation)
    : m_navigation(navigation) {
    setObjectName(QStringLiteral("frmWords"));
    setWindowTitle(tr("Lexomir - Select Word List"));

    lstWords = new QListWidget(this);
    lstWords->setObjectName(QStringLiteral("lstWords"));
    lstWords->setAccessibleName(tr("Word Lists"));
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstWords->installEventFilter(this);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    lblNews = new QtScreenReader::NewsLine(this);
    m_counting = new QTimer(this);
    m_counting->setInterval(0);
    connect(m_counting, &QTimer::timeout, this, [this] {
        if (CountSome()) {
            m_counting->stop();
            lblNews->hide();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstWords);
    layout->addLayout(buttons);
    layout->addWidget(lblNews);
    resize(Navigation::twips(4800), Navigation::twips(3600));

    setTabOrder(lstWords, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmWords::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWords::cmdCancel_Click);
}

bool frmWords::Form_Load() {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();

    lstWords->clear();
    const QStringList files = wordlists::ListWordLists(platform.programFolder);
    if (files.isEmpty()) {
        platform.dialogs.Message(tr("No word lists are available. "
                                    "Please choose the Create Word List option first."));
        m_navigation.showChoose();
        return false;
    }

    // Each entry shows its list's name until its words are counted.
    for (const QString& fileName : files) {
        auto* item = new QListWidgetItem(wordlists::ListNameOf(fileName));
        item->setData(kFileNameRole, fileName);
        lstWords->addItem(item);
    }
    if (vars.listMode != ListMode::Edit)
        lstWords->addItem(tr("Choose random list"));
    m_nextToCount = 0;
    if (!CountSome()) {
        const int lists = static_cast<int>(files.size());
        platform.announcer.news(lblNews, tr("Counting the words of %n word lists.", nullptr, lists));
        m_counting->start();
    }

    lstWords->setCurrentRow(0);
    lstWords->setFocus();
    return true;
}

bool frmWords::CountSome() {
    const QString& folder = m_navigation.platform().programFolder;
    QElapsedTimer counting;
    counting.start();
    for (int counted = 0; m_nextToCount < lstWords->count(); ++m_nextToCount, ++counted) {
        if (counted == kCountedAtOnce || counting.elapsed() >= kCountingMs)
            return false;
        QListWidgetItem* item = lstWords->item(m_nextToCount);
        const QString fileName = FileNameOf(item);
        if (fileName.isEmpty())
            continue; // the random entry
        // A file that cannot be read still gets its entry, so it can be seen and deleted.
        item->setText(EntryText(fileName, wordlists::CountWords(folder, fileName).value_or(0)));
    }
    return true;
}

int frmWords::SelectedIndex() const {
    const auto selected = lstWords->selectedItems();
    return selected.isEmpty() ? -1 : lstWords->row(selected.front());
}

void frmWords::cmdOK_Click() {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();

    int k = SelectedIndex();
    if (k < 0)
        return; // every list has been deleted: there is nothing to choose
    vars.wordListChosenAtRandom = FileNameOf(lstWords->item(k)).isEmpty();
    if (vars.wordListChosenAtRandom) {
        // The random entry is the last one; every list before it has the same chance.
        const int lists = k;
        k = std::min(static_cast<int>(platform.random.Rnd() * lists), lists - 1);
    }
    vars.wordListName = wordlists::WordListFilePath(platform.programFolder, FileNameOf(lstWords->item(k)));

    // Gone before the next window opens, so a list that cannot be played can bring a fresh chooser.
    Leave();
    if (vars.listMode == ListMode::Edit) {
        vars.editingExisting = true;
        m_navigation.showCreate();
    } else {
        m_navigation.showOptions();
    }
}

void frmWords::cmdCancel_Click() {
    m_navigation.showChoose();
    Leave();
}

void frmWords::reject() {
    cmdCancel_Click();
}

void frmWords::Leave() {
    // Hidden first, so that closing is not taken for the close box (which means Cancel).
    hide();
    close();
}

bool frmWords::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstWords && event->type() == QEvent::KeyPress)
        return lstWords_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

bool frmWords::lstWords_KeyDown(int keyCode) {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();
    if (keyCode != Qt::Key_Delete || !vars.editingExisting)
        return false;

    const int k = SelectedIndex();
    if (k < 0) {
        platform.dialogs.Message(tr("Your list of files is empty. There is nothing to remove."));
        return true;
    }

    const QString fileName = FileNameOf(lstWords->item(k));
    const QString name = wordlists::ListNameOf(fileName);
    if (!platform.dialogs.AskYesNo(tr("Are you sure you want to delete the %1 word list?").arg(name),
                                   tr("Delete Word List"), modAPI::Answer::Yes))
        return true;

    // The entry goes only once its file is gone, so a failed delete leaves both in place.
    if (!wordlists::DeleteWordListFile(platform.programFolder, fileName)) {
        platform.dialogs.Message(tr("The word list could not be deleted."));
        return true;
    }
    RemoveEntryAndSelectNext(lstWords, k);
    if (k < m_nextToCount)
        --m_nextToCount;
    platform.dialogs.Message(tr("The word list was deleted."));
    return true;
}
