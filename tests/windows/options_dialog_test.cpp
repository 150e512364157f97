// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChain.h"
#include "generation/Placement.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "play/frmSearch.h"
#include "support/PrintTo.h"

#include "support/FakePlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include <functional>

namespace {

const QString kTooBig = QStringLiteral("The puzzle you have chosen is too big for these credentials. Please "
                                       "modify the settings on this screen, and try again");
const QString kNotPlacedThisTime = QStringLiteral(
    "The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.");
const QString kNoDirection = QStringLiteral(
    "You must select at least one method of placing words, from horizontal, vertical, or diagonal");

QByteArray listOf(const QStringList& words) {
    QByteArray file;
    for (const QString& word : words)
        file += word.toLatin1() + "\r\n";
    return file;
}

QStringList repeated(const QString& word, int times) {
    QStringList words;
    for (int i = 0; i < times; ++i)
        words << word;
    return words;
}

class OptionsDialog : public ::testing::Test {
public:
    void SetUp() override {
        fake.random.fallback = [this] { return seeded.Rnd(); };
        ASSERT_TRUE(chain.start());
        // The menu waits hidden while the player sets up a puzzle.
        chain.choose()->hide();
    }
    void TearDown() override {
        if (chain.options())
            chain.options()->close();
        settle();
    }

    // Opens the dialog on a list file holding these words, as the chooser does.
    frmOptions* open(const QStringList& words) {
        fake.writeFile("list.wds", listOf(words));
        vars.wordListName = fake.path("list.wds");
        chain.showOptions();
        // The window takes the keyboard as soon as the system has made it the active one.
        if (chain.options()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(chain.options()));
        }
        return chain.options();
    }
    template <typename Widget> Widget* child(const char* name) {
        return chain.options() ? chain.options()->findChild<Widget*>(QLatin1String(name)) : nullptr;
    }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QCheckBox* checkBox(const char* name) { return child<QCheckBox>(name); }
    // A key pressed with the focus on a control; the spacebar clicks a button or toggles a check box.
    void press(QWidget* control, Qt::Key key) {
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, key);
    }
    void space(QWidget* control) { press(control, Qt::Key_Space); }
    // Lets closed windows go, as the event loop would.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    bool menuShown() { return chain.choose()->isVisible(); }
    int emptyCells() const {
        int empty = 0;
        for (int r = 1; r <= kMaxGridSize; ++r) {
            for (int c = 1; c <= kMaxGridSize; ++c)
                empty += vars.grid[r][c].isEmpty() ? 1 : 0;
        }
        return empty;
    }

    FakePlatform fake;
    SeededRandom seeded{2024};
    modVars vars;
    WindowChain chain{vars, fake.platform};
};

