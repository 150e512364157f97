// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "output/BrailleFile.h"
#include "play/frmList.h"
#include "play/frmSearch.h"
#include "support/BoardWindowTest.h"
#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using modAPI::Answer;

namespace {

const QStringList& kLetters = kDistinctLetters;

QString Found(const QString& word) {
    return QStringLiteral("Correct! You found the word ") + word + QStringLiteral("!");
}

const QString kAllFound = QStringLiteral(
    "You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the "
    "options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!");

QString CellName(const QStringList& letters, int row, int col) {
    return QStringLiteral("%1, row %2, column %3").arg(letters[row - 1].mid(col - 1, 1)).arg(row).arg(col);
}

class BoardTest : public BoardWindowTest {
protected:
    // Opens the board on the test grid with these words, as the options dialog does after generating.
    frmSearch* open(const QStringList& wordList, int timeLimitMinutes = 0, bool hideWords = false) {
        SetGrid(vars, letters);
        SetWords(vars, wordList);
        vars.timeLimitMinutes = timeLimitMinutes;
        vars.hideWords = hideWords;
        return openBoard();
    }

    frmList& list() { return chain->list(); }

    QStringList letters = kLetters;
};

// The board lays out the grid with an empty row 0 and column 0 and speaks the first letter at once.
TEST_F(BoardTest, OpeningLaysOutTheGridAndSpeaksTheFirstLetter) {
    frmSearch* board = open({QStringLiteral("BCD")});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->windowTitle(), QStringLiteral("Lexomir"));
    EXPECT_EQ(fake.sound.played, QStringList{fake.path(QStringLiteral("A.wav"))});
    // The board names its sounds once: each of its letters and the four cues, nothing else.
    ASSERT_EQ(fake.sound.prepared.size(), 1);
    QStringList sounds;
    for (const QString& row : kLetters)
        for (const QChar letter : row)
            sounds << fake.path(QString(letter) + QStringLiteral(".wav"));
    for (const char* cue : {"mark.wav", "wrong.wav", "cheer1.wav", "cheer2.wav"})
        sounds << fake.path(QString::fromLatin1(cue));
    EXPECT_EQ(fake.sound.prepared[0], sounds);

    QTableWidget* grid = flex();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    for (int r = 0; r <= 5; ++r) {
        for (int c = 0; c <= 5; ++c) {
            const QString expected = r == 0 || c == 0 ? QString() : kLetters[r - 1].mid(c - 1, 1);
            EXPECT_EQ(grid->item(r, c)->text(), expected) << r << "," << c;
        }
    }
    for (int c = 1; c <= 5; ++c)
        EXPECT_GE(grid->columnWidth(c), WindowChain::twips(200));

    // What a screen reader says for the grid and for a cell.
    EXPECT_FALSE(grid->accessibleName().isEmpty());
    EXPECT_EQ(grid->item(2, 3)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("H, row 2, column 3"));
}

// Letters are shown, spoken and matched exactly as the grid holds them, case included.
TEST_F(BoardTest, LettersKeepTheirCase) {
    letters[0] = QStringLiteral("AbCDE");
    open({QStringLiteral("BCD"), QStringLiteral("bCD")});
    EXPECT_EQ(flex()->item(1, 2)->text(), QStringLiteral("b"));
    press(Qt::Key_Right);
    EXPECT_EQ(fake.sound.played.last(), fake.path(QStringLiteral("b.wav")));
    markLine({1, 2}, {1, 4});
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{Found(QStringLiteral("bCD"))});
}

// Punctuation a word may hold is spoken by a file of its own, named like a letter's.
TEST_F(BoardTest, PunctuationIsSpokenByItsOwnFile) {
    letters[0] = QStringLiteral("A'-.E");
    open({QStringLiteral("BCD")});
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    EXPECT_EQ(fake.sound.names(), (QStringList{"A.wav", "'.wav", "-.wav", "..wav"}));
}

