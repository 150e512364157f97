// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a player without sight meets it: it takes the keyboard when it opens, each control
// it lets the focus reach has a name a screen reader can say, Tab goes round in the intended order,
// Enter and Escape have their buttons, access keys tell the controls apart, and nothing depends on
// hearing a sound file.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
#include "platform/QtScreenReader.h"
#include "platform/QtSoundPlayer.h"
#include "play/frmList.h"
#include "play/frmSearch.h"
#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/KeyboardPlayer.h"
#include "support/PrintTo.h"
#include "support/WindowTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using modAPI::Answer;

namespace {

const QString kExitQuestion = QStringLiteral("Really exit this word search?");

// The controls of a window that the keyboard focus can reach, by object name.
QStringList FocusableControls(QWidget* window) {
    QStringList names;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(window) || w->focusProxy())
            continue;
        names << (w->objectName().isEmpty() ? QStringLiteral("<unnamed %1>").arg(w->metaObject()->className())
                                            : w->objectName());
    }
    return names;
}

// What a screen reader says as the control's name.
QString SpokenName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every text the accessibility tree of a window offers: names, descriptions and values.
QStringList SpokenTexts(QAccessibleInterface* node) {
    QStringList texts;
    if (!node)
        return texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = node->text(kind);
        if (!text.isEmpty())
            texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i)
        texts << SpokenTexts(node->child(i));
    return texts;
}

// Access keys marked in more than one caption of one group, as "H: chkHide chkHorizontal".
QStringList SharedAccessKeys(const QList<std::pair<QString, QString>>& captions) {
    QMap<int, QStringList> owners;
    for (const auto& [name, caption] : captions) {
        if (const int key = AccessKeyOf(caption))
            owners[key] << name;
    }
    QStringList shared;
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        if (it.value().size() < 2)
            continue;
        QStringList names = it.value();
        names.sort();
        shared << QKeySequence(it.key()).toString() + QStringLiteral(": ") + names.join(QLatin1Char(' '));
    }
    return shared;
}

// The access keys of a window in the groups Alt reaches together: its buttons with its menu titles,
// then the items of each menu.
QStringList SharedAccessKeysOf(QWidget* window) {
    QList<std::pair<QString, QString>> topLevel;
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->window() == window && button->isVisibleTo(window))
            topLevel.push_back({button->objectName(), button->text()});
    }
    QStringList shared;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        const QList<QAction*> titles = main->menuBar()->actions();
        for (QAction* title : titles) {
            topLevel.push_back(
                {title->menu() ? title->menu()->objectName() : title->objectName(), title->text()});
            if (!title->menu())
                continue;
            QList<std::pair<QString, QString>> items;
            const QList<QAction*> actions = title->menu()->actions();
            for (QAction* item : actions)
                items.push_back({item->objectName(), item->text()});
            shared << SharedAccessKeys(items);
        }
    }
    shared << SharedAccessKeys(topLevel);
    return shared;
}

class WindowAccessibility : public ::testing::Test {
public:
    void SetUp() override {
        fake.writeFile("pets.wds", "cat\r\ndog\r\n");
        fake.random.fallback = [this] { return seeded.Rnd(); };
        chain.onEndProgram = [this] { ended = true; };
        ASSERT_TRUE(chain.start());
    }
    void TearDown() override { SettleWindows(); }

    // For the steps of a table, which get the fixture.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { ::press(key, modifiers); }
    QString focusedName() {
        const QWidget* focus = KeyboardFocus();
        return focus ? focus->objectName() : QString();
    }
    // The one window on the screen, once it has the keyboard.
    QWidget* activeWindow() {
        QWidget* focus = KeyboardFocus();
        return focus ? focus->window() : nullptr;
    }
    void openBoard() {
        press(Qt::Key_Return); // Play a Puzzle
        press(Qt::Key_Return); // pets
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab); // to a check box, where Enter is OK
        press(Qt::Key_Return);
    }

    FakePlatform fake;
    SeededRandom seeded{11};
    std::unique_ptr<modVars> varsOwner = std::make_unique<modVars>();
    modVars& vars = *varsOwner;
    WindowChain chain{vars, fake.platform};
    bool ended = false;
};