// Opening shows the defaults: 20 rows, 20 columns, no time limit, horizontal and vertical ticked,
// the focus on the first control, every control where it belongs and with a name to be read out.
// The layout keeps the proportions of its twips design, grown as a whole where the captions need it.
TEST_F(OptionsDialog, OpensWithDefaultsLaidOutInTwips) {
    frmOptions* dialog = open({"cat", "dog"});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Lexomir - Set Options");
    // Each control sits at its share of the client area's 4680 x 3090 twips, to a pixel.
    const auto atShare = [](int actual, int twips, int whole, int wholeTwips) {
        return std::abs(actual - double(whole) * twips / wholeTwips) <= 1.5;
    };
    const QRect client = dialog->rect();
    EXPECT_EQ(QApplication::focusWidget(), button("cmdRows"));
    EXPECT_EQ(vars.puzzleRows, 20);
    EXPECT_EQ(vars.puzzleCols, 20);
    EXPECT_EQ(vars.timeLimitMinutes, 0);

    struct Control {
        const char* name;
        QString caption;
        int left;
        int top;
    };
    const Control controls[] = {
        {"cmdRows", "&Rows of letters (20)...", 240, 360},
        {"cmdCols", "&Columns of letters (20)...", 1680, 240},
        {"cmdTimeLimit", "&Time Limit (0)...", 1800, 1680},
        {"chkHorizontal", "&Horizontal Words", 240, 960},
        {"chkVertical", "&Vertical Words", 1680, 960},
        {"chkDiagonal", "&Diagonal Words", 240, 1680},
        {"chkHide", "&Hide Words", 480, 2280},
        {"cmdOK", "&OK", 1920, 2520},
        {"cmdCancel", "&Cancel", 3360, 2520},
    };
    std::vector<QRect> placed;
    for (const Control& control : controls) {
        auto* widget = child<QAbstractButton>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->text(), control.caption);
        const QRect rect = widget->geometry();
        EXPECT_TRUE(atShare(rect.x(), control.left, client.width(), 4680) &&
                    atShare(rect.y(), control.top, client.height(), 3090) &&
                    atShare(rect.width(), 1215, client.width(), 4680) &&
                    atShare(rect.height(), 495, client.height(), 3090))
            << control.name;
        // Wholly inside the window, and over no other control.
        EXPECT_TRUE(client.contains(rect)) << control.name;
        for (const QRect& other : placed)
            EXPECT_FALSE(rect.intersects(other)) << control.name;
        placed.push_back(rect);
        // Every caption can be read in full, the longest numbers included.
        EXPECT_GE(rect.width(), widget->sizeHint().width()) << control.name;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << control.name;
        EXPECT_NE(widget->focusPolicy(), Qt::NoFocus) << control.name;
    }
    EXPECT_TRUE(checkBox("chkHorizontal")->isChecked());
    EXPECT_TRUE(checkBox("chkVertical")->isChecked());
    EXPECT_FALSE(checkBox("chkDiagonal")->isChecked());
    EXPECT_FALSE(checkBox("chkHide")->isChecked());
    // Away from the other buttons, OK is the one Enter presses.
    checkBox("chkHide")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(button("cmdOK")->isDefault());
    button("cmdRows")->setFocus(Qt::TabFocusReason);

    // Tab goes through the controls in the order of the table, and round again.
    QStringList order;
    for (int i = 0; i < 10; ++i) {
        order << dialog->focusWidget()->objectName();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"cmdRows", "cmdCols", "cmdTimeLimit", "chkHorizontal", "chkVertical",
                                  "chkDiagonal", "chkHide", "cmdOK", "cmdCancel", "cmdRows"}));
}