// Home and End go to the first and last letter of the row, with Ctrl to the first letter of the
// top row and the last of the bottom one; Page Up and Page Down move a screenful of rows. Every key
// speaks the letter reached, and one that goes nowhere at an edge is silent.
TEST_F(BoardTest, HomeEndAndPageKeysMoveOverTheLetters) {
    open({QStringLiteral("BCD")});
    moveTo({3, 3});
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        GridCell reached;
        QStringList heard;
    };
    const Step steps[] = {
        {Qt::Key_Home, Qt::NoModifier, {3, 1}, {"K.wav"}},
        {Qt::Key_Home, Qt::NoModifier, {3, 1}, {}},
        {Qt::Key_End, Qt::NoModifier, {3, 5}, {"O.wav"}},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}, {"A.wav"}},
        {Qt::Key_PageUp, Qt::NoModifier, {1, 1}, {}},
        {Qt::Key_PageDown, Qt::NoModifier, {5, 1}, {"U.wav"}},
        {Qt::Key_PageDown, Qt::NoModifier, {5, 1}, {}},
        {Qt::Key_End, Qt::ControlModifier, {5, 5}, {"Y.wav"}},
        {Qt::Key_PageUp, Qt::NoModifier, {1, 5}, {"E.wav"}},
    };
    for (const Step& step : steps) {
        fake.sound.played.clear();
        press(step.key, step.modifiers);
        EXPECT_EQ(flex()->currentRow(), step.reached.row)
            << QKeySequence(step.key | step.modifiers).toString().toStdString();
        EXPECT_EQ(flex()->currentColumn(), step.reached.col);
        EXPECT_EQ(fake.sound.names(), step.heard);
    }
}

// Each cursor move speaks the new letter; moves that go nowhere, off the top or into column 0, are silent.
TEST_F(BoardTest, ArrowKeysSpeakEachLetterAndTheEdgesStaySilent) {
    open({QStringLiteral("BCD")});
    fake.sound.played.clear();

    press(Qt::Key_Up);   // off the top edge
    press(Qt::Key_Left); // into column 0
    EXPECT_EQ(flex()->currentRow(), 1);
    EXPECT_EQ(flex()->currentColumn(), 1);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(flex()->currentRow(), 1);
    EXPECT_EQ(flex()->currentColumn(), 2);
    EXPECT_EQ(fake.sound.played,
              (QStringList{fake.path(QStringLiteral("B.wav")), fake.path(QStringLiteral("G.wav")),
                           fake.path(QStringLiteral("B.wav"))}));

    // A click on column 0 leaves the cursor; a click on a letter moves it there and speaks it.
    fake.sound.played.clear();
    QWidget* viewport = flex()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      flex()->visualRect(flex()->model()->index(3, 0)).center());
    EXPECT_EQ(flex()->currentColumn(), 2);
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      flex()->visualRect(flex()->model()->index(3, 3)).center());
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("M.wav")});

    // Whatever puts the cursor onto row 0 brings it back to row 1 without a sound.
    fake.sound.played.clear();
    flex()->selectionModel()->setCurrentIndex(flex()->model()->index(0, 4),
                                              QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(flex()->currentRow(), 1);
    EXPECT_EQ(flex()->currentColumn(), 4);
    EXPECT_TRUE(fake.sound.played.isEmpty());
    press(Qt::Key_Down);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("I.wav")});
    EXPECT_EQ(flex()->selectedItems(), QList<QTableWidgetItem*>{flex()->item(2, 4)});
}

struct DirectionCase {
    const char* name;
    const char* word;
    GridCell first; // the cell marked first
    GridCell second;
};

void PrintTo(const DirectionCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardDirectionTest : public BoardTest, public ::testing::WithParamInterface<DirectionCase> {};

// A word is found along each of the eight reading directions, whichever end is marked first.
TEST_P(BoardDirectionTest, FindsTheWord) {
    const DirectionCase& line = GetParam();
    const QString word = QString::fromLatin1(line.word);
    open({word, QStringLiteral("ZZ")});
    markLine(line.first, line.second);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{Found(word)});
    EXPECT_EQ(fake.sound.cues(), QStringList{QStringLiteral("mark.wav")});
}

