// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WordListWindows.h"

#include "generation/frmOptions.h"

#include <map>
#include <random>

namespace {

// Drives the word list chooser by key presses from the main menu and checks what it lists, chooses
// and deletes on the play path and on the edit path. A test puts files in place through the fake,
// opens the chooser from a menu entry, presses keys, then reads the outcome from vars, the windows
// in chain, the recorded messages and the files that remain. The helpers that reach the chooser's
// list need the chooser open, as chain.words() is null once it has gone. A choice on the play path
// leads on to the options dialog, so leaveOptions() has to bring the menu back before the chooser
// is opened again.
class ChooserTest : public WordListWindows {
protected:
    // Opens the chooser from the main menu; it must be shown.
    frmWords* open(MenuEntry entry) {
        choose(entry);
        frmWords* chooser = chain.words();
        // These checks do not stop the test, because a fatal gtest assertion needs a function
        // returning void. A null can therefore reach the caller.
        EXPECT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser && chooser->isVisible());
        return chooser;
    }
    // Looked up afresh on each call, so a pointer to the list of a chooser that has closed is not
    // kept between visits.
    QListWidget* lstWords() { return child<QListWidget>(chain.words(), "lstWords"); }
    // The key goes straight to the list, so the chooser must still be open when this is called.
    void press(Qt::Key key) {
        QTest::keyClick(lstWords(), key);
        settle();
    }
    bool chooserGone() { return chain.words() == nullptr; }

    // The play path ends in the options dialog on the chosen list; Escape there goes back to the menu.
    bool leaveOptions() {
        // Returns false without pressing anything unless the options dialog is up and the menu is
        // hidden. A true result thus proves both that the choice reached the options and that
        // Escape led back.
        frmOptions* options = chain.options();
        if (!options || !options->isVisible() || menuShown())
            return false;
        QTest::keyClick(options, Qt::Key_Escape);
        settle();
        return chain.options() == nullptr && menuShown();
    }

    // Each file holds the one line "word", so its entry reads "- 1 words". The word is long enough
    // to play, so choosing such a list goes on to the options without a message.
    void writeLists(std::initializer_list<const char*> names) {
        for (const char* name : names)
            fake.writeFile(QString::fromLatin1(name) + QStringLiteral(".wds"), "word\r\n");
    }
};

