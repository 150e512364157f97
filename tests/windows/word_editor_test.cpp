// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WordListWindows.h"

#include <QDir>

#include <string_view>

namespace {

// Drives the word list editor through its own widgets and checks what the user would see: the
// entries, the messages, the focus and the bytes left on disk. The fixture's helpers walk from the
// main menu to the editor, directly for a new list or through the chooser for an existing one, and
// then type words and save. Dialogs are faked: answers to the name prompt must be queued in
// fake.dialogs.typed before save(), and shown messages and prompts pile up until a test clears
// them. Each walk starts at the main menu, so a test that opens a second editor has to close the
// first.
const QString kNamePrompt =
    QStringLiteral("Please enter a name for this word list, using only letters, numbers, and spaces");
// Shown from the second prompt on, after a name was refused. The tests compare the whole text, so
// a reworded prompt has to be changed here too.
const QString kInvalidNamePrompt = QStringLiteral("Invalid word list name! Please enter a name for this word "
                                                  "list, using only letters, numbers, and spaces");
const QString kSaved = QStringLiteral("Your word list has been saved");

class EditorTest : public WordListWindows {
protected:
    // A new list, from "Create Word List".
    frmCreate* openNew() {
        choose(CreateWordList);
        // EXPECT, not ASSERT, because a GoogleTest ASSERT returns without a value and so cannot
        // stand in a function that returns a pointer. A caller that must not go on with null
        // checks again itself.
        EXPECT_NE(chain.create(), nullptr);
        return chain.create();
    }
    // The list the chooser's first entry names, from "Edit Existing Word List".
    frmCreate* openExisting() {
        chooseToEdit();
        EXPECT_NE(chain.create(), nullptr);
        return chain.create();
    }
    // Stops short of expecting an editor, so that tests of lists refused at opening can use it.
    // openExisting() adds that expectation.
    void chooseToEdit() {
        choose(EditExistingWordList);
        EXPECT_NE(chain.words(), nullptr);
        // Enter takes the row the chooser starts on. With several lists in the folder that is the
        // first by name, so pets.wds is opened rather than zoo.wds.
        QTest::keyClick(child<QListWidget>(chain.words(), "lstWords"), Qt::Key_Return);
        settle();
    }

    // The chooser has a list named lstWords as well. Searching under chain.create() picks the
    // editor's, so the editor must be open when this or txtWord() is called.
    QListWidget* lstWords() { return child<QListWidget>(chain.create(), "lstWords"); }
    QLineEdit* txtWord() { return child<QLineEdit>(chain.create(), "txtWord"); }

    // Types into the text box and presses Enter, which is Add.
    void add(const QString& typed) {
        // A refused word stays in the box and keyClicks() types into what is there, so without
        // this the next word would be joined to the old one.
        txtWord()->clear();
        QTest::keyClicks(txtWord(), typed);
        QTest::keyClick(txtWord(), Qt::Key_Return);
    }
    void save() {
        QTest::mouseClick(child<QPushButton>(chain.create(), "cmdSave"), Qt::LeftButton);
        settle();
    }
    bool editorGone() { return chain.create() == nullptr; }
    // QDir::Files leaves out folders, so a folder called pets.wds does not count as a list.
    // Sorting by name lets tests compare the result with a fixed order.
    QStringList listFiles() const {
        return QDir(fake.folder.path()).entryList({"*.wds"}, QDir::Files, QDir::Name);
    }
};

TEST_F(EditorTest, OpensEmptyForANewListWithItsControlsInTabOrder) {
    frmCreate* editor = openNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Lexomir - Enter Words");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(entries(lstWords()).isEmpty());
    EXPECT_TRUE(txtWord()->text().isEmpty());
    EXPECT_FALSE(txtWord()->accessibleName().isEmpty());
    EXPECT_FALSE(lstWords()->accessibleName().isEmpty());

    // The ampersand marks the Alt shortcut letter and is part of what text() returns.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"cmdAdd", "&Add"}, {"cmdRemove", "&Remove"}, {"cmdSave", "&Save"}, {"cmdCancel", "&Cancel"}};
    for (const auto& button : buttons) {
        auto* widget = child<QPushButton>(editor, button.name);
        EXPECT_EQ(widget->text(), button.caption);
        // Just one of the four may be the default button. It is what makes Enter in the text box
        // add a word, which add() relies on.
        EXPECT_EQ(widget->isDefault(), QByteArray(button.name) == "cmdAdd") << button.name;
    }

    // The text box stands at both ends, so the six Tab presses also show that focus wraps round
    // from Cancel to the start.
    QWidget* order[] = {
        txtWord(),  child<QPushButton>(editor, "cmdAdd"),  child<QPushButton>(editor, "cmdRemove"),
        lstWords(), child<QPushButton>(editor, "cmdSave"), child<QPushButton>(editor, "cmdCancel"),
        txtWord()};
    // focusWidget() tells which child the window would give focus to, and so does not need the
    // window to be active on the desktop as hasFocus() would.
    EXPECT_EQ(editor->focusWidget(), order[0]);
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QTest::keyClick(order[i], Qt::Key_Tab);
        EXPECT_EQ(editor->focusWidget(), order[i + 1]) << "after " << i;
    }
}