INSTANTIATE_TEST_SUITE_P(EightDirections, BoardDirectionTest,
                         ::testing::Values(DirectionCase{"right", "BCD", {1, 2}, {1, 4}},
                                           DirectionCase{"rightMarkedBackwards", "BCD", {1, 4}, {1, 2}},
                                           DirectionCase{"left", "DCB", {1, 4}, {1, 2}},
                                           DirectionCase{"leftMarkedBackwards", "DCB", {1, 2}, {1, 4}},
                                           DirectionCase{"down", "CHM", {1, 3}, {3, 3}},
                                           DirectionCase{"downMarkedBackwards", "CHM", {3, 3}, {1, 3}},
                                           DirectionCase{"up", "MHC", {3, 3}, {1, 3}},
                                           DirectionCase{"upMarkedBackwards", "MHC", {1, 3}, {3, 3}},
                                           DirectionCase{"downright", "AGMSY", {1, 1}, {5, 5}},
                                           DirectionCase{"downrightMarkedBackwards", "AGMSY", {5, 5}, {1, 1}},
                                           DirectionCase{"upleft", "YSMGA", {5, 5}, {1, 1}},
                                           DirectionCase{"upleftMarkedBackwards", "YSMGA", {1, 1}, {5, 5}},
                                           DirectionCase{"downleft", "EIMQU", {1, 5}, {5, 1}},
                                           DirectionCase{"downleftMarkedBackwards", "EIMQU", {5, 1}, {1, 5}},
                                           DirectionCase{"upright", "UQMIE", {5, 1}, {1, 5}},
                                           DirectionCase{"uprightMarkedBackwards", "UQMIE", {1, 5}, {5, 1}},
                                           DirectionCase{"shortDownleft", "HL", {2, 3}, {3, 2}}),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) {
                             return std::string(info.param.name);
                         });

// Marks that cannot be a word get their message and cancel the pending mark.
TEST_F(BoardTest, SameCellAndOutOfLineMarksAreRefused) {
    open({QStringLiteral("BCD"), QStringLiteral("ZZ")});
    markLine({2, 2}, {2, 2});
    markLine({1, 1}, {3, 2}); // two rows down, one column over
    EXPECT_EQ(
        fake.dialogs.messageTexts(),
        (QStringList{
            QStringLiteral(
                "You didn't select any letters. Move to the first letter in the word you have found, and "
                "press spacebar. Then, move to the last letter of the word, and press spacebar again. You "
                "will be notified if you have correctly found a word, at which point it will be removed from "
                "the list of words that you must find. If you did not correctly find a word, a buzzer will "
                "notify you and you may continue searching through the puzzle and marking a new word."),
            QStringLiteral("You have not selected a valid word. Only vertical, horizontal, or diagonal "
                           "selections are allowed.")}));
    EXPECT_EQ(fake.dialogs.messages.front().title, QStringLiteral("Lexomir"));
    // Each refused pair started again from a first mark: the mark cue twice, no buzzer.
    EXPECT_EQ(fake.sound.cues(), (QStringList{QStringLiteral("mark.wav"), QStringLiteral("mark.wav")}));
    markLine({1, 2}, {1, 4});
    EXPECT_EQ(fake.dialogs.lastMessage(), Found(QStringLiteral("BCD")));
}

// A miss is a buzzer with no message box, and the board's news line says it in words, for a player
// with the sound off: a line longer than the word, and a word already found.
TEST_F(BoardTest, MissesSoundTheBuzzer) {
    frmSearch* board = open({QStringLiteral("BCD"), QStringLiteral("ZZ")});
    const auto* news = board->findChild<QLabel*>(QStringLiteral("lblNews"));
    ASSERT_NE(news, nullptr);
    const QString missed = QStringLiteral("No word found there.");
    markLine({1, 1}, {1, 5});
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(fake.sound.cues(), (QStringList{QStringLiteral("mark.wav"), QStringLiteral("wrong.wav")}));
    EXPECT_EQ(news->text(), missed);

    markLine({1, 2}, {1, 4});
    EXPECT_NE(news->text(), missed);
    markLine({1, 4}, {1, 2});
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{Found(QStringLiteral("BCD"))});
    EXPECT_EQ(fake.sound.cues().mid(2), (QStringList{QStringLiteral("mark.wav"), QStringLiteral("mark.wav"),
                                                     QStringLiteral("wrong.wav")}));
    EXPECT_EQ(news->text(), missed);
}

// A word listed twice is found twice by one selection; only the other words are left to find.
TEST_F(BoardTest, OneSelectionFindsAWordListedTwice) {
    open({QStringLiteral("CHM"), QStringLiteral("CHM"), QStringLiteral("ZZ")});
    markLine({3, 3}, {1, 3});
    EXPECT_EQ(fake.dialogs.messageTexts(),
              (QStringList{Found(QStringLiteral("CHM")), Found(QStringLiteral("CHM"))}));
    press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(list().lstList->count(), 1);
    EXPECT_EQ(list().lstList->item(0)->text(), QStringLiteral("ZZ"));
}

struct LastFindCase {
    const char* name;
    int limitMinutes;
    std::uint32_t elapsed;
    const char* cheer;
};