struct WindowCase {
    const char* name;
    const char* window;                             // the window's object name
    std::function<void(WindowAccessibility&)> open; // keys from the main menu
    QStringList tabOrder;
    const char* defaultButton; // nullptr: the window has none
    const char* plainControl;  // a control that is no button, where Enter goes to the default button
    QStringList sharedAccessKeys;
    std::function<void(WindowAccessibility&)> afterEscape; // what Escape, the cancel key, led to
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

// The checks every window passes, from the moment it opens with the focus on its first control.
void CheckWindow(WindowAccessibility& t, QWidget* window, const WindowCase& c) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), c.window);
    EXPECT_EQ(t.focusedName(), c.tabOrder.first()) << "the focus when the window opens";
    EXPECT_FALSE(window->windowTitle().isEmpty());

    QStringList focusable = FocusableControls(window);
    QStringList expected = c.tabOrder;
    focusable.sort();
    expected.sort();
    EXPECT_EQ(focusable, expected) << "every control the focus can reach is in the tab order";
    for (const QString& name : c.tabOrder) {
        auto* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        const auto* button = qobject_cast<QAbstractButton*>(control);
        EXPECT_TRUE(!control->accessibleName().isEmpty() || (button && !button->text().isEmpty()))
            << name.toStdString();
        EXPECT_FALSE(SpokenName(control).trimmed().isEmpty()) << name.toStdString();
    }

    // Tab goes round the controls in order and back to the first.
    EXPECT_EQ(TabOrder(window), c.tabOrder);
    QStringList visited;
    for (int i = 0; i < c.tabOrder.size(); ++i) {
        t.press(Qt::Key_Tab);
        visited << t.focusedName();
    }
    EXPECT_EQ(visited, c.tabOrder.mid(1) + c.tabOrder.mid(0, 1));

    // With the focus on a control that is no button, Enter belongs to the one default button.
    for (int i = 0; i < c.tabOrder.size() && t.focusedName() != c.plainControl; ++i)
        t.press(Qt::Key_Tab);
    ASSERT_EQ(t.focusedName(), c.plainControl);
    QStringList defaults;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        if (button->isDefault())
            defaults << button->objectName();
    }
    EXPECT_EQ(defaults, c.defaultButton ? QStringList{c.defaultButton} : QStringList{});

    EXPECT_EQ(SharedAccessKeysOf(window), c.sharedAccessKeys);
}

class EveryWindow : public WindowAccessibility, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EveryWindow, CanBeWorkedWithoutSight) {
    const WindowCase& c = GetParam();
    c.open(*this);
    QWidget* window = activeWindow();
    EXPECT_EQ(ShownWindows(), QList<QWidget*>{window});
    CheckWindow(*this, window, c);
    fake.dialogs.messages.clear();
    press(Qt::Key_Escape);
    c.afterEscape(*this);
}

