// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "support/FakePlatform.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts the window chain on a fake platform before each test and then works the main menu as a
// player would, with key presses on its list and clicks on its buttons. What an entry did is read
// back from the shared vars, from the messages the fake dialogs recorded, and from a counter of
// requests to end the program. Start-up failure needs a platform altered before the chain starts,
// so that test builds its own objects instead of using this fixture.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Requests to end are only counted, so one test can make several in a row. The callback is
        // in place before start(), so a request during start-up would count too.
        chain.onEndProgram = [this] { ++ended; };
        ASSERT_TRUE(chain.start());
        menu = chain.choose();
        list = menu->findChild<QListWidget*>("lstStyle");
        // A fatal failure here makes GoogleTest skip the test body, so the tests use list without
        // checking it again.
        ASSERT_NE(list, nullptr);
    }

    // Moves the selection with the arrow keys to the entry of that index and presses Enter.
    void choose(int index) {
        // At most one of the two loops runs: from row 2 to index 1 it is a single Up. The index
        // must be a row of the list, since the loops end only when the selection reaches it.
        while (list->currentRow() > index)
            QTest::keyClick(list, Qt::Key_Up);
        while (list->currentRow() < index)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

    FakePlatform fake;
    modVars vars;
    // Built from vars and fake.platform, so it must stay declared after both.
    WindowChain chain{vars, fake.platform};
    frmChoose* menu = nullptr;
    QListWidget* list = nullptr;
    int ended = 0;
};

} // namespace

TEST_F(MainMenu, OpensWithItsFourEntriesAndTheFirstSelected) {
    EXPECT_EQ(menu->windowTitle(), "Lexomir - Select Option");
    // Fatal on a wrong count, because the loop below dereferences item(i), which is null for a
    // missing row.
    ASSERT_EQ(list->count(), 4);
    const QStringList entries{"Play a Puzzle", "Create Word List", "Edit Existing Word List",
                              "Count Word Lists"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list->item(i)->text(), entries[i]);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->focusWidget(), list);
    EXPECT_EQ(vars.systemDirectory, fake.systemFolder.folder);
}

TEST_F(MainMenu, TabOrderAndButtonRoles) {
    auto* ok = menu->findChild<QPushButton*>("cmdOK");
    auto* exit = menu->findChild<QPushButton*>("cmdExit");
    ASSERT_TRUE(ok && exit);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(exit->text(), "E&xit");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(TabOrder(menu), (QStringList{"lstStyle", "cmdOK", "cmdExit"}));
    EXPECT_FALSE(list->accessibleName().isEmpty());
}

TEST_F(MainMenu, CountsTheWordListsBesideTheProgramAfreshEachTime) {
    // The count follows the folder at the moment of each request, and the wording stays plural.
    choose(3);
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    // The last entry is still selected, so Enter alone asks for the count again.
    QTest::keyClick(list, Qt::Key_Return);
    // An upper-case extension and an empty file still count as a list; notes.txt does not.
    fake.writeFile("ZOO.WDS", "");
    fake.writeFile("notes.txt", "x");
    QTest::keyClick(list, Qt::Key_Return);

    EXPECT_EQ(fake.dialogs.messageTexts(),
              (QStringList{"You have a total of 0 word lists.", "You have a total of 1 word lists.",
                           "You have a total of 2 word lists."}));
    for (const auto& message : fake.dialogs.messages) {
        EXPECT_EQ(message.title, "Lexomir");
        EXPECT_EQ(message.buttons, modAPI::Buttons::OK);
    }
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(menu->focusWidget(), list);
}

TEST_F(MainMenu, EscapeExitAndTheCloseBoxEndTheProgramWithoutAQuestion) {
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
    menu->findChild<QPushButton*>("cmdExit")->click();
    EXPECT_EQ(ended, 2);
    menu->close();
    EXPECT_EQ(ended, 3);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(MainMenu, EachEntrySetsThePathForTheWindowsItOpens) {
    // Create resets only editingExisting; the list mode stays what the last path made it.
    choose(2);
    EXPECT_EQ(vars.listMode, ListMode::Edit);
    EXPECT_TRUE(vars.editingExisting);
    chain.showChoose();

    choose(1);
    // Edit is left over from choose(2) above.
    EXPECT_EQ(vars.listMode, ListMode::Edit);
    EXPECT_FALSE(vars.editingExisting);
    chain.showChoose();

    choose(0);
    EXPECT_EQ(vars.listMode, ListMode::Options);
    EXPECT_FALSE(vars.editingExisting);
}

TEST(MainMenuStartUp, AnUnreadableSystemFolderEndsTheProgramBeforeTheMenuIsShown) {
    // An empty answer is how the system says the query failed; anything shorter than 3 characters fails too.
    for (const QString& folder : {QString(), QStringLiteral("C:")}) {
        // Fresh objects for each folder, so exactly one message is expected each time.
        FakePlatform fake;
        fake.systemFolder.folder = folder;
        modVars vars;
        WindowChain chain(vars, fake.platform);
        EXPECT_FALSE(chain.start());
        ASSERT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_EQ(fake.dialogs.messages[0].text,
                  "There was an error starting the program, please try again. The program will now exit.");
        EXPECT_EQ(fake.dialogs.messages[0].title, "Error");
        EXPECT_FALSE(chain.choose()->isVisible());
    }
}

TEST_F(MainMenu, CountsTensOfThousandsOfLists) {
    // The count does not wrap: 40,005 lists are 40,005, not -25531.
    for (int i = 0; i < 40005; ++i) {
        // The file is closed at the end of each pass, so open handles do not pile up.
        QFile file(fake.path(QStringLiteral("l%1.wds").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    choose(3);
    EXPECT_EQ(fake.dialogs.lastMessage(), "You have a total of 40005 word lists.");
}