void PrintTo(const LastFindCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardLastFindTest : public BoardTest, public ::testing::WithParamInterface<LastFindCase> {};

// The last find: its message, then the cheer for finishing in time or not, then the all-found message.
TEST_P(BoardLastFindTest, CheersAndSaysSo) {
    const LastFindCase& game = GetParam();
    fake.clock.now = 0xFFFF0000u;
    open({QStringLiteral("BCD"), QStringLiteral("HL")}, game.limitMinutes);
    markLine({2, 3}, {3, 2});
    fake.clock.now += game.elapsed; // the tick counter wraps on the way

    QStringList heardAtMessage;
    fake.dialogs.onMessage = [&](const ShownMessage&) {
        heardAtMessage << fake.sound.cues().join(QLatin1Char(' '));
    };
    markLine({1, 2}, {1, 4});
    EXPECT_EQ(fake.dialogs.messageTexts().mid(1), (QStringList{Found(QStringLiteral("BCD")), kAllFound}));
    const QString cheer = QString::fromLatin1(game.cheer);
    EXPECT_EQ(heardAtMessage, (QStringList{QStringLiteral("mark.wav mark.wav"),
                                           QStringLiteral("mark.wav mark.wav ") + cheer}));
    EXPECT_EQ(fake.sound.cues().last(), cheer);

    // The puzzle is complete: a valid selection is silent, a first mark still clicks, a refused one still
    // says why.
    fake.dialogs.onMessage = nullptr;
    fake.dialogs.messages.clear();
    fake.sound.played.clear();
    markLine({1, 2}, {1, 4});
    EXPECT_EQ(fake.sound.cues(), QStringList{QStringLiteral("mark.wav")});
    EXPECT_TRUE(fake.dialogs.messages.empty());
    markLine({1, 1}, {2, 3});
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_TRUE(chain->search()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Limits, BoardLastFindTest,
                         ::testing::Values(LastFindCase{"noLimit", 0, 400000000u, "cheer1.wav"},
                                           LastFindCase{"exactlyAtTheLimit", 2, 120000u, "cheer1.wav"},
                                           LastFindCase{"oneMillisecondOver", 2, 120001u, "cheer2.wav"}),
                         [](const ::testing::TestParamInfo<LastFindCase>& info) {
                             return std::string(info.param.name);
                         });

// Escape asks before leaving; No goes on with the game, the pending first mark included.
TEST_F(BoardTest, EscapeAnsweredNoKeepsThePendingMark) {
    frmSearch* board = open({QStringLiteral("BCD"), QStringLiteral("ZZ")});
    moveTo({1, 2});
    press(Qt::Key_Space);
    fake.dialogs.answers = {Answer::No};
    press(Qt::Key_Escape);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const ShownMessage& question = fake.dialogs.messages.front();
    EXPECT_EQ(question.text, QStringLiteral("Really exit this word search?"));
    EXPECT_EQ(question.title, QStringLiteral("Confirmation"));
    EXPECT_EQ(question.buttons, modAPI::Buttons::YesNo);
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(chain->choose()->isVisible());

    moveTo({1, 4});
    press(Qt::Key_Space);
    EXPECT_EQ(fake.dialogs.lastMessage(), Found(QStringLiteral("BCD")));
}

// Yes, from Escape, the Exit item or the window frame, closes the board and brings the main menu back.
TEST_F(BoardTest, LeavingBringsTheMainMenuBack) {
    const auto leaveBy = [this](const std::function<void(frmSearch*)>& leave) {
        fake.dialogs.messages.clear();
        QPointer<frmSearch> board = open({QStringLiteral("BCD")});
        moveTo({1, 2});
        press(Qt::Key_Space); // left pending
        fake.dialogs.answers = {Answer::No, Answer::Yes};
        leave(board);
        EXPECT_TRUE(board && board->isVisible());
        leave(board);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(board.isNull());
        EXPECT_TRUE(chain->choose()->isVisible());
        EXPECT_EQ(fake.dialogs.messageTexts(),
                  QStringList(2, QStringLiteral("Really exit this word search?")));
    };
    leaveBy([this](frmSearch*) { press(Qt::Key_Escape); });
    leaveBy([](frmSearch* board) { board->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger(); });
    leaveBy([](frmSearch* board) { board->close(); });

    // The next board starts with no mark pending: its first space is a first mark.
    fake.sound.played.clear();
    open({QStringLiteral("BCD")});
    press(Qt::Key_Space);
    EXPECT_EQ(fake.sound.cues(), QStringList{QStringLiteral("mark.wav")});
    EXPECT_EQ(fake.dialogs.messages.size(), 2u);
}

// The Puzzle menu's items, in order, with their access keys and shortcuts.
TEST_F(BoardTest, PuzzleMenu) {
    frmSearch* board = open({QStringLiteral("BCD")});
    const auto* menu = board->findChild<QMenu*>(QStringLiteral("mnuPuzzle"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Puzzle"));
    const QList<QAction*> items = menu->actions();
    const QStringList expected[] = {
        {QStringLiteral("mnuFind"), QStringLiteral("&Words To Find"), QStringLiteral("Ctrl+W")},
        {QStringLiteral("mnuTimeRemaining"), QStringLiteral("&Time Remaining"), QStringLiteral("Ctrl+T")},
        {QStringLiteral("mnuSavePuzzle"), QStringLiteral("&Save Puzzle"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("mnuPrintPuzzle"), QStringLiteral("&Print Puzzle"), QStringLiteral("Ctrl+P")},
        {QStringLiteral("mnuBraillePuzzle"), QStringLiteral("&Braille Puzzle"), QStringLiteral("Ctrl+B")},
        {QStringLiteral("mnuSaveBrailleFile"), QStringLiteral("Save Braille &File..."),
         QStringLiteral("Ctrl+Shift+B")},
        {QStringLiteral("mnuLargerLetters"), QStringLiteral("&Larger Letters"), QStringLiteral("Ctrl+=")},
        {QStringLiteral("mnuSmallerLetters"), QStringLiteral("S&maller Letters"), QStringLiteral("Ctrl+-")},
        {QStringLiteral("mnuNormalSize"), QStringLiteral("&Normal Size"), QStringLiteral("Ctrl+0")},
        {QStringLiteral("mnuWhereAmI"), QStringLiteral("Where Am &I"), QStringLiteral("Ctrl+I")},
        {QStringLiteral("mnuRepeat"), QStringLiteral("&Repeat"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("mnuNeighbours"), QStringLiteral("N&eighbours"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("mnuGoTo"), QStringLiteral("&Go To Cell..."), QStringLiteral("Ctrl+G")},
        {QStringLiteral("mnuHint"), QStringLiteral("&Hint"), QStringLiteral("Ctrl+H")},
        {QStringLiteral("mnuBriefFinds"), QStringLiteral("Brief Fin&ds (off)"), QString()},
        {QStringLiteral("mnuBriefMoves"), QStringLiteral("Brief M&oves (off)"), QString()},
        {QStringLiteral("mnuLineJumps"), QStringLiteral("&Jumps Along the Mark (off)"), QString()},
        {QStringLiteral("mnuStopClock"), QStringLiteral("Stop the &Clock at the Last Word (off)"), QString()},
        {QStringLiteral("mnuExit"), QStringLiteral("E&xit Puzzle"), QString()},
    };
    ASSERT_EQ(items.size(), std::size(expected));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), expected[i][0]);
        EXPECT_EQ(items[i]->text(), expected[i][1]);
        EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText), expected[i][2]);
        EXPECT_TRUE(items[i]->isEnabled());
        // The choices show their state, and a new player meets each of them off.
        EXPECT_EQ(items[i]->isCheckable(), i >= 14 && i <= 17) << items[i]->objectName().toStdString();
        EXPECT_FALSE(items[i]->isChecked());
    }
}

// Alt+P opens the Puzzle menu on its first item. However the menu is closed without a command
// (Escape from any item), the focus comes back to the cursor cell, not to the menu bar,
// where arrows and Escape would say nothing.
TEST_F(BoardTest, ClosingThePuzzleMenuComesBackToTheBoard) {
    frmSearch* board = open({QStringLiteral("BCD")});
    auto* menu = board->findChild<QMenu*>(QStringLiteral("mnuPuzzle"));
    ASSERT_NE(menu, nullptr);
    moveTo({2, 3});
    const struct {
        const char* name;
        std::vector<int> keys; // pressed with the menu open
    } cases[] = {
        {"Escape", {Qt::Key_Escape}},
        {"Down, Escape", {Qt::Key_Down, Qt::Key_Escape}},
        {"Down, Up, Escape", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Escape}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        press(Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(menu->activeAction(), menu->actions().first());
        // An open menu has the keyboard, as it does for the player.
        for (int key : test.keys) {
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        QTest::qWait(20);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), flex());
        EXPECT_EQ(flex()->currentRow(), 2);
        EXPECT_EQ(flex()->currentColumn(), 3);
    }
    // The exit question was not asked by any of those Escapes, and the board goes on.
    EXPECT_TRUE(fake.dialogs.messages.empty());
    press(Qt::Key_Right);
    EXPECT_EQ(flex()->currentColumn(), 4);
}

// With a screen reader on, Alt+P opens the menu before the Alt pressed for it reaches the game,
// as the screen reader holds each key for a look first. That late Alt must not close the menu;
// an Alt pressed anew does, and gives the board back.
TEST_F(BoardTest, TheAltHeldForThePuzzleMenuArrivingLateLeavesItOpen) {
    frmSearch* board = open({QStringLiteral("BCD")});
    auto* menu = board->findChild<QMenu*>(QStringLiteral("mnuPuzzle"));
    ASSERT_NE(menu, nullptr);
    moveTo({2, 3});
    const auto send = [menu](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(menu, &event);
        QTest::qWait(20);
    };
    QTest::keyPress(flex(), Qt::Key_P, Qt::AltModifier); // Alt down, then P down
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    send(QEvent::KeyRelease, Qt::Key_P, Qt::AltModifier);
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier); // the Alt held, told late
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), menu->actions().first());
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(menu->isVisible());

    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == flex(); }));
    EXPECT_EQ(flex()->currentRow(), 2);
    EXPECT_EQ(flex()->currentColumn(), 3);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// A board that is not square, 10 rows by 20 columns: every cell is where the screen reader looks for