TEST_F(EditorTest, AddTakesTheTypedWordTrimmedLowerCasedAndWithoutSpaces) {
    const QString tooLong = QStringLiteral("This word is too long. Please enter a shorter word");
    const QString noWord =
        QStringLiteral("You did not enter a word. Please enter a word into the edit box, then choose Add.");
    // The cases pin the order of the steps: trim the ends, check for an empty word, measure
    // against 15 letters, then drop inner spaces and lower the case. "  Big Cat " is measured as
    // the 7 letters of "Big Cat" and stored as "bigcat". The accented literals are split in two
    // because a C straight after \x89 would be read as another hex digit.
    const struct {
        const char* typed;
        const char* entry; // nullptr: refused
        QString message;
    } cases[] = {
        {"  Big Cat ", "bigcat", {}},
        {"abcdefghijklmno", "abcdefghijklmno", {}}, // 15 characters
        {"abcdefghijklmnop", nullptr, tooLong},     // 16
        {"ice cream sundae", nullptr, tooLong},     // 16 with its spaces, 14 without
        {"  fifteen chars  ", "fifteenchars", {}},  // outer spaces do not count
        {"r2d2", "r2d2", {}},
        {"don't", "don't", {}},
        {"a,b", "a,b", {}},
        {"\"Quoted\"", "\"quoted\"", {}},
        {"\xc3\x89"
         "COLE",
         "\xc3\xa9"
         "cole",
         {}},
        {"", nullptr, noWord},
        {"   ", nullptr, noWord},
    };
    // Letters count, not the UTF-16 units they take: an emoji is one letter of two units, an
    // accented letter typed as two characters one letter.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    // An e followed by a combining acute accent. Fifteen of them are 30 UTF-16 units, yet still 15
    // letters and accepted.
    const QString accented = QString::fromUtf8("e\xCC\x81");
    // Fifteen emoji are also 30 units and pass, while sixteen fail, so the limit is shown to sit
    // at the same letter count as for plain text.
    const struct {
        QString typed;
        bool taken;
    } letters[] = {
        {grin.repeated(8), true},
        {grin.repeated(15), true},
        {grin.repeated(16), false},
        {accented.repeated(15), true},
    };

    openNew();
    // Grows with each accepted word and is compared after each case, so a refused word that
    // slipped into the list would show up at once.
    QStringList expected;
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        fake.dialogs.messages.clear();
        add(typed);
        if (c.entry) {
            expected << QString::fromUtf8(c.entry);
            EXPECT_TRUE(fake.dialogs.messages.empty());
            EXPECT_TRUE(txtWord()->text().isEmpty());
            EXPECT_EQ(selected(lstWords()), expected.back());
        } else {
            // ASSERT, because the lines below index the first message and must not run when there
            // is none.
            ASSERT_EQ(fake.dialogs.messages.size(), 1u);
            EXPECT_EQ(fake.dialogs.messages[0].text, c.message);
            EXPECT_EQ(fake.dialogs.messages[0].title, "Lexomir");
            EXPECT_EQ(fake.dialogs.messages[0].buttons, modAPI::Buttons::OK);
            EXPECT_EQ(txtWord()->text(), typed); // left as it was
        }
        EXPECT_EQ(entries(lstWords()), expected);
        // Focus is back in the text box after a refusal as well as after an accepted word, so
        // typing can go on.
        EXPECT_EQ(chain.create()->focusWidget(), txtWord());
    }
    // Runs in the same editor. The table above left 8 words and this one adds 3, well under the 40
    // at which Add would refuse for another reason.
    for (const auto& c : letters) {
        SCOPED_TRACE(c.typed.toStdString());
        fake.dialogs.messages.clear();
        txtWord()->setText(c.typed); // pasted: no key types an emoji
        QTest::keyClick(txtWord(), Qt::Key_Return);
        EXPECT_EQ(fake.dialogs.messageTexts(), c.taken ? QStringList() : QStringList{tooLong});
        if (c.taken) {
            EXPECT_EQ(selected(lstWords()), c.typed);
        }
    }
}