// The number boxes read the leading number and round half to even. An answer out of range brings
// the box back with its reason first; Cancel (Escape) leaves the number as it was, so no box holds
// a player who wants out.
TEST_F(OptionsDialog, NumberBoxesAskUntilInRangeAndLetThePlayerOut) {
    const QString rowsPrompt = QStringLiteral("How many rows of letters would you like in the puzzle? The "
                                              "default is 20, minimum is 5, and maximum is 50");
    const QString rowsAgain = QStringLiteral("Rows must be 5 to 50. ") + rowsPrompt;
    const QString colsAgain = QStringLiteral("Columns must be 5 to 50. How many columns of letters would you "
                                             "like in the puzzle? The default is 20, minimum is 5, and "
                                             "maximum is 50");
    const QString timePrompt = QStringLiteral(
        "How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you "
        "have as much time as you want. The minimum you can set is 1, and maximum is 60.");
    const QString timeAgain = QStringLiteral("The time limit must be 0 to 60 minutes. ") + timePrompt;
    struct Case {
        const char* button;
        int before;                         // the value set by an earlier answer
        std::vector<QString> typed;         // "" is Cancel
        std::vector<QString> secondPrompts; // the prompt of each box after the first
        int value;
        QString caption;
    };
    const Case cases[] = {
        {"cmdRows", 20, {"4.6"}, {}, 5, "&Rows of letters (5)..."},
        {"cmdRows", 20, {"4.5", "50.5"}, {rowsAgain}, 50, "&Rows of letters (50)..."},
        {"cmdRows", 20, {"abc", "  +12xyz"}, {rowsAgain}, 12, "&Rows of letters (12)..."},
        {"cmdRows",
         20,
         {"99999999999999999999999999", "1e3", "-6", "5.5"},
         {rowsAgain, rowsAgain, rowsAgain},
         6,
         "&Rows of letters (6)..."},
        {"cmdRows", 30, {""}, {}, 30, "&Rows of letters (30)..."},
        {"cmdRows", 30, {"60", ""}, {rowsAgain}, 30, "&Rows of letters (30)..."},
        {"cmdCols", 20, {"51", "7.5"}, {colsAgain}, 8, "&Columns of letters (8)..."},
        {"cmdCols", 9, {"4", ""}, {colsAgain}, 9, "&Columns of letters (9)..."},
        {"cmdTimeLimit", 10, {""}, {}, 10, "&Time Limit (10)..."},
        {"cmdTimeLimit", 0, {"61", "0.5"}, {timeAgain}, 0, "&Time Limit (0)..."},
        {"cmdTimeLimit", 0, {"60.4 minutes"}, {}, 60, "&Time Limit (60)..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + (" " + c.typed.front()).toStdString());
        open({"cat"});
        if (c.before != (QString(c.button) == "cmdTimeLimit" ? 0 : 20)) {
            fake.dialogs.typed = {QString::number(c.before)};
            space(button(c.button));
        }
        fake.dialogs.inputs.clear();
        fake.dialogs.typed.assign(c.typed.begin(), c.typed.end());
        space(button(c.button));
        ASSERT_EQ(fake.dialogs.inputs.size(), c.typed.size());
        for (size_t i = 0; i < c.secondPrompts.size(); ++i)
            EXPECT_EQ(fake.dialogs.inputs[i + 1].prompt, c.secondPrompts[i]) << i;
        EXPECT_EQ(button(c.button)->text(), c.caption);
        const int stored = QString(c.button) == "cmdRows"   ? vars.puzzleRows
                           : QString(c.button) == "cmdCols" ? vars.puzzleCols
                                                            : vars.timeLimitMinutes;
        EXPECT_EQ(stored, c.value);
        // The player is back in the dialog, on the button, which says the value.
        EXPECT_EQ(QApplication::focusWidget(), button(c.button));
        chain.options()->close();
        settle();
    }
}

// After a number box the focus is on the button just answered, whose name holds the new value,
// wherever the focus was when its access key was pressed.
TEST_F(OptionsDialog, ANumberBoxLeavesTheFocusOnItsButtonWithTheNewValue) {
    const struct {
        Qt::Key accessKey;
        const char* button;
        QString typed;
        QString name;
    } cases[] = {{Qt::Key_R, "cmdRows", "12", "Rows of letters (12)..."},
                 {Qt::Key_T, "cmdTimeLimit", "5", "Time Limit (5)..."}};
    for (const auto& c : cases) {
        open({"cat"});
        button("cmdCols")->setFocus(Qt::TabFocusReason);
        fake.dialogs.typed = {c.typed};
        QTest::keyClick(button("cmdCols"), c.accessKey, Qt::AltModifier);
        // The key presses the button at once.
        EXPECT_EQ(fake.dialogs.inputs.size(), 1u) << c.button;
        EXPECT_EQ(QApplication::focusWidget(), button(c.button)) << c.button;
        EXPECT_EQ(button(c.button)->accessibleName(), c.name);
        fake.dialogs.inputs.clear();
        chain.options()->close();
        settle();
    }
}

// Every box shows its own prompt and title, and always the same default text.
TEST_F(OptionsDialog, NumberBoxesShowTheirPromptTitleAndDefault) {
    open({"cat"});
    fake.dialogs.typed = {"30"};
    space(button("cmdRows"));
    fake.dialogs.typed = {"x"}; // reads as 0: no limit
    space(button("cmdTimeLimit"));
    space(button("cmdCols"));
    space(button("cmdRows")); // the default is 20 again, not the 30 chosen before
    ASSERT_EQ(fake.dialogs.inputs.size(), 4u);
    EXPECT_EQ(fake.dialogs.inputs[0].prompt, "How many rows of letters would you like in the puzzle? The "
                                             "default is 20, minimum is 5, and maximum is 50");
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Rows");
    EXPECT_EQ(
        fake.dialogs.inputs[1].prompt,
        "How many minutes would you like to have to complete the puzzle? The default is 0, meaning that "
        "you have as much time as you want. The minimum you can set is 1, and maximum is 60.");
    EXPECT_EQ(fake.dialogs.inputs[1].title, "Time Limit");
    EXPECT_EQ(fake.dialogs.inputs[1].defaultText, "0");
    EXPECT_EQ(vars.timeLimitMinutes, 0);
    EXPECT_EQ(fake.dialogs.inputs[2].prompt, "How many columns of letters would you like in the puzzle? The "
                                             "default is 20, minimum is 5, and maximum is 50");
    EXPECT_EQ(fake.dialogs.inputs[2].title, "Columns");
    EXPECT_EQ(fake.dialogs.inputs[2].defaultText, "20");
    EXPECT_EQ(fake.dialogs.inputs[3].defaultText, "20");
    EXPECT_EQ(vars.puzzleRows, 20);
}

// The size test: 1.6 x the letters must fit the grid, and the longest word plus 3 both ways, whatever
// the directions. A failure says so, and nothing changes.
TEST_F(OptionsDialog, SizeTestBoundaries) {
    const QString seventeen = QStringLiteral("abcdefghijklmnopq");
    struct Case {
        const char* why;
        QStringList words;
        bool passes;
        QString rows = QStringLiteral("20");
        QString cols = QStringLiteral("20");
    };
    const Case cases[] = {
        {"250 letters need 400 cells", repeated(seventeen, 14) << "abcdefghijkl", true},
        {"251 letters need 402 cells", repeated(seventeen, 14) << "abcdefghijklm", false},
        {"a longest word of 17 leaves 3", {seventeen}, true},
        {"a longest word of 18 does not", {seventeen + "r"}, false},
        // Rows and columns are each tested on their own.
        {"7 letters leave 3 of 10 columns", {"abcdefg"}, true, "20", "10"},
        {"8 letters are too many for 10 columns", {"abcdefgh"}, false, "20", "10"},
        {"7 letters leave 3 of 10 rows", {"abcdefg"}, true, "10", "20"},
        {"8 letters are too many for 10 rows", {"abcdefgh"}, false, "10", "20"},
        {"40 letters need 64 cells of 8 x 8", repeated("abcde", 8), true, "8", "8"},
        {"41 letters need 66 cells of 8 x 8",
         repeated("abcde", 7) << "abcd"
                              << "ab",
         false, "8", "8"},
    };
    for (const Case& c : cases) {
        vars.hideWords = true;
        vars.allowDiagonal = true;
        open(c.words);
        fake.dialogs.typed = {c.rows, c.cols};
        space(button("cmdRows"));
        space(button("cmdCols"));
        vars.grid[1][1] = QStringLiteral("Q");
        fake.dialogs.messages.clear();
        space(checkBox("chkVertical")); // horizontal words only
        space(button("cmdOK"));
        settle();
        if (c.passes) {
            EXPECT_TRUE(fake.dialogs.messages.empty()) << c.why;
            EXPECT_EQ(chain.options(), nullptr) << c.why;
            EXPECT_FALSE(vars.hideWords);
            EXPECT_FALSE(vars.allowDiagonal);
        } else {
            EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooBig}) << c.why;
            EXPECT_EQ(fake.dialogs.messages[0].title, "Lexomir");
            ASSERT_NE(chain.options(), nullptr) << c.why;
            EXPECT_TRUE(chain.options()->isVisible());
            // Nothing stored, nothing generated.
            EXPECT_TRUE(vars.hideWords);
            EXPECT_TRUE(vars.allowDiagonal);
            EXPECT_EQ(vars.grid[1][1], "Q");
            chain.options()->close();
            settle();
        }
    }
}

