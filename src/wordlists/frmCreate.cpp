// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/frmCreate.h"

#include "platform/QtNewsLine.h"
#include "platform/QtSpokenList.h"
#include "shell/Navigation.h"
#include "text/WordCharacters.h"
#include "wordlists/ListEntryRemoval.h"
#include "wordlists/WordListFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds or changes a word list in a dialog and writes it to a file in the program's folder.
// Form_Load empties the list widget and, when vars.editingExisting is set, fills it from the file
// named in vars.wordListName, keeping that file's lines, encoding and bytes in m_loaded. Add and
// Remove then work on the widget alone, which holds the words until Save collects them, compares
// them with m_loaded and writes the file. Save and Cancel both end by showing the main menu and
// calling Leave, while a Save that is refused or given up keeps the window and its words.
constexpr int kMaxListWords = 40;
constexpr int kMaxWordLength = 15;

// Only spaces are cut, as the player typed them; other blanks stay part of the text.
QString TrimSpaces(const QString& text) {
    // For two spaces, "ice cream" and one space (12 characters), start stops at 2 and end at 11,
    // so mid(2, 9) gives "ice cream". Text of spaces only moves start up to end, the second loop
    // does not run and the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// Expects a name already in lower case, because capitals are refused here along with accented
// letters, dots and path separators. An empty name passes, so the caller has to rule that out
// first.
bool IsValidListName(const QString& name) {
    for (QChar ch : name) {
        const char16_t code = ch.unicode();
        const bool allowed = (code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9') || code == u' ';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

frmCreate::frmCreate(Navigation& navigation)
    : m_navigation(navigation) {
    setObjectName(QStringLiteral("frmCreate"));
    setWindowTitle(tr("Lexomir - Enter Words"));

    txtWord = new QLineEdit(this);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->setAccessibleName(tr("Word"));
    cmdAdd = new QPushButton(tr("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    // As the dialog's default button, Add also answers Enter in the word field, so words can be
    // typed one after another.
    cmdAdd->setDefault(true);
    cmdRemove = new QPushButton(tr("&Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    lstWords = new QtScreenReader::SpokenList(this);
    lstWords->setObjectName(QStringLiteral("lstWords"));
    lstWords->setAccessibleName(tr("Words"));
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses in the list reach eventFilter before the list handles them, which is how Delete
    // removes an entry.
    lstWords->installEventFilter(this);
    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    lblNews = new QtScreenReader::NewsLine(this);

    auto* editButtons = new QHBoxLayout;
    editButtons->addWidget(cmdAdd);
    editButtons->addWidget(cmdRemove);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addWidget(cmdSave);
    closeButtons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstWords);
    layout->addWidget(txtWord);
    layout->addLayout(editButtons);
    layout->addLayout(closeButtons);
    layout->addWidget(lblNews);
    resize(Navigation::twips(4200), Navigation::twips(4800));

    setTabOrder(txtWord, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, lstWords);
    setTabOrder(lstWords, cmdSave);
    setTabOrder(cmdSave, cmdCancel);

    connect(cmdAdd, &QPushButton::clicked, this, &frmCreate::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmCreate::cmdRemove_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCreate::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCreate::cmdCancel_Click);
}

bool frmCreate::Form_Load() {
    auto& vars = m_navigation.vars();

    lstWords->clear();
    // A new list must not inherit anything from one edited earlier: its encoding goes back to
    // Cp1252OrUtf8, which cmdSave_Click uses when it makes the bytes.
    m_loaded = {};
    if (vars.editingExisting) {
        // Read by lines: every word comes back exactly as it was saved, commas and quotes included,
        // and is saved in the encoding it came in.
        auto& dialogs = m_navigation.platform().dialogs;
        auto loaded = wordlists::ReadListFile(vars.wordListName);
        if (!loaded) {
            dialogs.Message(tr("The word list could not be opened."));
            m_navigation.showChoose();
            return false;
        }
        // A list a save would change without meaning to is not opened here; it is still played.
        const QString refusal = wordlists::WhyListCannotBeEdited(loaded->bytes);
        if (!refusal.isEmpty()) {
            dialogs.Message(
                tr("This word list can be played but not edited: %1. It was left as it is.").arg(refusal));
            m_navigation.showChoose();
            return false;
        }
        // Kept only after both checks have passed, so a refused list leaves m_loaded empty. The
        // refusal check above reads loaded->bytes and has to stay before this move.
        m_loaded = std::move(*loaded);
        lstWords->addItems(m_loaded.lines);
        if (lstWords->count() > 0)
            lstWords->setCurrentRow(0);
        // The title names no list: the player hears which one is open.
        m_navigation.platform().announcer.windowOpening(
            tr("Editing the list %1").arg(QFileInfo(vars.wordListName).completeBaseName()));
    }
    txtWord->setFocus();
    return true;
}

// Goes by the selection, which holds one entry at most in single selection mode; -1 means nothing
// is selected.
int frmCreate::SelectedIndex() const {
    const auto selected = lstWords->selectedItems();
    return selected.isEmpty() ? -1 : lstWords->row(selected.front());
}

void frmCreate::cmdAdd_Click() {
    auto& dialogs = m_navigation.platform().dialogs;

    // A list made outside the program may bring more than the editor allows.
    if (lstWords->count() >= kMaxListWords) {
        dialogs.Message(tr("You have entered the maximum number of words"));
        return;
    }
    const QString typed = TrimSpaces(txtWord->text());
    if (typed.isEmpty()) {
        dialogs.Message(tr("You did not enter a word. "
                           "Please enter a word into the edit box, then choose Add."));
        return;
    }
    // Letters, as the board counts them: an emoji or an accented letter is one, whatever its units.
    if (CharacterCount(typed) > kMaxWordLength) {
        dialogs.Message(tr("This word is too long. Please enter a shorter word"));
        return;
    }

    // A typed phrase becomes one word.
    QString word = typed.toLower();
    // The trimmed text begins with something other than a space, so the word cannot become empty
    // here: "Ice Cream" is added as "icecream".
    word.remove(QLatin1Char(' '));
    lstWords->addItem(word);
    // The new word is selected, so choosing Remove straight after Add takes that word out again.
    lstWords->setCurrentRow(lstWords->count() - 1);
    txtWord->clear();
    m_navigation.platform().announcer.news(lblNews, tr("%1 added").arg(word));
}

void frmCreate::cmdRemove_Click() {
    const int k = SelectedIndex();
    if (k < 0) {
        m_navigation.platform().dialogs.Message(tr("Your word list is empty. There is nothing to remove."));
        return;
    }
    // Copied before the entry goes, because the news below still has to name it.
    const QString removed = lstWords->item(k)->text();
    RemoveEntryAndSelectNext(lstWords, k);
    // In the list the entry now selected is read as it takes the focus; elsewhere it is told.
    const QListWidgetItem* selected = lstWords->currentItem();
    if (!selected)
        m_navigation.platform().announcer.news(lblNews, tr("%1 removed, the list is empty").arg(removed));
    else if (focusWidget() != lstWords)
        m_navigation.platform().announcer.news(lblNews,
                                               tr("%1 removed, %2 selected").arg(removed, selected->text()));
    else
        lblNews->hide();
}

void frmCreate::cmdSave_Click() {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();
    auto& dialogs = platform.dialogs;

    if (lstWords->count() == 0) {
        dialogs.Message(tr("You have not entered any words into the word list. Please type some "
                           "words into the edit box, and then choose save"));
        return;
    }

    // Stays empty for a new list. For "C:/Games/pets.wds" the last separator is at 8, mid(9) gives
    // "pets.wds" and the name offered is "pets". Without a separator both searches give -1 and
    // mid(0) keeps the whole text.
    QString defaultName;
    if (vars.editingExisting) {
        const qsizetype separator = std::max(vars.wordListName.lastIndexOf(QLatin1Char('/')),
                                             vars.wordListName.lastIndexOf(QLatin1Char('\\')));
        defaultName = wordlists::ListNameOf(vars.wordListName.mid(separator + 1));
    }

    QString answer = dialogs.InputBox(
        tr("Please enter a name for this word list, using only letters, numbers, and spaces"), tr("Save"),
        defaultName);
    QString name;
    // Asks until the name is valid or empty. The answer is put in lower case before it is checked,
    // so "My Pets" is accepted as "my pets"; after an invalid answer the box opens blank.
    for (;;) {
        name = TrimSpaces(answer.toLower());
        if (name.isEmpty())
            return; // cancelled, or nothing but spaces
        if (IsValidListName(name))
            break;
        answer = dialogs.InputBox(tr("Invalid word list name! Please enter a name for this word "
                                     "list, using only letters, numbers, and spaces"),
                                  tr("Save"), QString());
    }

    QStringList words;
    for (int i = 0; i < lstWords->count(); ++i)
        words << lstWords->item(i)->text();
    // A list saved as it was opened is written back byte for byte, line ends and marks included.
    const QByteArray bytes = vars.editingExisting && words == m_loaded.lines
                                 ? m_loaded.bytes
                                 : wordlists::WordListBytes(words, m_loaded.encoding);
    // A size of exactly kMaxListBytes is still saved, matching the reader, which turns away only
    // larger files. Checking before the write keeps an old file of that name untouched.
    if (bytes.size() > wordlists::kMaxListBytes) {
        dialogs.Message(tr("Your word list could not be saved: it would be larger than the %1 bytes "
                           "a word list may have, and could then not be read.")
                            .arg(wordlists::kMaxListBytes));
        return;
    }
    // Filled only when the path is not a regular file; after other failures it stays empty and the
    // shorter message is shown. Saving an edited list under a new name writes another file and
    // leaves the one it was read from.
    QString refusal;
    if (!wordlists::WriteWordListBytes(platform.programFolder, name, bytes, &refusal)) {
        // Nothing is lost: the words stay here, and an old list of that name is still whole.
        dialogs.Message(
            refusal.isEmpty()
                ? tr("Your word list could not be saved.")
                : tr("Your word list could not be saved: %1 is %2.")
                      .arg(QDir::toNativeSeparators(wordlists::WordListPath(platform.programFolder, name)),
                           refusal));
        return;
    }
    dialogs.Message(tr("Your word list has been saved"));
    m_navigation.showChoose();
    Leave();
}

void frmCreate::cmdCancel_Click() {
    m_navigation.showChoose();
    Leave();
}

// Escape and the close box arrive here and take the same way out as Cancel. Leave hides the dialog
// before closing it, and QDialog calls reject on closing only while visible, so this does not run
// a second time.
void frmCreate::reject() {
    cmdCancel_Click();
}

void frmCreate::Leave() {
    // Hidden first, so that closing is not taken for the close box (which means Cancel).
    hide();
    close();
}

// Returning true keeps the key from the list; every other event goes on to QDialog's own filter.
bool frmCreate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstWords && event->type() == QEvent::KeyPress)
        return lstWords_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

// Keys other than Delete give false, so the arrows and letter search still work in the list.
bool frmCreate::lstWords_KeyDown(int keyCode) {
    if (keyCode != Qt::Key_Delete)
        return false;
    cmdRemove_Click();
    return true;
}