TEST_F(ChooserTest, ShowsEveryListWithItsLineCountAndTheRandomEntryOnlyOnThePlayPath) {
    // The entry text is the list name, " - ", the line count and " words", plural for every count.
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    fake.writeFile("dogs.wds", "rex\r\n");
    // A blank line counts as a line here: cat, blank and dog make 3.
    fake.writeFile("blank.wds", "cat\r\n\r\ndog\r\n");
    fake.writeFile("empty.wds", "");
    fake.writeFile("ZOO.WDS", "lion"); // made outside the program: upper case, no final line end
    fake.writeFile("notes.txt", "not a list\r\n");
    // The order ignores case: ZOO comes last, where a plain character comparison would put upper
    // case first. The .txt file has no entry.
    const QStringList lists = {"blank - 3 words", "dogs - 1 words", "empty - 0 words", "pets - 2 words",
                               "ZOO - 1 words"};

    for (MenuEntry path : {PlayAPuzzle, EditExistingWordList}) {
        SCOPED_TRACE(path);
        frmWords* chooser = open(path);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Lexomir - Select Word List");
        EXPECT_FALSE(menuShown());
        QStringList expected = lists;
        if (path == PlayAPuzzle)
            expected << "Choose random list";
        EXPECT_EQ(entries(lstWords()), expected);
        EXPECT_EQ(selected(lstWords()), "blank - 3 words");
        EXPECT_EQ(chooser->focusWidget(), lstWords());
        press(Qt::Key_Escape);
        // Fatal, because the next pass starts from the main menu and needs this chooser gone.
        ASSERT_TRUE(chooserGone());
    }
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(ChooserTest, ThousandsOfListsAreCountedAMomentAtATimeAndSaidToBe) {
    // The chooser opens at once on its entries, says it is counting, answers keys meanwhile, and
    // shows every count once done.
    for (int i = 0; i < 1200; ++i)
        fake.writeFile(QStringLiteral("list%1.wds").arg(i, 4, 10, QLatin1Char('0')), "cat\r\ndog\r\n");
    choose(PlayAPuzzle);
    ASSERT_NE(chain.words(), nullptr);
    const auto* news = chain.words()->findChild<QLabel*>(QStringLiteral("lblNews"));
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(news->isVisible());
    EXPECT_EQ(news->text(), "Counting the words of 1200 word lists.");
    // 1200 lists and the random entry.
    EXPECT_EQ(lstWords()->count(), 1201);
    EXPECT_EQ(lstWords()->item(1199)->text(), "list1199") << "not counted yet";
    // Moves the selection while the counting is still going on. Row 1 is checked again at the end,
    // so filling in the counts must not move it.
    press(Qt::Key_Down);
    EXPECT_EQ(lstWords()->currentRow(), 1);

    QElapsedTimer waited;
    waited.start();
    // Each pass hands control to the event loop for at most 50 ms, so the window can carry on with
    // its work. The loop ends when the label hides or after 30 seconds, and the check after it
    // tells the two apart.
    while (news->isVisible() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(news->isVisible());
    // The numbers are padded to four digits, list0000 to list1199, so name order is number order
    // and row i is list i. The fatal check stops at the first wrong row instead of reporting up to
    // 1200.
    for (int i = 0; i < 1200; ++i)
        ASSERT_EQ(lstWords()->item(i)->text(),
                  QStringLiteral("list%1 - 2 words").arg(i, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(lstWords()->item(1200)->text(), "Choose random list");
    EXPECT_EQ(lstWords()->currentRow(), 1);
}

TEST_F(ChooserTest, KeyboardControlsAreInPlace) {
    // List, OK, Cancel in tab order; OK for Enter; every control named for a screen reader.
    writeLists({"pets"});
    frmWords* chooser = open(PlayAPuzzle);
    ASSERT_NE(chooser, nullptr);
    auto* cmdOK = child<QPushButton>(chooser, "cmdOK");
    auto* cmdCancel = child<QPushButton>(chooser, "cmdCancel");
    // The ampersand marks the access key, so the text is compared with it in place.
    EXPECT_EQ(cmdOK->text(), "&OK");
    EXPECT_EQ(cmdCancel->text(), "&Cancel");
    EXPECT_TRUE(cmdOK->isDefault());
    EXPECT_FALSE(cmdCancel->isDefault());
    EXPECT_FALSE(lstWords()->accessibleName().isEmpty());

    // Each Tab is sent to the control that should have the focus by then. The third one shows that
    // the order wraps from Cancel back to the list.
    QTest::keyClick(lstWords(), Qt::Key_Tab);
    EXPECT_EQ(chooser->focusWidget(), cmdOK);
    QTest::keyClick(cmdOK, Qt::Key_Tab);
    EXPECT_EQ(chooser->focusWidget(), cmdCancel);
    QTest::keyClick(cmdCancel, Qt::Key_Tab);
    EXPECT_EQ(chooser->focusWidget(), lstWords());
}

TEST_F(ChooserTest, EnterChoosesTheSelectedListByItsFullPath) {
    // wordListName is the path of exactly the file the entry was made from.
    fake.writeFile("dogs.wds", "rex\r\n");
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    fake.writeFile("ZOO.WDS", "lion\r\n");

    open(PlayAPuzzle);
    // The entries are dogs, pets, ZOO and the random entry, so one step down from the first is
    // pets.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(vars.wordListName, fake.path("pets.wds"));
    EXPECT_TRUE(chooserGone());
    EXPECT_TRUE(leaveOptions());
    // Choosing a list by name must not use up a random draw.
    EXPECT_EQ(fake.random.count, 0);

    // On the edit path the last entry is an ordinary list, and the editor opens on it.
    open(EditExistingWordList);
    // There is no random entry on this path, so End lands on ZOO. The path checked below keeps the
    // upper-case suffix, which shows that it is not rebuilt from the name with ".wds" added.
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(vars.wordListName, fake.path("ZOO.WDS"));
    EXPECT_TRUE(vars.editingExisting);
    EXPECT_TRUE(chooserGone());
    ASSERT_NE(chain.create(), nullptr);
    EXPECT_TRUE(chain.create()->isVisible());
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(entries(child<QListWidget>(chain.create(), "lstWords")), QStringList{"lion"});
    EXPECT_EQ(fake.random.count, 0);
}

TEST_F(ChooserTest, EscapeGoesBackToTheMainMenuWithItsSelection) {
    writeLists({"pets"});
    // A value no choice could produce, so any write to wordListName on the way out would show.
    vars.wordListName = "earlier choice";
    for (MenuEntry path : {PlayAPuzzle, EditExistingWordList}) {
        SCOPED_TRACE(path);
        open(path);
        press(Qt::Key_Escape);
        EXPECT_TRUE(chooserGone());
        EXPECT_TRUE(menuShown());
        // The menu entry's value is also its row in the main menu, so the entry used to get here
        // must still be the current one.
        EXPECT_EQ(lstStyle()->currentRow(), path);
        EXPECT_EQ(vars.wordListName, "earlier choice");
    }
    // The window's close box is Cancel too.
    open(PlayAPuzzle)->close();
    settle();
    EXPECT_TRUE(chooserGone());
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(ended);
}

TEST_F(ChooserTest, NoListAtAllSaysSoAndKeepsTheMainMenu) {
    // The folder is not empty, but it holds nothing that counts as a word list.
    fake.writeFile("notes.txt", "cat\r\n");
    for (MenuEntry path : {PlayAPuzzle, EditExistingWordList}) {
        SCOPED_TRACE(path);
        fake.dialogs.messages.clear();
        // Uses choose() and not open(), since open() expects a visible chooser and none may appear
        // here.
        choose(path);
        // Fatal, because the first message is read next.
        ASSERT_EQ(fake.dialogs.messages.size(), 1u);
        const ShownMessage& message = fake.dialogs.messages[0];
        EXPECT_EQ(message.text,
                  "No word lists are available. Please choose the Create Word List option first.");
        EXPECT_EQ(message.title, "Lexomir");
        EXPECT_EQ(message.buttons, modAPI::Buttons::OK);
        EXPECT_TRUE(chooserGone());
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(lstStyle()->currentRow(), path);
    }
}

TEST_F(ChooserTest, RandomEntryPicksTheIntegerPartOfTheDrawTimesTheListCount) {
    writeLists({"ant", "bee", "cat"});
    // With three lists the index is the integer part of draw * 3: 0.3333 gives 0.9999, so 0 (ant);
    // 0.3334 gives 1.0002, so 1 (bee); 0.6667 gives 2.0001, so 2 (cat). The pairs sit on either
    // side of each boundary, and 0.9999 gives 2.9997, still the last list.
    const struct {
        double draw;
        const char* list;
    } cases[] = {{0.0, "ant"},    {0.3333, "ant"}, {0.3334, "bee"},
                 {0.6666, "bee"}, {0.6667, "cat"}, {0.9999, "cat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        fake.random.draws = {c.draw};
        // Reset for each case, so the check below means exactly one draw per choice.
        fake.random.count = 0;
        open(PlayAPuzzle);
        // The random entry is the last one on the play path.
        press(Qt::Key_End);
        press(Qt::Key_Return);
        EXPECT_EQ(vars.wordListName, fake.path(QString::fromLatin1(c.list) + ".wds"));
        EXPECT_EQ(fake.random.count, 1);
        EXPECT_TRUE(chooserGone());
        // The list drawn is named in the options dialog's title, heard as the dialog opens.
        ASSERT_NE(chain.options(), nullptr);
        EXPECT_EQ(chain.options()->windowTitle(),
                  QStringLiteral("Lexomir - Set Options - random list ") + QString::fromLatin1(c.list));
        EXPECT_TRUE(leaveOptions());
    }
    // A list chosen by name keeps the plain title.
    open(PlayAPuzzle);
    press(Qt::Key_Return);
    ASSERT_NE(chain.options(), nullptr);
    EXPECT_EQ(chain.options()->windowTitle(), "Lexomir - Set Options");
    EXPECT_TRUE(leaveOptions());
}

TEST_F(ChooserTest, RandomEntryWithOneListAlwaysGivesThatList) {
    writeLists({"pets"});
    // Even 0.9999999 * 1 has the integer part 0, so a draw close to 1 does not run past the only
    // list.
    for (double draw : {0.0, 0.5, 0.9999999}) {
        fake.random.draws = {draw};
        open(PlayAPuzzle);
        EXPECT_EQ(entries(lstWords()), (QStringList{"pets - 1 words", "Choose random list"}));
        press(Qt::Key_End);
        press(Qt::Key_Return);
        EXPECT_EQ(vars.wordListName, fake.path("pets.wds"));
        EXPECT_TRUE(leaveOptions());
    }
}

TEST_F(ChooserTest, RandomEntrySpreadsEvenlyOverTheListsAndNeverGivesAnythingElse) {
    writeLists({"ant", "bee", "cat"});
    // The fixed seed makes the run repeatable, so the bounds below do not fail by chance from one
    // run to the next.
    std::mt19937 engine(20240611);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // No fixed draws are queued in this test, so the values come from here. The lambda holds
    // engine and uniform by reference, and both must outlive the loop below.
    fake.random.fallback = [&] { return uniform(engine); };

    constexpr int kRuns = 900;
    std::map<QString, int> picks;
    for (int run = 0; run < kRuns; ++run) {
        open(PlayAPuzzle);
        press(Qt::Key_End);
        press(Qt::Key_Return);
        ++picks[vars.wordListName];
        // Fatal, because the next run can open the chooser only from the main menu.
        ASSERT_TRUE(leaveOptions());
    }
    // Three different paths over all runs mean that nothing but the three lists was picked. This
    // has to come before the lookups below, as operator[] on a map adds a missing key and would
    // change the size.
    ASSERT_EQ(picks.size(), 3u);
    for (const char* list : {"ant", "bee", "cat"}) {
        const int count = picks[fake.path(QString::fromLatin1(list) + ".wds")];
        // The standard deviation is sqrt(900 * 1/3 * 2/3), about 14.1, so a distance of 60 from
        // 300 is about 4.2 of them.
        EXPECT_GT(count, 240) << list; // 300 expected; the bounds are over four standard deviations
        EXPECT_LT(count, 360) << list;
    }
}

TEST_F(ChooserTest, DeleteAsksThenRemovesTheFileAndSelectsTheNextEntry) {
    // Deleting the middle entry selects the one that was third; deleting the last selects the new last.
    writeLists({"ant", "bee", "cat", "dog"});
    open(EditExistingWordList);
    press(Qt::Key_Down);
    press(Qt::Key_Delete);

    // One question and one notice. No answer was queued, and the delete goes ahead as if Yes had
    // been given.
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    const ShownMessage& question = fake.dialogs.messages[0];
    EXPECT_EQ(question.text, "Are you sure you want to delete the bee word list?");
    EXPECT_EQ(question.title, "Delete Word List");
    EXPECT_EQ(question.buttons, modAPI::Buttons::YesNo);
    EXPECT_EQ(question.defaultButton, modAPI::Answer::Yes);
    EXPECT_EQ(fake.dialogs.messages[1].text, "The word list was deleted.");
    EXPECT_EQ(fake.dialogs.messages[1].buttons, modAPI::Buttons::OK);
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant - 1 words", "cat - 1 words", "dog - 1 words"}));
    // Row 1 stays selected, and cat has moved up into it.
    EXPECT_EQ(selected(lstWords()), "cat - 1 words");
    EXPECT_FALSE(exists("bee.wds"));
    EXPECT_TRUE(exists("ant.wds") && exists("cat.wds") && exists("dog.wds"));
    EXPECT_EQ(chain.words()->focusWidget(), lstWords());

    // Now dog is the last entry. No entry follows it, so the selection falls back to cat.
    press(Qt::Key_End);
    press(Qt::Key_Delete);
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant - 1 words", "cat - 1 words"}));
    EXPECT_EQ(selected(lstWords()), "cat - 1 words");
    EXPECT_FALSE(exists("dog.wds"));
    EXPECT_TRUE(chain.words()->isVisible());
}

TEST_F(ChooserTest, DeletingTheOnlyListLeavesNothingToDeleteOrChoose) {
    writeLists({"pets"});
    open(EditExistingWordList);
    press(Qt::Key_Delete);
    EXPECT_TRUE(entries(lstWords()).isEmpty());
    EXPECT_EQ(selected(lstWords()), std::nullopt);
    EXPECT_FALSE(exists("pets.wds"));

    fake.dialogs.messages.clear();
    // With no entry left there is only the notice: the question is not asked first.
    press(Qt::Key_Delete);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Your list of files is empty. There is nothing to remove.");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, modAPI::Buttons::OK);

    // OK with nothing selected does nothing at all.
    fake.dialogs.messages.clear();
    press(Qt::Key_Return);
    ASSERT_FALSE(chooserGone());
    EXPECT_TRUE(chain.words()->isVisible());
    EXPECT_EQ(chain.create(), nullptr);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(ChooserTest, AnsweringNoKeepsTheEntryAndTheFile) {
    writeLists({"ant", "bee"});
    open(EditExistingWordList);
    // Queued before the key press, because the question is answered while the key is being
    // handled.
    fake.dialogs.answers = {modAPI::Answer::No};
    press(Qt::Key_Delete);
    // The question is the only message, so a refusal is not followed by a notice.
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"Are you sure you want to delete the ant word list?"});
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant - 1 words", "bee - 1 words"}));
    EXPECT_EQ(selected(lstWords()), "ant - 1 words");
    EXPECT_TRUE(exists("ant.wds"));
}

TEST_F(ChooserTest, DeleteOnThePlayPathDoesNothing) {
    writeLists({"ant", "bee"});
    open(PlayAPuzzle);
    press(Qt::Key_Delete);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // Two lists and the random entry.
    EXPECT_EQ(entries(lstWords()).size(), 3);
    EXPECT_EQ(selected(lstWords()), "ant - 1 words");
    EXPECT_TRUE(exists("ant.wds"));
}

TEST_F(ChooserTest, AListWhoseFileNameHoldsAHyphenIsChosenAndDeletedAsItself) {
    // The name is not read back from the entry text: "big-cats - 2 words" is the file big-cats.wds,
    // not the list bi that cutting at the first "-" would name.
    fake.writeFile("bi.wds", "x\r\n");
    fake.writeFile("big-cats.wds", "lion\r\ntiger\r\n");

    open(PlayAPuzzle);
    EXPECT_EQ(entries(lstWords()), (QStringList{"bi - 1 words", "big-cats - 2 words", "Choose random list"}));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(vars.wordListName, fake.path("big-cats.wds"));
    EXPECT_TRUE(leaveOptions());

    open(EditExistingWordList);
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    // Only the first message is compared, as the notice of the deletion follows it.
    EXPECT_EQ(fake.dialogs.messageTexts().front(), "Are you sure you want to delete the big-cats word list?");
    EXPECT_FALSE(exists("big-cats.wds"));
    EXPECT_TRUE(exists("bi.wds"));
    EXPECT_EQ(entries(lstWords()), QStringList{"bi - 1 words"});
}

TEST_F(ChooserTest, AFailedDeleteSaysSoAndKeepsTheEntry) {
    writeLists({"ant", "bee"});
    open(EditExistingWordList);
    // Removing the file behind the chooser's back makes its own delete fail.
    ASSERT_TRUE(QFile::remove(fake.path("ant.wds"))); // gone since the chooser listed it
    press(Qt::Key_Delete);
    EXPECT_EQ(fake.dialogs.messageTexts(), (QStringList{"Are you sure you want to delete the ant word list?",
                                                        "The word list could not be deleted."}));
    // The entry stays although its file is gone: a failed delete does not read the folder again.
    EXPECT_EQ(entries(lstWords()), (QStringList{"ant - 1 words", "bee - 1 words"}));
    EXPECT_EQ(selected(lstWords()), "ant - 1 words");
    EXPECT_TRUE(exists("bee.wds"));
}

} // namespace

namespace {

// Stands alone when a list has nothing to play, or follows the sentence about long lines in the
// same box.
const QString kNoWords =
    QStringLiteral("This word list has no words to find in a puzzle. Please choose another list.");
// Comes first in its box; the sentences about the cut at fifty words or about long lines are added
// after it.
const QString kShortWords =
    QStringLiteral("Words of one letter cannot be marked on the board, so they are left out of this puzzle.");

} // namespace

TEST_F(ChooserTest, AListLargerThanOneMebibyteCannotBeUsed) {
    // Shown like a list that cannot be read; choosing it says so and nothing is played.
    fake.writeFile("big.wds", QByteArray("elephant\r\n").repeated(2 * 1024 * 1024 / 10 + 1));
    open(PlayAPuzzle);
    // The file has 209,716 lines of 10 bytes, just over two mebibytes, yet its count shows as 0.
    EXPECT_EQ(entries(lstWords()), (QStringList{"big - 0 words", "Choose random list"}));
    press(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"The word list is too large to be used."});
    EXPECT_EQ(chain.options(), nullptr);
    // The way back is to the main menu, not to the chooser as with a list that has no word to
    // play.
    EXPECT_TRUE(menuShown());
}

TEST_F(ChooserTest, AListWithNoWordToPlaySaysSoAndTheChooserComesBack) {
    // An empty list, blank lines only, or only one-letter words: no board with nothing to find.
    fake.writeFile("blank.wds", "\r\n\r\n");
    fake.writeFile("empty.wds", "");
    fake.writeFile("letters.wds", "a\r\nb\r\n");
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    open(PlayAPuzzle);
    // Rows 0 to 2 are blank, empty and letters; pets is row 3. The chooser is opened once, before
    // the loop, and has to come back after each refusal for the next pass to work.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        fake.dialogs.messages.clear();
        lstWords()->setCurrentRow(row);
        press(Qt::Key_Return);
        EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kNoWords});
        EXPECT_EQ(chain.options(), nullptr);
        EXPECT_EQ(chain.search(), nullptr);
        EXPECT_FALSE(menuShown());
        ASSERT_NE(chain.words(), nullptr);
        EXPECT_TRUE(chain.words()->isVisible());
        // Four lists and the random entry: the chooser comes back with its entries complete.
        EXPECT_EQ(entries(lstWords()).size(), 5);
    }
    // The player chooses again, a list that can be played.
    lstWords()->setCurrentRow(3);
    press(Qt::Key_Return);
    EXPECT_TRUE(leaveOptions());
}