TEST_F(EditorTest, TheSameWordMayBeAddedTwice) {
    openNew();
    add("cat");
    add("cat");
    EXPECT_EQ(entries(lstWords()), (QStringList{"cat", "cat"}));
    // Both entries read "cat", so only the row number can show that the new one is selected.
    EXPECT_EQ(lstWords()->currentRow(), 1);
}

TEST_F(EditorTest, AddRefusesAtFortyWordsBeforeLookingAtTheTextBox) {
    const QString maximum = QStringLiteral("You have entered the maximum number of words");
    openNew();
    for (int i = 1; i <= 40; ++i)
        add(QStringLiteral("w%1").arg(i));
    // The refusals below mean nothing unless the list is exactly full, so the test stops here if
    // it is not.
    ASSERT_EQ(lstWords()->count(), 40);
    ASSERT_TRUE(fake.dialogs.messages.empty());

    // With room in the list these three would give three different results: no word, too long, and
    // accepted. The same message for all of them shows that the count is checked first.
    for (const char* typed : {"", "far too long for any list", "ok"}) {
        fake.dialogs.messages.clear();
        add(typed);
        EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{maximum}) << typed;
        EXPECT_EQ(txtWord()->text(), typed);
    }
    EXPECT_EQ(lstWords()->count(), 40);

    // One fewer makes room for one more.
    QTest::keyClick(lstWords(), Qt::Key_Delete);
    // Delete took the selected word, which left 39, so this one is the fortieth and goes in
    // without a message.
    add("last");
    EXPECT_EQ(lstWords()->count(), 40);
    EXPECT_EQ(entries(lstWords()).back(), "last");

    // A list made outside the program may hold more than 40; Add refuses there too.
    QString big;
    for (int i = 1; i <= 45; ++i)
        big += QStringLiteral("w%1\r\n").arg(i);
    fake.writeFile("big.wds", big.toLatin1());
    // Leaves the full list unsaved and returns to the main menu, where openExisting() has to
    // start.
    QTest::keyClick(txtWord(), Qt::Key_Escape);
    settle();
    openExisting();
    // Opening does not cut a list down to 40; the limit belongs to Add alone.
    ASSERT_EQ(lstWords()->count(), 45);
    fake.dialogs.messages.clear();
    add("more");
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{maximum});
    EXPECT_EQ(lstWords()->count(), 45);
}

TEST_F(EditorTest, RemoveAndTheDeleteKeyTakeTheSelectedWordWithoutAsking) {
    openNew();
    for (const char* word : {"ant", "bee", "cat", "dog"})
        add(word);
    // Selects "bee". Once it is gone, the word that moves up into its row, "cat", is selected.
    lstWords()->setCurrentRow(1);
    QTest::keyClick(lstWords(), Qt::Key_Delete);
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant", "cat", "dog"}));
    EXPECT_EQ(selected(lstWords()), "cat");

    // Goes to "dog", the last row. Nothing follows it, so after its removal the selection falls
    // back to the word before.
    QTest::keyClick(lstWords(), Qt::Key_End);
    QTest::mouseClick(child<QPushButton>(chain.create(), "cmdRemove"), Qt::LeftButton);
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant", "cat"}));
    EXPECT_EQ(selected(lstWords()), "cat");

    QTest::keyClick(lstWords(), Qt::Key_Delete);
    QTest::keyClick(lstWords(), Qt::Key_Delete);
    EXPECT_TRUE(entries(lstWords()).isEmpty());
    // With no rows left there is no selection, which selected() reports as nullopt rather than as
    // an empty word.
    EXPECT_EQ(selected(lstWords()), std::nullopt);
    EXPECT_TRUE(fake.dialogs.messages.empty());

    QTest::mouseClick(child<QPushButton>(chain.create(), "cmdRemove"), Qt::LeftButton);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{"Your word list is empty. There is nothing to remove."});
    // The key on an empty list gives a message just as the button does, which makes two in total.
    QTest::keyClick(lstWords(), Qt::Key_Delete);
    EXPECT_EQ(fake.dialogs.messages.size(), 2u);
}