// With no direction ticked OK refuses, once the size test has passed; the choices are stored first.
TEST_F(OptionsDialog, NoDirectionTickedIsRefused) {
    open({"cat", "dog"});
    space(checkBox("chkHorizontal"));
    space(checkBox("chkVertical"));
    space(checkBox("chkHide"));
    press(checkBox("chkHide"), Qt::Key_Return); // Enter presses OK
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kNoDirection});
    EXPECT_TRUE(vars.hideWords);
    EXPECT_FALSE(vars.allowHorizontal || vars.allowVertical || vars.allowDiagonal);
    ASSERT_NE(chain.options(), nullptr);
    EXPECT_TRUE(chain.options()->isVisible());

    // A list too big for the grid gets the size message alone.
    chain.options()->close();
    settle();
    open({"abcdefghijklmnopqrstuvwxyz"});
    space(checkBox("chkHorizontal"));
    space(checkBox("chkVertical"));
    fake.dialogs.messages.clear();
    space(button("cmdOK"));
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooBig});
}

// OK generates under a busy cursor: every word on cells of its own, every other cell filled; then
// the board takes over and the dialog closes.
TEST_F(OptionsDialog, OkGeneratesAFullGrid) {
    const QStringList words = {"mouse", "house", "cat", "dog", "elephant", "giraffe", "ox"};
    open(words);
    fake.dialogs.typed = {"12", "15"};
    space(button("cmdRows"));
    space(button("cmdCols"));
    space(checkBox("chkDiagonal"));
    space(checkBox("chkHide"));

    bool busyWhileGenerating = true;
    int draws = 0;
    fake.random.fallback = [&] {
        ++draws;
        const QCursor* cursor = QApplication::overrideCursor();
        busyWhileGenerating = busyWhileGenerating && cursor && cursor->shape() == Qt::WaitCursor;
        return seeded.Rnd();
    };
    // With the focus on a check box, Enter presses the default button.
    press(checkBox("chkHide"), Qt::Key_Return);
    settle();

    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_GT(draws, 0);
    EXPECT_TRUE(busyWhileGenerating);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(vars.hideWords && vars.allowHorizontal && vars.allowVertical && vars.allowDiagonal);
    EXPECT_EQ(chain.options(), nullptr);
    // The board takes over; the main menu stays hidden.
    ASSERT_NE(chain.search(), nullptr);
    EXPECT_TRUE(chain.search()->isVisible());
    EXPECT_FALSE(menuShown());

    EXPECT_EQ(emptyCells(), 50 * 50 - 12 * 15);
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 15; ++c)
            ASSERT_EQ(vars.grid[r][c].size(), 1) << r << "," << c;
    }
    EXPECT_EQ(vars.wordCount, words.size());
    EXPECT_EQ(vars.words[1], "elephant");
}