// it, by row and column, by its index among the grid's children, and as the cursor reaches it.
TEST_F(BoardTest, EveryCellOfABoardNotSquareIsReadInItsPlace) {
    letters.clear();
    for (int r = 0; r < 10; ++r) {
        QString row;
        for (int c = 0; c < 20; ++c)
            row += QChar(u'A' + (r * 20 + c) % 26);
        letters << row;
    }
    open({QStringLiteral("ABC")});
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex());
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 10);
    ASSERT_EQ(table->columnCount(), 20);
    ASSERT_EQ(grid->childCount(), 200 + 2); // the cells, then the two items that tell line reads
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), CellName(letters, 1, 1));
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 20; ++c) {
            SCOPED_TRACE(CellName(letters, r, c).toStdString());
            const int index = (r - 1) * 20 + (c - 1);
            QAccessibleInterface* cell = table->cellAt(r - 1, c - 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), CellName(letters, r, c));
            EXPECT_EQ(grid->child(index), cell);
            EXPECT_EQ(grid->indexOfChild(cell), index);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r - 1);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c - 1);
            EXPECT_EQ(cell->parent(), grid);
            if (c > 1 || r > 1) {
                // Row by row: Right along a row, then Down and Home to the next one.
                if (c == 1) {
                    press(Qt::Key_Down);
                    press(Qt::Key_Home);
                } else {
                    press(Qt::Key_Right);
                }
                EXPECT_EQ(grid->focusChild(), cell);
            }
        }
    }
    EXPECT_EQ(table->cellAt(10, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 20), nullptr);
    // After the cells come only the two items that tell line reads, which are no cells.
    for (const int index : {200, 201}) {
        ASSERT_NE(grid->child(index), nullptr);
        EXPECT_EQ(grid->child(index)->tableCellInterface(), nullptr);
    }
    EXPECT_EQ(grid->child(202), nullptr);
}