// Escape left this window on the screen alone.
std::function<void(WindowAccessibility&)> BackTo(const char* window) {
    return [window](WindowAccessibility& t) {
        QWidget* shown = t.activeWindow();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), window);
        EXPECT_EQ(ShownWindows(), QList<QWidget*>{shown});
        EXPECT_FALSE(t.ended);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindow,
    ::testing::Values(WindowCase{"mainMenu",
                                 "frmChoose",
                                 [](WindowAccessibility&) {},
                                 {"lstStyle", "cmdOK", "cmdExit"},
                                 "cmdOK",
                                 "lstStyle",
                                 {},
                                 [](WindowAccessibility& t) { EXPECT_TRUE(t.ended); }},
                      WindowCase{"chooserToPlay",
                                 "frmWords",
                                 [](WindowAccessibility& t) { t.press(Qt::Key_Return); },
                                 {"lstWords", "cmdOK", "cmdCancel"},
                                 "cmdOK",
                                 "lstWords",
                                 {},
                                 BackTo("frmChoose")},
                      WindowCase{"chooserToEdit",
                                 "frmWords",
                                 [](WindowAccessibility& t) {
                                     t.press(Qt::Key_Down);
                                     t.press(Qt::Key_Down);
                                     t.press(Qt::Key_Return);
                                 },
                                 {"lstWords", "cmdOK", "cmdCancel"},
                                 "cmdOK",
                                 "lstWords",
                                 {},
                                 BackTo("frmChoose")},
                      WindowCase{"editor",
                                 "frmCreate",
                                 [](WindowAccessibility& t) {
                                     t.press(Qt::Key_Down);
                                     t.press(Qt::Key_Return);
                                 },
                                 {"txtWord", "cmdAdd", "cmdRemove", "lstWords", "cmdSave", "cmdCancel"},
                                 "cmdAdd",
                                 "txtWord",
                                 {},
                                 BackTo("frmChoose")},
                      // The captions are the program's own; two pairs of them share their access key.
                      WindowCase{"options",
                                 "frmOptions",
                                 [](WindowAccessibility& t) {
                                     t.press(Qt::Key_Return);
                                     t.press(Qt::Key_Return);
                                 },
                                 {"cmdRows", "cmdCols", "cmdTimeLimit", "chkHorizontal", "chkVertical",
                                  "chkDiagonal", "chkHide", "cmdOK", "cmdCancel"},
                                 "cmdOK",
                                 "chkHorizontal",
                                 {"C: cmdCancel cmdCols", "H: chkHide chkHorizontal"},
                                 BackTo("frmChoose")},
                      // The board has no buttons: Escape asks before leaving (answered Yes).
                      WindowCase{"board",
                                 "frmSearch",
                                 [](WindowAccessibility& t) { t.openBoard(); },
                                 {"flex"},
                                 nullptr,
                                 "flex",
                                 {},
                                 [](WindowAccessibility& t) {
                                     EXPECT_EQ(t.fake.dialogs.messageTexts(), QStringList{kExitQuestion});
                                     BackTo("frmChoose")(t);
                                 }},
                      // OK is both the default and the cancel button of the list window.
                      WindowCase{"wordsToFind",
                                 "frmList",
                                 [](WindowAccessibility& t) {
                                     t.openBoard();
                                     t.press(Qt::Key_W, Qt::ControlModifier);
                                 },
                                 {"lstList", "cmdOK"},
                                 "cmdOK",
                                 "lstList",
                                 {},
                                 BackTo("frmSearch")}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The list window as the modal font size list of printing passes the same checks, over the board.
TEST_F(WindowAccessibility, FontSizeListCanBeWorkedWithoutSight) {
    openBoard();
    FakePrinter printer;
    fake.printDialog.makePrinter = [&] { return printer.handle(); };
    const WindowCase c{"fontSizes", "frmList", {}, {"lstList", "cmdOK"}, "cmdOK", "lstList", {}, {}};
    QString spokenListName;
    WhenModalOpens check([&](QWidget* modal) {
        spokenListName = SpokenName(chain.list().lstList);
        CheckWindow(*this, modal, c);
        PressKey(Qt::Key_Escape);
    });
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(check.times(), 1);
    EXPECT_EQ(spokenListName, QStringLiteral("Select Font Size for Printing"));
    EXPECT_TRUE(printer.ended);
    BackTo("frmSearch")(*this);
}

// Alt+H and Alt+C each mark two controls of the options dialog. Such a key moves the focus to the
// next control after the focused one, in tab order and wrapping, whose caption carries it, and
// presses none of them, so Alt+C never cancels by surprise; Space then works the control reached.
TEST_F(WindowAccessibility, SharedAccessKeysOfTheOptionsDialogReachBothControls) {
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QWidget* options = activeWindow();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->objectName(), "frmOptions");
    auto* horizontal = options->findChild<QCheckBox*>("chkHorizontal");
    auto* hide = options->findChild<QCheckBox*>("chkHide");
    EXPECT_EQ(focusedName(), "cmdRows");

    struct From {
        const char* start;
        const char* byC;
        const char* byH;
    };
    const From cases[] = {
        {"cmdRows", "cmdCols", "chkHorizontal"},        {"cmdCols", "cmdCancel", "chkHorizontal"},
        {"cmdTimeLimit", "cmdCancel", "chkHorizontal"}, {"chkHorizontal", "cmdCancel", "chkHide"},
        {"chkVertical", "cmdCancel", "chkHide"},        {"chkDiagonal", "cmdCancel", "chkHide"},
        {"chkHide", "cmdCancel", "chkHorizontal"},      {"cmdOK", "cmdCancel", "chkHorizontal"},
        {"cmdCancel", "cmdCols", "chkHorizontal"},
    };
    for (const From& from : cases) {
        for (const auto& [key, expected] : {std::pair{Qt::Key_C, from.byC}, std::pair{Qt::Key_H, from.byH}}) {
            SCOPED_TRACE(std::string(from.start) + " Alt+" + char(key));
            for (int i = 0; i < 9 && focusedName() != from.start; ++i)
                press(Qt::Key_Tab);
            ASSERT_EQ(focusedName(), from.start);
            press(key, Qt::AltModifier);
            EXPECT_EQ(focusedName(), expected);
        }
    }
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_FALSE(hide->isChecked());
    EXPECT_EQ(activeWindow(), options) << "Alt+C did not cancel";
    EXPECT_TRUE(fake.dialogs.inputs.empty());

    // Space presses what the key reached: Hide is ticked, Columns asks for its number.
    while (focusedName() != "chkHide")
        press(Qt::Key_H, Qt::AltModifier);
    press(Qt::Key_Space);
    EXPECT_TRUE(hide->isChecked());
    EXPECT_TRUE(horizontal->isChecked());
    while (focusedName() != "cmdCols")
        press(Qt::Key_C, Qt::AltModifier);
    fake.dialogs.typed = {"9"};
    press(Qt::Key_Space);
    ASSERT_EQ(fake.dialogs.inputs.size(), 1u);
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Columns");
    EXPECT_EQ(vars.puzzleCols, 9);
    EXPECT_EQ(activeWindow(), options);
}