// Words that pass the size test but that the search proves cannot all be placed get the size message;
// the grid stays empty and the dialog open for other settings.
TEST_F(OptionsDialog, PlacementFailureLeavesTheDialogOpen) {
    // 21 words of 11 letters in 20 rows of 20, one word to a row at most.
    open(repeated("abcdefghijk", 21));
    space(checkBox("chkVertical"));
    space(button("cmdOK"));
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooBig});
    EXPECT_EQ(chain.options()->placementState, 1);
    EXPECT_EQ(emptyCells(), 50 * 50);
    EXPECT_TRUE(chain.options()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Thirty columns take two words a row.
    fake.dialogs.messages.clear();
    fake.dialogs.typed = {"30"};
    space(button("cmdCols"));
    space(button("cmdOK"));
    settle();
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(chain.options(), nullptr);
}

// A search that gives up without proof says so, not that the words cannot fit: the dialog stays
// open with the grid empty, and OK again may place the same words.
TEST_F(OptionsDialog, GivingUpSaysToTryAgain) {
    // 25 words of 10 letters on 20 x 20 take some backing up; this budget is not enough for it.
    open(repeated("abcdefghij", 25));
    space(checkBox("chkDiagonal"));
    ASSERT_NE(chain.options(), nullptr);
    chain.options()->placementWorkBudget = 20'000;
    space(button("cmdOK"));
    // Should the placement ever need less than the budget, the puzzle opens and there is no message.
    ASSERT_EQ(fake.dialogs.messageTexts(), QStringList{kNotPlacedThisTime});
    EXPECT_EQ(fake.dialogs.messages.front().title, "Lexomir");
    ASSERT_NE(chain.options(), nullptr);
    EXPECT_TRUE(chain.options()->isVisible());
    EXPECT_EQ(chain.options()->placementState, 1);
    EXPECT_EQ(emptyCells(), 50 * 50);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    fake.dialogs.messages.clear();
    chain.options()->placementWorkBudget = generation::Placement::kDefaultWorkBudget;
    space(button("cmdOK"));
    settle();
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(chain.options(), nullptr);
    ASSERT_NE(chain.search(), nullptr);
    EXPECT_EQ(emptyCells(), 50 * 50 - 20 * 20);
}