// The words to find come up in the list window with the board hidden, and go back with the board unchanged.
TEST_F(BoardTest, WordsToFindListsTheWordsLeft) {
    frmSearch* board = open({QStringLiteral("EIMQU"), QStringLiteral("BCD"), QStringLiteral("HL")});
    markLine({1, 2}, {1, 4});
    const QStringList heard = fake.sound.played;

    press(Qt::Key_W, Qt::ControlModifier); // with the focus in the grid
    frmList* shown = &list();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Word List - Words Remaining"));
    ASSERT_EQ(shown->lstList->count(), 2);
    EXPECT_EQ(shown->lstList->item(0)->text(), QStringLiteral("EIMQU"));
    EXPECT_EQ(shown->lstList->item(1)->text(), QStringLiteral("HL"));
    EXPECT_EQ(shown->lstList->currentRow(), 0);
    EXPECT_TRUE(shown->lstList->item(0)->isSelected());
    EXPECT_EQ(QApplication::focusWidget(), shown->lstList);
    EXPECT_FALSE(shown->lstList->accessibleName().isEmpty());

    // Enter, Escape, the OK button and the window frame all bring the board back as it was.
    const std::function<void()> dismissals[] = {
        [this] { press(Qt::Key_Return); },
        [this] { press(Qt::Key_Escape); },
        [this] { QTest::mouseClick(list().cmdOK, Qt::LeftButton); },
        [this] { list().close(); },
    };
    for (const auto& dismiss : dismissals) {
        if (!shown->isVisible()) {
            board->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        dismiss();
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(board->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(board));
        EXPECT_EQ(QApplication::focusWidget(), flex());
        EXPECT_EQ(&list(), shown); // the one list window, hidden, not destroyed
    }
    EXPECT_EQ(fake.sound.played, heard); // nothing said on the way back
    EXPECT_EQ(flex()->currentRow(), 1);
    EXPECT_EQ(flex()->currentColumn(), 4);

    // The pending mark survives the list.
    moveTo({3, 2});
    press(Qt::Key_Space);
    board->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list()));
    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    moveTo({2, 3});
    press(Qt::Key_Space);
    EXPECT_EQ(fake.dialogs.lastMessage(), Found(QStringLiteral("HL")));
}