TEST_F(ChooserTest, OneLetterWordsAreLeftOutAndToldOnceWithTheCut) {
    // A word of one letter can never be marked; the player hears about it in the one box that also
    // tells of the words past the fiftieth.
    QByteArray many = "a\r\nb\r\n";
    for (int i = 1; i <= 55; ++i)
        many += "w" + QByteArray::number(i) + "\r\n";
    fake.writeFile("many.wds", many);
    fake.writeFile("pets.wds", "cat\r\nx\r\ndog\r\n");
    open(PlayAPuzzle);
    // The entries are many, then pets, so this chooses pets: cat and dog stay, and x is left out.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kShortWords});
    EXPECT_EQ(vars.wordCount, 2);
    EXPECT_TRUE(leaveOptions());

    fake.dialogs.messages.clear();
    open(PlayAPuzzle);
    press(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{kShortWords + " Only the first 50 words of this list are used."});
    // Of 57 lines, a and b are dropped, which leaves 55, and the first 50 of those are used.
    // Cutting to 50 lines before dropping the one-letter words would give 48.
    EXPECT_EQ(vars.wordCount, 50);
    EXPECT_TRUE(leaveOptions());
}

TEST_F(ChooserTest, LinesTooLongToBeWordsAreLeftOutAndTold) {
    // A line no puzzle could hold is left out, and the player told, in the same box as the
    // one-letter words; with nothing else to play, before being sent to choose again.
    const QByteArray tooLong(1024 * 1024 - 16, 'a');
    // The whole file is 8 + 1,048,560 + 7 = 1,048,575 bytes, one short of a mebibyte, so it is the
    // long line that is refused and not the file for its size.
    fake.writeFile("long.wds", "cat\r\nx\r\n" + tooLong + "\r\ndog\r\n");
    fake.writeFile("only.wds", tooLong);
    open(PlayAPuzzle);
    press(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{kShortWords +
                          " Lines longer than any word a puzzle can hold are left out of this puzzle."});
    // Only cat and dog remain of the four lines.
    EXPECT_EQ(vars.wordCount, 2);
    EXPECT_TRUE(leaveOptions());

    fake.dialogs.messages.clear();
    open(PlayAPuzzle);
    // The second entry is only.wds, whose single line is too long. Nothing is left to play, so
    // both sentences come in one box, the reason first.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(
        fake.dialogs.messageTexts(),
        QStringList{"Lines longer than any word a puzzle can hold are left out of this puzzle. " + kNoWords});
    EXPECT_EQ(chain.options(), nullptr);
}