// Escape, Cancel and the title bar all go back to the main menu without generating anything, and the
// next opening starts from the defaults again.
TEST_F(OptionsDialog, LeavingShowsTheMenuAndTheNextOpeningStartsAfresh) {
    struct Case {
        const char* how;
        std::function<void(OptionsDialog&)> leave;
    };
    const Case cases[] = {
        {"Escape", [](OptionsDialog& t) { t.press(t.checkBox("chkDiagonal"), Qt::Key_Escape); }},
        {"Cancel", [](OptionsDialog& t) { t.space(t.button("cmdCancel")); }},
        {"title bar", [](OptionsDialog& t) { t.chain.options()->close(); }},
    };
    for (const Case& c : cases) {
        open({"cat"});
        vars.grid[1][1] = QStringLiteral("Q");
        fake.dialogs.typed = {"30", "9"};
        space(button("cmdRows"));
        space(button("cmdTimeLimit"));
        space(checkBox("chkDiagonal"));
        space(checkBox("chkHorizontal"));
        c.leave(*this);
        settle();
        EXPECT_EQ(chain.options(), nullptr) << c.how;
        EXPECT_TRUE(menuShown()) << c.how;
        EXPECT_EQ(vars.grid[1][1], "Q") << c.how;
        // What was chosen so far stays in the shared state.
        EXPECT_EQ(vars.puzzleRows, 30) << c.how;
        EXPECT_EQ(vars.timeLimitMinutes, 9) << c.how;
        chain.choose()->hide();

        open({"cat"});
        EXPECT_EQ(button("cmdRows")->text(), "&Rows of letters (20)...");
        EXPECT_EQ(button("cmdTimeLimit")->text(), "&Time Limit (0)...");
        EXPECT_EQ(vars.puzzleRows, 20);
        EXPECT_EQ(vars.timeLimitMinutes, 0);
        EXPECT_TRUE(checkBox("chkHorizontal")->isChecked());
        EXPECT_FALSE(checkBox("chkDiagonal")->isChecked());
        chain.options()->close();
        settle();
        chain.choose()->hide();
    }
}

// Opening loads the list, longest first; a list of more than 50 words is cut to 50 and the player is
// told so once, before the dialog shows.
TEST_F(OptionsDialog, OpeningLoadsTheList) {
    open({"cat", "house", "", "dog", "mouse"});
    EXPECT_EQ(vars.wordCount, 4);
    EXPECT_EQ(QStringList({vars.words[1], vars.words[2], vars.words[3], vars.words[4]}),
              QStringList({"house", "mouse", "cat", "dog"}));
    EXPECT_EQ(vars.totalLetters, 16);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    chain.options()->close();
    settle();

    bool dialogShownAtMessage = true;
    fake.dialogs.onMessage = [&](const ShownMessage&) {
        dialogShownAtMessage = chain.options() && chain.options()->isVisible();
    };
    QStringList many;
    for (int i = 1; i <= 60; ++i)
        many << QStringLiteral("w%1").arg(i);
    open(many);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"Only the first 50 words of this list are used."});
    EXPECT_FALSE(dialogShownAtMessage);
    EXPECT_EQ(vars.wordCount, 50);
    ASSERT_NE(chain.options(), nullptr);
    EXPECT_TRUE(chain.options()->isVisible());
}

// A list file gone since it was chosen: the player is told, and the main menu comes back.
TEST_F(OptionsDialog, UnreadableListGoesBackToTheMenu) {
    vars.wordListName = fake.path("gone.wds");
    chain.showOptions();
    settle();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{"The word list could not be read."});
    EXPECT_EQ(chain.options(), nullptr);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(vars.wordCount, 0);
}

} // namespace