// With the words hidden only their lengths show; with none left the list is not opened at all.
TEST_F(BoardTest, WordsToFindMaskedAndWhenAllAreFound) {
    frmSearch* board = open({QStringLiteral("BCD"), QStringLiteral("HL")}, 0, true);
    press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list()));
    ASSERT_EQ(list().lstList->count(), 2);
    EXPECT_EQ(list().lstList->item(0)->text(), QStringLiteral("x x x "));
    EXPECT_EQ(list().lstList->item(1)->text(), QStringLiteral("x x "));
    // A screen reader hears each hidden word's length first, so the player need not count x's.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list().lstList);
    ASSERT_NE(spoken, nullptr);
    QStringList names;
    for (int i = 0; i < spoken->childCount(); ++i)
        names << spoken->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, QStringList({QStringLiteral("3 letters, x x x"), QStringLiteral("2 letters, x x")}));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));

    markLine({1, 2}, {1, 4});
    markLine({2, 3}, {3, 2});
    fake.dialogs.messages.clear();
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{QStringLiteral("You've found all the words!")});
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(board->isVisible());
}

// Time Remaining reads the tick clock from the moment the board opened, across a wrap of the counter.
TEST_F(BoardTest, TimeRemainingFromTheShortcut) {
    fake.clock.now = 0xFFFFF000u;
    open({QStringLiteral("BCD")}, 1);
    fake.clock.now += 30200; // past 2^32
    press(Qt::Key_T, Qt::ControlModifier);
    fake.clock.now += 29800;
    press(Qt::Key_T, Qt::ControlModifier);
    fake.clock.now += 1;
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              (QStringList{QStringLiteral("You only have 29 seconds remaining!"),
                           QStringLiteral("You only have 0 seconds remaining!"),
                           QStringLiteral("You've spent more than your allowed time on this puzzle.")}));
    EXPECT_EQ(fake.dialogs.messages.front().title, QStringLiteral("Lexomir"));
    EXPECT_TRUE(chain->search()->isVisible());
}

struct FontSizeCase {
    const char* name;
    std::function<void(frmList&)> answer;
    int size;
};