// The board's grid is read one cell at a time: a table of the puzzle's own size, without headers,
// whose cells are items named by letter and place, its focus child the cell under the cursor.
TEST_F(WindowAccessibility, TheBoardIsReadOneCellAtATime) {
    openBoard();
    auto* flex = chain.search()->findChild<QTableWidget*>("flex");
    ASSERT_NE(flex, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chain.search()));
    const auto cellName = [this](int r, int c) {
        return QStringLiteral("%1, row %2, column %3").arg(vars.grid[r][c]).arg(r).arg(c);
    };

    // The screen reader is told of the focus child whenever the grid gets the focus or the cursor moves.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->rowCount(), vars.puzzleRows);
    EXPECT_EQ(grid->tableInterface()->columnCount(), vars.puzzleCols);
    // The cells, then the two items that carry news about the cursor's cell (a line read).
    EXPECT_EQ(grid->childCount(), vars.puzzleRows * vars.puzzleCols + 2);
    for (const auto& [r, c] :
         {std::pair{1, 1}, std::pair{2, 3}, std::pair{int(vars.puzzleRows), int(vars.puzzleCols)}}) {
        QAccessibleInterface* cell = grid->tableInterface()->cellAt(r - 1, c - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), cellName(r, c));
        // An item, not a table cell: a screen reader reads a whole row for a table cell.
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_TRUE(cell->tableCellInterface()->columnHeaderCells().isEmpty());
        EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty());
        EXPECT_EQ(grid->indexOfChild(cell), (r - 1) * vars.puzzleCols + c - 1);
    }

    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int col;
    };
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;
    const Move moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 2},     {Qt::Key_Down, Qt::NoModifier, 2, 2},
        {Qt::Key_Left, Qt::NoModifier, 2, 1},      {Qt::Key_End, Qt::NoModifier, 2, cols},
        {Qt::Key_Home, Qt::NoModifier, 2, 1},      {Qt::Key_End, Qt::ControlModifier, rows, cols},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(QKeySequence(move.key | move.modifiers).toString().toStdString());
        press(move.key, move.modifiers);
        EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), cellName(move.row, move.col));
    }
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), cellName(1, 1));
}

// The notices the game sends the screen reader itself, as they go out.
class NoticeLog {
public:
    struct Notice {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name; // of the entry told, for a notice about a list's or a grid's entry
    };
    NoticeLog() {
        QtScreenReader::setNoticeObserver([this](QAccessibleEvent* event) {
            QAccessibleInterface* told = event->accessibleInterface();
            notices.push_back(
                {event->type(), event->object(), told ? told->text(QAccessible::Name) : QString()});
        });
    }
    ~NoticeLog() { QtScreenReader::setNoticeObserver({}); }
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    // The last focus notice, as "object: name".
    QString lastFocus() const {
        for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
            if (it->type == QAccessible::Focus)
                return (it->object ? it->object->objectName() : QStringLiteral("<gone>")) +
                       QStringLiteral(": ") + it->name;
        }
        return QStringLiteral("<no focus notice>");
    }

    std::vector<Notice> notices;
};