TEST_F(EditorTest, SaveAsksForANameAndWritesTheListUnderIt) {
    // Names are trimmed and lower-cased, but inner spaces stay, even two in a row. A dot, a hyphen
    // or an exclamation mark brings the second prompt, until a valid name comes. A blank answer
    // ends the save, as Cancel does, and is not treated as an invalid name.
    const struct {
        std::vector<QString> answers;
        const char* file; // nullptr: nothing written, nothing said, the editor stays
        int prompts;
    } cases[] = {
        {{"My Pets"}, "my pets.wds", 1},
        {{"  Zoo  "}, "zoo.wds", 1},
        {{"big  cats 2"}, "big  cats 2.wds", 1},
        {{"Pets!", "pets"}, "pets.wds", 2},
        {{"pets.wds", "my-pets", "PETS"}, "pets.wds", 3},
        {{"   "}, nullptr, 1},
        {{""}, nullptr, 1}, // Cancel
        {{"Pets!", ""}, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.front().toStdString());
        // Clears what the previous case wrote, so that the folder can be compared with exactly one
        // expected file.
        for (const QString& file : listFiles())
            QFile::remove(fake.path(file));
        fake.dialogs.messages.clear();
        fake.dialogs.inputs.clear();
        // The prompts take these in order, one answer each.
        fake.dialogs.typed.assign(c.answers.begin(), c.answers.end());

        openNew();
        add("cat");
        add("Dog");
        save();

        // The number of prompts equals the number of answers, so none was asked for twice or left
        // over. ASSERT guards the indexing below.
        ASSERT_EQ(fake.dialogs.inputs.size(), static_cast<std::size_t>(c.prompts));
        EXPECT_EQ(fake.dialogs.inputs[0].prompt, kNamePrompt);
        EXPECT_EQ(fake.dialogs.inputs[0].title, "Save");
        EXPECT_EQ(fake.dialogs.inputs[0].defaultText, "");
        for (int i = 1; i < c.prompts; ++i) {
            EXPECT_EQ(fake.dialogs.inputs[i].prompt, kInvalidNamePrompt);
            EXPECT_EQ(fake.dialogs.inputs[i].title, "Save");
            EXPECT_EQ(fake.dialogs.inputs[i].defaultText, "");
        }
        if (c.file) {
            EXPECT_EQ(listFiles(), QStringList{c.file});
            // The last word has a line end too, and "Dog" was already lower-cased when it was
            // added.
            EXPECT_EQ(bytesOf(c.file), "cat\r\ndog\r\n");
            EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kSaved});
            EXPECT_TRUE(editorGone());
            EXPECT_TRUE(menuShown());
            // The menu comes back on the entry that was chosen to get here, not reset to its first
            // row.
            EXPECT_EQ(lstStyle()->currentRow(), CreateWordList);
        } else {
            EXPECT_TRUE(listFiles().isEmpty());
            EXPECT_TRUE(fake.dialogs.messages.empty());
            ASSERT_FALSE(editorGone());
            EXPECT_TRUE(chain.create()->isVisible());
            EXPECT_EQ(entries(lstWords()), (QStringList{"cat", "dog"}));
            // The editor is still open after a cancelled save, and the next case needs the main
            // menu.
            QTest::keyClick(txtWord(), Qt::Key_Escape);
            settle();
        }
    }
}

TEST_F(EditorTest, SaveWithNoWordsAsksNothing) {
    openNew();
    save();
    EXPECT_EQ(
        fake.dialogs.messageTexts(),
        QStringList{"You have not entered any words into the word list. Please type some words into the "
                    "edit box, and then choose save"});
    // The empty list is noticed before a name is asked for.
    EXPECT_TRUE(fake.dialogs.inputs.empty());
    EXPECT_FALSE(editorGone());
}