void PrintTo(const FontSizeCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardFontSizeTest : public BoardTest, public ::testing::WithParamInterface<FontSizeCase> {};

// The printing size is picked in the list window, shown modal over the board, which stays shown.
TEST_P(BoardFontSizeTest, ChoosesTheSize) {
    frmSearch* board = open({QStringLiteral("BCD")});
    QStringList entries;
    QString caption;
    bool modalOverTheBoard = false;
    QTimer::singleShot(0, [&] {
        frmList& window = list();
        const bool active = QTest::qWaitForWindowActive(&window);
        caption = window.windowTitle();
        for (int i = 0; i < window.lstList->count(); ++i)
            entries << window.lstList->item(i)->text();
        modalOverTheBoard = active && window.isVisible() && QApplication::activeModalWidget() == &window &&
                            board->isVisible() && QApplication::focusWidget() == window.lstList;
        GetParam().answer(window);
    });
    EXPECT_EQ(board->ChooseFontSize(), GetParam().size);
    EXPECT_EQ(caption, QStringLiteral("Select Font Size for Printing"));
    EXPECT_EQ(entries, (QStringList{QStringLiteral("8 point"), QStringLiteral("10 point"),
                                    QStringLiteral("12 point"), QStringLiteral("14 point"),
                                    QStringLiteral("16 point"), QStringLiteral("18 point")}));
    EXPECT_TRUE(modalOverTheBoard);
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(board->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BoardFontSizeTest,
    ::testing::Values(FontSizeCase{"enter", [](frmList& w) { QTest::keyClick(w.lstList, Qt::Key_Return); },
                                   12},
                      FontSizeCase{"downThenEscape",
                                   [](frmList& w) {
                                       QTest::keyClick(w.lstList, Qt::Key_Down);
                                       QTest::keyClick(w.lstList, Qt::Key_Escape);
                                   },
                                   14},
                      FontSizeCase{"endThenOK",
                                   [](frmList& w) {
                                       QTest::keyClick(w.lstList, Qt::Key_End);
                                       QTest::mouseClick(w.cmdOK, Qt::LeftButton);
                                   },
                                   18},
                      FontSizeCase{"homeThenFrame",
                                   [](frmList& w) {
                                       QTest::keyClick(w.lstList, Qt::Key_Home);
                                       w.close();
                                   },
                                   8},
                      FontSizeCase{"nothingSelected",
                                   [](frmList& w) {
                                       w.lstList->clearSelection();
                                       w.close();
                                   },
                                   12}),
    [](const ::testing::TestParamInfo<FontSizeCase>& info) { return std::string(info.param.name); });

} // namespace

// While a print job runs (the solution search lets the window handle events), the board neither
// leaves nor starts a second job: either would pull the puzzle from under the running one.
TEST_F(BoardTest, OutputCommandsCannotBeInterrupted) {
    QPointer<frmSearch> board = open({QStringLiteral("BCD")});
    FakePrinter printer;
    int jobsStarted = 0;
    fake.printDialog.makePrinter = [&]() -> std::unique_ptr<PrintingService> {
        ++jobsStarted;
        board->findChild<QAction*>(QStringLiteral("mnuBraillePuzzle"))->trigger();
        board->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        press(Qt::Key_Escape);
        board->close();
        return printer.handle();
    };
    board->findChild<QAction*>(QStringLiteral("mnuBraillePuzzle"))->trigger();

    EXPECT_EQ(jobsStarted, 1);
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(fake.dialogs.messageTexts().contains(QStringLiteral("Really exit this word search?")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(board.isNull());
    EXPECT_TRUE(board->isVisible());
}

// The save dialog offers the last name only while the same board is open: a new puzzle's first
// save must not be proposed over the last puzzle's file.
TEST_F(BoardTest, ANewBoardForgetsTheLastSaveName) {
    ASSERT_NE(open({QStringLiteral("BCD")}), nullptr);
    EXPECT_EQ(fake.saveDialog.forgotten, 1);
    fake.saveDialog.chosen = fake.path(QStringLiteral("first.txt"));
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fake.saveDialog.filters.size(), 2);
    EXPECT_EQ(fake.saveDialog.forgotten, 1);

    fake.dialogs.answers = {modAPI::Answer::Yes};
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(chain->search(), nullptr);
    ASSERT_NE(open({QStringLiteral("BCD")}), nullptr);
    EXPECT_EQ(fake.saveDialog.forgotten, 2);
}

// Ctrl+Shift+B in the grid: the braille questions, then the .brf file of the board's puzzle under
// the name typed, ".brf" added; the board keeps the focus.
TEST_F(BoardTest, SaveBrailleFileWritesTheBoardsPuzzle) {
    frmSearch* board = open({QStringLiteral("BCD"), QStringLiteral("KLM")});
    QTemporaryDir folder;
    fake.saveDialog.chosen = QDir(folder.path()).filePath(QStringLiteral("board"));
    press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_EQ(fake.dialogs.inputs.size(), 2u);
    EXPECT_EQ(fake.dialogs.inputs[0].title, QStringLiteral("Lines Per Page"));
    EXPECT_EQ(fake.saveDialog.filters, QStringList{QStringLiteral("Braille Files (*.brf)|*.brf")});
    QFile file(QDir(folder.path()).filePath(QStringLiteral("board.brf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), output::BrailleFileBytes(vars, true, {}));
    EXPECT_EQ(QApplication::focusWidget(), flex());
    EXPECT_TRUE(board->isVisible());
}