// A window that becomes active again, after a box or a window of its own, tells the screen reader
// where its focus is once it is the active window: the screen reader takes a focus notice sent
// while another window was still active for old news, and says nothing.
TEST_F(WindowAccessibility, AWindowActiveAgainTellsItsFocus) {
    NoticeLog log;
    QtDialogs realBoxes;
    // The box really opens over the window, as the player's does, and Enter answers it.
    const auto showBox = [&](const QString& text) {
        WhenModalOpens answer([](QWidget*) { PressKey(Qt::Key_Return); });
        QWidget* under = QApplication::activeWindow();
        realBoxes.Message(text);
        // The window manager gives the keyboard back to the window under the box.
        if (under)
            under->activateWindow();
        EXPECT_EQ(answer.times(), 1);
        log.notices.clear();
    };
    fake.dialogs.onInput = [&](const AskedInput& input) { showBox(input.prompt); };
    fake.dialogs.onMessage = [&](const ShownMessage& message) { showBox(message.text); };
    const auto settled = [this](QWidget* window) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::qWait(20); // the notices wait for the events of the activation
    };

    press(Qt::Key_Return); // Play a Puzzle
    press(Qt::Key_Return); // pets
    QWidget* options = activeWindow();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(focusedName(), "cmdRows");
    press(Qt::Key_Space); // the rows box
    settled(options);
    EXPECT_EQ(fake.dialogs.inputs.size(), 1u);
    EXPECT_EQ(log.lastFocus(),
              QStringLiteral("cmdRows: ") + SpokenName(options->findChild<QWidget*>("cmdRows")));

    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab); // to a check box, where Enter is OK
    press(Qt::Key_Return);
    frmSearch* board = chain.search();
    ASSERT_NE(board, nullptr);
    settled(board);
    press(Qt::Key_Right);
    const QString cell = QStringLiteral("flex: %1, row 1, column 2").arg(vars.grid[1][2]);
    // Each time after a line read, whose news holds the focus in the cell's place until the focus
    // leaves the board: coming back reads the cell, not the old line.
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_T, Qt::ControlModifier); // the time remaining, in a box
    settled(board);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(log.lastFocus(), cell) << "after a message box";

    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_W, Qt::ControlModifier); // the words list, a window of its own
    ASSERT_NE(activeWindow(), board);
    log.notices.clear();
    press(Qt::Key_Escape);
    settled(board);
    EXPECT_EQ(log.lastFocus(), cell) << "after the words list";
}

// After Add and Remove the player hears what happened while the focus stays where it was: a
// notification line says the word added, or the word removed and the entry now selected.
TEST_F(WindowAccessibility, TheEditorTellsWhatAddAndRemoveDid) {
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QWidget* editor = activeWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "frmCreate");
    auto* news = editor->findChild<QLabel*>("lblNews");
    ASSERT_NE(news, nullptr);
    QAccessibleInterface* newsAccessible = QAccessible::queryAccessibleInterface(news);
    ASSERT_NE(newsAccessible, nullptr);
    EXPECT_EQ(newsAccessible->role(), QAccessible::Notification);
    EXPECT_FALSE(news->isVisible());

    // The news is the notification's one label, which a braille display shows too.
    const auto told = [&] {
        if (!news->isVisible() || newsAccessible->childCount() != 1)
            return QString();
        QAccessibleInterface* text = newsAccessible->child(0);
        return text->state().invisible ? QString() : text->text(QAccessible::Name);
    };
    TypeText(QStringLiteral("owl"));
    press(Qt::Key_Return);
    EXPECT_EQ(told(), QStringLiteral("owl added"));
    TypeText(QStringLiteral("bat"));
    press(Qt::Key_Return);
    EXPECT_EQ(told(), QStringLiteral("bat added"));
    EXPECT_EQ(focusedName(), "txtWord");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "cmdRemove");
    press(Qt::Key_Space);
    EXPECT_EQ(told(), QStringLiteral("bat removed, owl selected"));
    // In the list the entry now selected takes the focus and is read as such; the last one gone,
    // the line says so.
    while (focusedName() != "lstWords")
        press(Qt::Key_Tab);
    press(Qt::Key_Delete);
    EXPECT_EQ(told(), QStringLiteral("owl removed, the list is empty"));
    press(Qt::Key_Escape);
}