TEST_F(EditorTest, AnEditedListSavedUnderANewNameLeavesTheOldFile) {
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    openExisting();
    EXPECT_EQ(entries(lstWords()), (QStringList{"cat", "dog"}));
    EXPECT_EQ(selected(lstWords()), "cat");
    EXPECT_EQ(chain.create()->focusWidget(), txtWord());
    add("emu");
    // Overrides the offered name. The prompt still shows the old one as its default, without the
    // .wds ending.
    fake.dialogs.typed = {"zoo"};
    save();
    EXPECT_EQ(fake.dialogs.inputs.at(0).defaultText, "pets");
    EXPECT_EQ(bytesOf("zoo.wds"), "cat\r\ndog\r\nemu\r\n");
    EXPECT_EQ(bytesOf("pets.wds"), "cat\r\ndog\r\n");
    EXPECT_TRUE(editorGone());
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(lstStyle()->currentRow(), EditExistingWordList);

    // Enter in the name prompt keeps the offered name: the list is replaced.
    fake.dialogs.inputs.clear();
    // Two lists exist now, and pets.wds comes first in the chooser. No answer is queued this time,
    // so the prompt gives back its default text.
    openExisting();
    lstWords()->setCurrentRow(0);
    QTest::keyClick(lstWords(), Qt::Key_Delete);
    save();
    EXPECT_EQ(fake.dialogs.inputs.at(0).defaultText, "pets");
    EXPECT_EQ(bytesOf("pets.wds"), "dog\r\n");
    EXPECT_EQ(listFiles(), (QStringList{"pets.wds", "zoo.wds"}));
}

TEST_F(EditorTest, AListOpenedAndSavedUnchangedKeepsEveryByte) {
    // Words holding commas and quotes, leading blanks, an empty line and a Windows-1252 letter.
    QFile fixture(QStringLiteral(LEXOMIR_FIXTURES "/awkward.wds"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Kept as raw bytes, since the test is about the exact file and not about its text.
    const QByteArray original = fixture.readAll();
    fake.writeFile("awkward.wds", original);

    openExisting();
    // Each line is one entry, taken literally: quotes and commas separate nothing, blanks at
    // either end stay, and the empty line is an entry of its own. The é comes from a single byte
    // and must go back as that byte.
    EXPECT_EQ(entries(lstWords()), (QStringList{"a,b", "\"quoted\"", "  two, \"parts\" ", "", "say \"hi\"",
                                                QString::fromUtf8("caf\xc3\xa9")}));
    save();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kSaved});
    EXPECT_EQ(bytesOf("awkward.wds"), original);
}

// text in UTF-16 (2) or UTF-32 (4), little- or big-endian, behind its byte-order mark when marked.
QByteArray Unicode(const QString& text, int unit, bool little, bool marked = true) {
    // One value per code point, which is just what UTF-32 stores.
    QList<uint> codes = text.toUcs4();
    // UTF-16 needs the units instead, so a character beyond U+FFFF becomes its surrogate pair:
    // U+1F600 gives D83D and DE00.
    if (unit == 2) {
        codes.clear();
        for (const QChar ch : text)
            codes << ch.unicode();
    }
    // The mark is put in as an ordinary code and so gets the same byte order as the text: FF FE
    // for little-endian UTF-16, FE FF for big-endian.
    if (marked)
        codes.prepend(0xFEFF);
    QByteArray bytes;
    for (const uint code : codes) {
        for (int i = 0; i < unit; ++i) {
            // Little-endian writes the lowest byte first, with shifts 0, 8 and so on. Big-endian
            // starts at the top: for 4-byte units the shifts are 24, 16, 8, 0.
            const int shift = 8 * (little ? i : unit - 1 - i);
            bytes += char((code >> shift) & 0xFF);
        }
    }
    return bytes;
}

TEST_F(EditorTest, EveryListOpenedAndSavedUnchangedIsTheSameOrRefusedBeforeWriting) {
    // Whatever encoding the game reads a list in, a list saved as it was opened keeps every byte;
    // one a save would change without meaning to (no encoding the game knows) is refused as it
    // opens, and is not touched. A list that is changed reads back as its new words.
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    const QString laugh = QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond UTF-16's single units
    const QString text = "cat\r\n" + hebrew + "\r\n" + laugh + "\r\n";
    const QStringList words{"cat", hebrew, laugh};
    const QString cafe = QString::fromUtf8("caf\xC3\xA9");
    const struct {
        const char* name;
        // Rows with NUL bytes give their length, since a plain literal would end at the first one:
        // "cat\0dog\r\n" is 9 bytes. Chopping one byte off UTF-16 leaves half a unit at the end.
        // The last row adds 0x110000 in little-endian order, one past the highest Unicode code
        // point.
        QByteArray bytes;
        QStringList words; // empty: refused
    } cases[] = {
        {"windows-1252", "caf\xE9\r\n", {cafe}},
        {"utf-8", "caf\xC3\xA9\r\n", {cafe}},
        {"utf-8 with a mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         {cafe}},
        {"utf-8 with a stray byte", "caf\xC3\xA9\r\nna\xEFve\r\n", {cafe, QString::fromUtf8("na\xC3\xAFve")}},
        {"line feeds alone", "cat\ndog\n", {"cat", "dog"}},
        {"carriage returns alone, no last line end", "cat\rdog", {"cat", "dog"}},
        {"utf-16 little-endian", Unicode(text, 2, true), words},
        {"utf-16 big-endian", Unicode(text, 2, false), words},
        {"utf-32 little-endian", Unicode(text, 4, true), words},
        {"utf-32 big-endian", Unicode(text, 4, false), words},
        {"utf-16 without its mark", Unicode("cat\r\ndog\r\n", 2, true, false), {}},
        {"a NUL byte", QByteArray("cat\0dog\r\n", 9), {}},
        {"utf-16 cut short", Unicode(text, 2, true).chopped(1), {}},
        {"utf-32 beyond unicode", Unicode("cat", 4, true) + QByteArray("\x00\x00\x11\x00", 4), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeFile("pets.wds", c.bytes);
        fake.dialogs.messages.clear();
        fake.dialogs.typed = {"pets"};
        // Used in place of openExisting(), which would report a failure for the lists that are
        // meant to be refused.
        chooseToEdit();
        if (c.words.isEmpty()) {
            ASSERT_EQ(fake.dialogs.messageTexts().size(), 1);
            EXPECT_TRUE(
                fake.dialogs.messageTexts()[0].startsWith("This word list can be played but not edited: "))
                << fake.dialogs.messageTexts()[0].toStdString();
            EXPECT_TRUE(editorGone());
            EXPECT_TRUE(menuShown());
            EXPECT_EQ(bytesOf("pets.wds"), c.bytes);
            // A refused list has no editor to save from, and the menu is already back for the next
            // case.
            continue;
        }
        EXPECT_EQ(entries(lstWords()), c.words);
        save();
        EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kSaved});
        // The save has to remember the encoding, the mark, the kind of line end and whether the
        // last line had one, as the entries show none of these.
        EXPECT_EQ(bytesOf("pets.wds"), c.bytes);

        fake.dialogs.typed = {"pets"};
        // Opens the file just saved, so this round also shows that the first save left a list that
        // can still be edited.
        openExisting();
        add("owl");
        save();
        // Compared as words, not bytes: what matters for a changed list is that it reads back
        // correctly, including where "owl" follows a last line that had no line end.
        EXPECT_EQ(wordlists::ReadWordLines(fake.path("pets.wds")), QStringList(c.words) << "owl");
    }
}

TEST_F(EditorTest, AListTooLargeToBeReadAgainIsNotSaved) {
    // A list of exactly the largest size is saved unchanged as it is; one word more and it could
    // no longer be read, so nothing is written and the words stay.
    const QByteArray full = QByteArray(wordlists::kMaxListBytes - 5, 'a') + "\r\ncat";
    fake.writeFile("big.wds", full);
    fake.dialogs.typed = {"big"};
    openExisting();
    save();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kSaved});
    EXPECT_EQ(bytesOf("big.wds"), full);

    fake.dialogs.messages.clear();
    openExisting();
    // Adds at least the three letters and a line break, which takes the list over the limit.
    // Adding itself succeeds; the size is checked only on saving.
    add("dog");
    fake.dialogs.typed = {"big"};
    save();
    EXPECT_EQ(
        fake.dialogs.messageTexts(),
        QStringList{"Your word list could not be saved: it would be larger than the 1048576 bytes a word "
                    "list may have, and could then not be read."});
    EXPECT_FALSE(editorGone());
    // The long word, "cat" and the unsaved "dog" are all still in the editor.
    EXPECT_EQ(entries(lstWords()).size(), 3);
    EXPECT_EQ(bytesOf("big.wds"), full);
}