// The real message and input boxes give a screen reader their text, and Enter and Escape answer them.
TEST(MessageBoxesForAScreenReader, TheirTextIsExposedAndTheKeysAnswerThem) {
    QtDialogs dialogs;
    struct Box {
        const char* name;
        std::function<QString()> show;
        QString text;
        int key;
        QString answer;
        bool input = false;
        QString typed; // before the key
    };
    const QString prompt = QStringLiteral(
        "How many lines on your braille page? If you are unsure, try the default by pressing enter");
    const Box boxes[] = {
        {"message",
         [&] {
             dialogs.Message(QStringLiteral("You have a total of 2 word lists."));
             return QString();
         },
         QStringLiteral("You have a total of 2 word lists."), Qt::Key_Return, QString(), false, QString()},
        {"questionEnter",
         [&] { return dialogs.AskYesNo(kExitQuestion, QStringLiteral("Confirmation")) ? "Yes" : "No"; },
         kExitQuestion, Qt::Key_Return, QStringLiteral("Yes"), false, QString()},
        {"inputEnter", [&] { return dialogs.InputBox(prompt, QStringLiteral("Lines Per Page"), "23"); },
         prompt, Qt::Key_Return, QStringLiteral("23"), true, QString()},
        {"inputEscape", [&] { return dialogs.InputBox(prompt, QStringLiteral("Lines Per Page"), "23"); },
         prompt, Qt::Key_Escape, QString(), true, QString()},
        // The default shows selected, so typing replaces it.
        {"inputTyped", [&] { return dialogs.InputBox(prompt, QStringLiteral("Lines Per Page"), "23"); },
         prompt, Qt::Key_Return, QStringLiteral("30"), true, QStringLiteral("30")},
        // A number box that can be left: Escape is told apart from an answer.
        {"inputOrCancelEscape",
         [&] {
             return dialogs.InputBoxOrCancel(prompt, QStringLiteral("Lines Per Page"), "23")
                 .value_or(QStringLiteral("<cancelled>"));
         },
         prompt, Qt::Key_Escape, QStringLiteral("<cancelled>"), true, QString()},
        {"inputOrCancelEnter",
         [&] {
             return dialogs.InputBoxOrCancel(prompt, QStringLiteral("Lines Per Page"), "23")
                 .value_or(QStringLiteral("<cancelled>"));
         },
         prompt, Qt::Key_Return, QStringLiteral("23"), true, QString()},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        QStringList spoken;
        QString fieldName;
        WhenModalOpens answer([&](QWidget* modal) {
            spoken = SpokenTexts(QAccessible::queryAccessibleInterface(modal));
            if (auto* field = modal->findChild<QLineEdit*>())
                fieldName = SpokenName(field);
            TypeText(box.typed);
            PressKey(box.key);
        });
        EXPECT_EQ(box.show(), box.answer);
        EXPECT_EQ(answer.times(), 1);
        EXPECT_TRUE(spoken.contains(box.text)) << spoken.join(QStringLiteral(" | ")).toStdString();
        if (box.input) {
            EXPECT_EQ(fieldName, box.text) << "the prompt labels the text field";
        }
    }
}

// Plays the default beep instead of each sound file that is not there, and counts both.
class CountingSoundPlayer : public QtSoundPlayer {
public:
    void sndPlaySound(const QString& path) override {
        ++sounds;
        QtSoundPlayer::sndPlaySound(path);
    }
    int sounds = 0;
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// With the real sound player and no sound file beside the program, every letter and cue is a beep
// and the game goes on: moving, marking a miss and a word, and leaving.
TEST(GameWithoutSoundFiles, EverySoundIsABeepAndPlayGoesOn) {
    FakePlatform fake;
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    SeededRandom seeded{5};
    fake.random.fallback = [&] { return seeded.Rnd(); };
    CountingSoundPlayer player;
    Platform platform{fake.dialogs,     fake.clock,     fake.systemFolder,
                      player,           fake.random,    fake.saveDialog,
                      fake.printDialog, fake.announcer, fake.folder.path()};
    auto vars = std::make_unique<modVars>();
    WindowChain chain(*vars, platform);
    ASSERT_TRUE(chain.start());

    press(Qt::Key_Return);
    press(Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    ASSERT_NE(chain.search(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chain.search()));
    EXPECT_EQ(player.sounds, 1);

    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up})
        press(key);
    // A miss: two cells side by side hold no word of two letters here.
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    QTest::qWait(50); // whatever the player does in the background has its turn
    EXPECT_EQ(player.sounds, 9);

    auto* flex = chain.search()->findChild<QTableWidget*>("flex");
    const auto cat = FindInGrid(*vars, QStringLiteral("cat"));
    ASSERT_TRUE(cat);
    for (Qt::Key key : ArrowsBetween({flex->currentRow(), flex->currentColumn()}, cat->first))
        press(key);
    press(Qt::Key_Space);
    for (Qt::Key key : ArrowsBetween(cat->first, cat->last))
        press(key);
    press(Qt::Key_Space);
    EXPECT_EQ(fake.dialogs.lastMessage(), QStringLiteral("Correct! You found the word cat!"));
    EXPECT_EQ(player.beeps, player.sounds);

    press(Qt::Key_Escape);
    EXPECT_EQ(chain.search(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(chain.choose()));
    EXPECT_EQ(ShownWindows(), QList<QWidget*>{chain.choose()});
}

} // namespace