TEST_F(EditorTest, AnEmptyListFileOpensEmptyAndCannotBeSavedEmpty) {
    fake.writeFile("empty.wds", "");
    openExisting();
    EXPECT_TRUE(entries(lstWords()).isEmpty());
    EXPECT_EQ(selected(lstWords()), std::nullopt);
    save();
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_TRUE(fake.dialogs.messageTexts().front().startsWith("You have not entered any words"));
    // The refused save leaves the file there, still empty.
    EXPECT_EQ(bytesOf("empty.wds"), "");
}

TEST_F(EditorTest, AListThatCannotBeReadSaysSoAndGoesBackToTheMainMenu) {
    fake.writeFile("pets.wds", "cat\r\n");
    // Does the steps of chooseToEdit() by hand, because the file has to vanish after the chooser
    // has listed it and before Enter opens it.
    choose(EditExistingWordList);
    ASSERT_TRUE(QFile::remove(fake.path("pets.wds"))); // gone since the chooser listed it
    QTest::keyClick(child<QListWidget>(chain.words(), "lstWords"), Qt::Key_Return);
    settle();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"The word list could not be opened."});
    EXPECT_TRUE(editorGone());
    EXPECT_EQ(chain.words(), nullptr);
    EXPECT_TRUE(menuShown());
    // The failed opening must not create the missing file again.
    EXPECT_TRUE(listFiles().isEmpty());
}

TEST_F(EditorTest, AFailedSaveSaysSoAndKeepsEveryWord) {
    // A name longer than the file system allows cannot be written.
    openNew();
    add("cat");
    add("dog");
    // With ".wds" the name comes to 304 bytes, over the 255 that the message quotes.
    fake.dialogs.typed = {QString(300, QLatin1Char('a'))};
    save();
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{
                  "Your word list could not be saved: " + fake.path(QString(300, QLatin1Char('a')) + ".wds") +
                  " is a name longer than its folder allows (255 bytes)."});
    ASSERT_FALSE(editorGone());
    EXPECT_TRUE(chain.create()->isVisible());
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(entries(lstWords()), (QStringList{"cat", "dog"}));
    EXPECT_TRUE(listFiles().isEmpty());

    // Nothing was lost: the same words save under a name that works, the longest one too.
    const QString longest(251, QLatin1Char('a'));
    fake.dialogs.typed = {longest};
    save();
    EXPECT_EQ(bytesOf(longest + ".wds"), "cat\r\ndog\r\n");
    // The message from the failed save is still recorded, so only the last one is compared.
    EXPECT_EQ(fake.dialogs.lastMessage(), kSaved);
    EXPECT_TRUE(editorGone());
}

TEST_F(EditorTest, ASaveOverWhatIsNoFileIsRefusedByName) {
    // A folder named like the list is left alone, and the message names it.
    ASSERT_TRUE(QDir(fake.folder.path()).mkdir("pets.wds"));
    openNew();
    add("cat");
    fake.dialogs.typed = {"pets"};
    save();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"Your word list could not be saved: " +
                                                       fake.path("pets.wds") + " is a folder, not a file."});
    // The folder must still be a folder, neither replaced nor removed by the save.
    EXPECT_TRUE(QFileInfo(fake.path("pets.wds")).isDir());
    EXPECT_FALSE(editorGone());
}

TEST_F(EditorTest, EscapeDiscardsEverythingAndTouchesNoFile) {
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    // Runs once for a new list and once for an existing one. pets.wds is there both times, so the
    // same file check serves both.
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        existing ? openExisting() : openNew();
        add("emu");
        // Leaves text in the box as well as an added word, so that neither kind of unsaved work
        // brings up a question.
        QTest::keyClicks(txtWord(), "half typed");
        QTest::keyClick(txtWord(), Qt::Key_Escape);
        settle();
        EXPECT_TRUE(editorGone());
        EXPECT_TRUE(menuShown());
        // Messages and prompts are not cleared between the rounds, so the second round would also
        // catch one left by the first.
        EXPECT_TRUE(fake.dialogs.messages.empty());
        EXPECT_TRUE(fake.dialogs.inputs.empty());
        EXPECT_EQ(listFiles(), QStringList{"pets.wds"});
        EXPECT_EQ(bytesOf("pets.wds"), "cat\r\ndog\r\n");
    }
    // The window's close box is Cancel too.
    openNew()->close();
    // Lets the closing finish before the editor is expected to be gone and the menu back.
    settle();
    EXPECT_TRUE(editorGone());
    EXPECT_TRUE(menuShown());
}

} // namespace
