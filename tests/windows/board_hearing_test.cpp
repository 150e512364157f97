// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning the board by ear: a line read from the cursor to the grid's edge in each of the eight
// directions, told to the screen reader while the cursor stays, and a typed letter that jumps to
// the next cell holding it.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "platform/KeptSettings.h"
#include "play/PlayChoices.h"
#include "play/frmSearch.h"
#include "support/BoardWindowTest.h"
#include "support/FakePlatform.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Key {
    Qt::Key key;
    const char* name;
    int rowStep;
    int colStep;
};

const Key kReadKeys[] = {
    {Qt::Key_Right, "Shift+Right", 0, 1}, {Qt::Key_Left, "Shift+Left", 0, -1},
    {Qt::Key_Down, "Shift+Down", 1, 0},   {Qt::Key_Up, "Shift+Up", -1, 0},
    {Qt::Key_Home, "Shift+Home", -1, -1}, {Qt::Key_PageUp, "Shift+Page Up", -1, 1},
    {Qt::Key_End, "Shift+End", 1, -1},    {Qt::Key_PageDown, "Shift+Page Down", 1, 1},
};

class BoardHearingTest : public BoardWindowTest {
protected:
    static constexpr int kRows = 10;
    static constexpr int kCols = 20;

    // A 10 x 20 board whose letters run a..y with a stride of 7 per row: no "z", and a letter's
    // neighbours in every direction differ from it.
    void open(const QStringList& words = {QStringLiteral("cde")}, const QString& lastLetter = {}) {
        vars.puzzleRows = kRows;
        vars.puzzleCols = kCols;
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kCols; ++c)
                vars.grid[r][c] = QString(QChar(u'a' + ((r - 1) * 7 + (c - 1)) % 25));
        }
        if (!lastLetter.isEmpty())
            vars.grid[kRows][kCols] = lastLetter;
        SetWords(vars, words);
        ASSERT_NE(openBoard(), nullptr);
        fake.sound.played.clear();
        told.clear();
    }

    // A character as a keyboard types it, upper case with Shift.
    void type(char character) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const bool upper = character >= 'A' && character <= 'Z';
        QTest::keyClick(target, character, upper ? Qt::ShiftModifier : Qt::NoModifier);
        noteTold();
    }

    // A key as the player types it; news the board then tells the screen reader about the cursor's
    // cell (what holds the screen reader's focus in the cell's place) goes into told.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        noteTold();
    }

    void noteTold() {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex());
        ASSERT_NE(grid, nullptr);
        QAccessibleInterface* focus = grid->focusChild();
        ASSERT_NE(focus, nullptr);
        if (!focus->tableCellInterface())
            told << focus->text(QAccessible::Name);
    }

    void put(int row, int col) {
        flex()->setCurrentCell(row, col);
        fake.sound.played.clear();
        told.clear();
    }

    // The letters of the grid from (row, col) to the edge, one by one, as the player should hear
    // them.
    QString lettersFrom(int row, int col, int rowStep, int colStep) const {
        QStringList letters;
        for (; row >= 1 && row <= kRows && col >= 1 && col <= kCols; row += rowStep, col += colStep)
            letters << vars.grid[row][col];
        return letters.join(QStringLiteral(", "));
    }

    QStringList told;
};

// Each of the eight reads, from the corners, the middle of each edge and the middle of the board,
// tells exactly the grid's letters from the cursor's own to the edge; the cursor stays and no
// letter sound plays.
TEST_F(BoardHearingTest, EachReadTellsTheLettersToTheEdge) {
    open();
    const struct {
        int row;
        int col;
    } starts[] = {{1, 1},      {1, kCols}, {kRows, 1}, {kRows, kCols}, {1, 10},
                  {kRows, 10}, {5, 1},     {5, kCols}, {5, 10},        {6, 11}};
    for (const auto& start : starts) {
        for (const Key& key : kReadKeys) {
            put(start.row, start.col);
            press(key.key, Qt::ShiftModifier);
            const QString where =
                QStringLiteral("%1 from row %2, column %3").arg(key.name).arg(start.row).arg(start.col);
            EXPECT_EQ(told, QStringList{lettersFrom(start.row, start.col, key.rowStep, key.colStep)})
                << where.toStdString();
            EXPECT_EQ(flex()->currentRow(), start.row) << where.toStdString();
            EXPECT_EQ(flex()->currentColumn(), start.col) << where.toStdString();
            EXPECT_TRUE(fake.sound.played.isEmpty()) << where.toStdString();
        }
    }
    // Spelled out in full for two of them, so the rule above cannot be wrong with the board.
    put(1, 1);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(told, (QStringList{QStringLiteral("a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t"),
                                 QStringLiteral("a, i, q, y, h, p, x, g, o, w")}));
}

// The keypad's 7, 9, 1 and 3 with Shift read the diagonals as Home, Page Up, End and Page Down do.
TEST_F(BoardHearingTest, KeypadReadsTheDiagonals) {
    open();
    put(5, 10);
    press(Qt::Key_Home, Qt::ShiftModifier | Qt::KeypadModifier);
    press(Qt::Key_PageDown, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(told, (QStringList{lettersFrom(5, 10, -1, -1), lettersFrom(5, 10, 1, 1)}));
}

// Letters of a found word and the pending first mark are told after their letter; the read
// changes neither, and the mark still completes a selection afterwards.
TEST_F(BoardHearingTest, ReadTellsFoundLettersAndThePendingMark) {
    open({QStringLiteral("cde"), QStringLiteral("xyz")});
    put(1, 3);
    press(Qt::Key_Space);
    put(1, 5);
    press(Qt::Key_Space); // "cde" found
    put(2, 4);
    press(Qt::Key_Space); // a first mark on "k"
    put(1, 1);
    press(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("a, b, c found, d found, e found, f, g, h")))
        << told[0].toStdString();
    put(1, 4);
    press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("d found, k marked, r, y, g"))) << told[0].toStdString();

    // The mark is still pending: a second mark off its lines gives the invalid-selection message.
    put(5, 5);
    press(Qt::Key_Space);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              (QStringList{QStringLiteral("Correct! You found the word cde!"),
                           QStringLiteral("You have not selected a valid word. Only vertical, horizontal, "
                                          "or diagonal selections are allowed.")}));
}

// Typed from any cell, a letter moves the cursor to the next cell holding it in reading order,
// coming round after the last cell, and sounds the letter as any move does; upper and lower case
// alike.
TEST_F(BoardHearingTest, TypedLetterJumpsToTheNextCellHoldingIt) {
    open();
    const struct {
        char typed;
        QString letter;
    } typed[] = {{'q', QStringLiteral("q")}, {'A', QStringLiteral("a")}};
    for (const auto& t : typed) {
        for (int row = 1; row <= kRows; ++row) {
            for (int col = 1; col <= kCols; ++col) {
                int expected = -1;
                for (int k = 1; k <= kRows * kCols && expected < 0; ++k) {
                    const int index = ((row - 1) * kCols + (col - 1) + k) % (kRows * kCols);
                    if (vars.grid[index / kCols + 1][index % kCols + 1] == t.letter)
                        expected = index;
                }
                put(row, col);
                type(t.typed);
                const std::string where =
                    QStringLiteral("%1 from row %2, column %3").arg(t.letter).arg(row).arg(col).toStdString();
                ASSERT_EQ(flex()->currentRow(), expected / kCols + 1) << where;
                ASSERT_EQ(flex()->currentColumn(), expected % kCols + 1) << where;
                EXPECT_EQ(fake.sound.names(), QStringList{t.letter + QStringLiteral(".wav")}) << where;
                EXPECT_TRUE(told.isEmpty()) << where;
            }
        }
    }
}

// Typing a letter again goes on to the following cell holding it; a letter the board holds once,
// typed on its own cell, tells and sounds that cell with the cursor staying.
TEST_F(BoardHearingTest, TypingAgainGoesOnAndASingleLetterStays) {
    open({QStringLiteral("cde")}, QStringLiteral("Z")); // the board's only "z", in its last cell
    std::vector<int> reached;
    put(1, 1);
    for (int i = 0; i < 3; ++i) {
        type('b');
        reached.push_back(flex()->currentRow() * 100 + flex()->currentColumn());
    }
    EXPECT_EQ(reached, (std::vector<int>{102, 220, 313}));
    put(kRows, kCols);
    type('z');
    EXPECT_EQ(flex()->currentRow(), kRows);
    EXPECT_EQ(flex()->currentColumn(), kCols);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("Z.wav")});
    EXPECT_EQ(told, QStringList{QStringLiteral("Z, row 10, column 20")});
}

// A letter no cell holds is told in a short text; the cursor stays and nothing sounds. Menu
// shortcuts and the spacebar keep their meaning.
TEST_F(BoardHearingTest, LetterNoCellHoldsIsToldAndTheCursorStays) {
    open();
    put(3, 4);
    type('z');
    type('Z');
    EXPECT_EQ(told,
              (QStringList{QStringLiteral("No z in this puzzle"), QStringLiteral("No Z in this puzzle")}));
    EXPECT_EQ(flex()->currentRow(), 3);
    EXPECT_EQ(flex()->currentColumn(), 4);
    EXPECT_TRUE(fake.sound.played.isEmpty());

    press(Qt::Key_Space);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("mark.wav")});
}

// The news holds the screen reader's focus in the cell's place only while the cursor stays: after
// a move the cell reached has it, and coming back to the cell reads the cell, not the news again.
TEST_F(BoardHearingTest, NewsGivesTheFocusBackWhenTheCursorMoves) {
    open();
    put(2, 2);
    press(Qt::Key_Right, Qt::ShiftModifier);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex());
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(1, 1);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), lettersFrom(2, 2, 0, 1));
    EXPECT_GE(grid->indexOfChild(grid->focusChild()), kRows * kCols); // after the cells
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("i, row 2, column 2"));
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(grid->focusChild(), cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(told.size(), 1); // the read alone
}

} // namespace

namespace {

// A key of the board's own, and what the player is told after it: on the grid while the cursor
// stays (a read, the status), on the news line, or by the cell the cursor reaches.
TEST_F(BoardHearingTest, BoardKeysTellThePlayer) {
    using Keys = std::vector<std::pair<int, Qt::KeyboardModifiers>>;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString goToPrompt = QStringLiteral("Which cell? Type its row and its column, for example 4, 10. "
                                              "Rows go from 1 to 10, columns from 1 to 20.");
    struct Case {
        const char* name;
        GridCell start;
        std::function<void()> before; // after the board opened, before the keys
        Keys keys;
        QString told; // the last text told on the grid, or empty for none
        QString news; // the news line shown after the keys, or empty for none
        GridCell end;
    };
    const Case cases[] = {
        {"status", {1, 1}, {}, {{Qt::Key_I, ctrl}}, "a, row 1, column 1. 0 of 2 words found.", "", {1, 1}},
        {"status with a limit and a find",
         {1, 5},
         [this] {
             vars.timeLimitMinutes = 10;
             put(1, 3);
             press(Qt::Key_Space);
             put(1, 5);
             press(Qt::Key_Space); // "cde"
             fake.clock.now += 90500;
         },
         {{Qt::Key_I, ctrl}},
         "e, row 1, column 5, found. 1 of 2 words found. You have 8 minutes, 29 seconds remaining.",
         "1 word left",
         {1, 5}},
        {"neighbours in a corner",
         {1, 1},
         {},
         {{Qt::Key_N, ctrl}},
         "right b, down-right i, down h",
         "",
         {1, 1}},
        {"neighbours in the middle",
         {2, 2},
         {},
         {{Qt::Key_N, ctrl}},
         "up b, up-right c, right j, down-right q, down p, down-left o, left h, up-left a",
         "",
         {2, 2}},
        {"neighbours in the far corner, a mark among them",
         {10, 20},
         [this] {
             put(9, 19);
             press(Qt::Key_Space);
         },
         {{Qt::Key_N, ctrl}},
         "up a, left g, up-left y marked",
         "",
         {10, 20}},
        {"repeat a read",
         {2, 2},
         {},
         {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, none}, {Qt::Key_R, ctrl}},
         "i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, a, b",
         "",
         {3, 2}},
        // The repeat says what was told last, not an older read.
        {"repeat the neighbours after a read",
         {2, 2},
         {},
         {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_N, ctrl}, {Qt::Key_R, ctrl}},
         "up b, up-right c, right j, down-right q, down p, down-left o, left h, up-left a",
         "",
         {2, 2}},
        {"repeat the status after a read",
         {1, 1},
         {},
         {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_I, ctrl}, {Qt::Key_R, ctrl}},
         "a, row 1, column 1. 0 of 2 words found.",
         "",
         {1, 1}},
        {"repeat a miss",
         {1, 1},
         {},
         {{Qt::Key_Space, none},
          {Qt::Key_Right, none},
          {Qt::Key_Space, none},
          {Qt::Key_Right, none},
          {Qt::Key_R, ctrl}},
         "",
         "No word found there.",
         {1, 3}},
        {"repeat with nothing told", {4, 4}, {}, {{Qt::Key_R, ctrl}}, "y, row 4, column 4", "", {4, 4}},
        {"diagonal moves",
         {1, 1},
         {},
         {{Qt::Key_PageDown, ctrlShift}, {Qt::Key_PageDown, ctrlShift}, {Qt::Key_PageUp, ctrlShift}},
         "",
         "",
         {2, 4}},
        {"diagonal moves stop at the edges",
         {1, 1},
         {},
         {{Qt::Key_Home, ctrlShift}, {Qt::Key_PageUp, ctrlShift}, {Qt::Key_End, ctrlShift}},
         "",
         "",
         {1, 1}},
        {"keypad diagonals",
         {5, 5},
         {},
         {{Qt::Key_3, keypad},
          {Qt::Key_3, keypad},
          {Qt::Key_1, keypad},
          {Qt::Key_7, keypad},
          {Qt::Key_9, keypad}},
         "",
         "",
         {6, 6}},
        {"Backspace without a mark",
         {2, 2},
         {},
         {{Qt::Key_Backspace, none}},
         "",
         "No mark to take back",
         {2, 2}},
        {"Backspace takes back a mark",
         {2, 2},
         {},
         {{Qt::Key_Space, none}, {Qt::Key_Backspace, none}},
         "",
         "Mark taken back",
         {2, 2}},
        {"go to a cell",
         {1, 1},
         [this] { fake.dialogs.typed = {"4, 10"}; },
         {{Qt::Key_G, ctrl}},
         "",
         "",
         {4, 10}},
        {"go to out of range, then in",
         {1, 1},
         [this] {
             fake.dialogs.typed = {"11, 3", "3 21", "4 10"};
         },
         {{Qt::Key_G, ctrl}},
         "",
         "",
         {4, 10}},
        {"go to cancelled",
         {2, 3},
         [this] {
             fake.dialogs.typed = {"abc", ""};
         },
         {{Qt::Key_G, ctrl}},
         "",
         "",
         {2, 3}},
        {"a find tells the words left",
         {1, 3},
         {},
         {{Qt::Key_Space, none}, {Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Space, none}},
         "",
         "1 word left",
         {1, 5}},
        {"larger letters",
         {1, 1},
         [this] { vars.boardZoomPercent = 100; },
         {{Qt::Key_Equal, ctrl}},
         "",
         "Letters 125%",
         {1, 1}},
        {"letters at their largest",
         {1, 1},
         [this] { vars.boardZoomPercent = 400; },
         {{Qt::Key_Equal, ctrl}},
         "",
         "Letters at their largest",
         {1, 1}},
        {"normal size",
         {1, 1},
         [this] { vars.boardZoomPercent = 150; },
         {{Qt::Key_0, ctrl}},
         "",
         "Letters at their normal size",
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vars.timeLimitMinutes = 0;
        fake.dialogs.inputs.clear();
        open({QStringLiteral("cde"), QStringLiteral("xyz")});
        if (c.before)
            c.before();
        put(c.start.row, c.start.col);
        for (const auto& [key, modifiers] : c.keys)
            press(key, modifiers);
        EXPECT_EQ(told.isEmpty() ? QString() : told.last(), c.told);
        const auto* news = chain->search()->findChild<QLabel*>(QStringLiteral("lblNews"));
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(news->isVisible() ? news->text() : QString(), c.news);
        EXPECT_EQ(flex()->currentRow(), c.end.row);
        EXPECT_EQ(flex()->currentColumn(), c.end.col);
        if (QString(c.name) == "go to out of range, then in") {
            ASSERT_EQ(fake.dialogs.inputs.size(), 3u);
            EXPECT_EQ(fake.dialogs.inputs[0].prompt, goToPrompt);
            EXPECT_EQ(fake.dialogs.inputs[0].title, "Go To Cell");
            EXPECT_EQ(fake.dialogs.inputs[0].defaultText, "1, 1");
            EXPECT_EQ(fake.dialogs.inputs[1].prompt, "Row must be 1 to 10. " + goToPrompt);
            EXPECT_EQ(fake.dialogs.inputs[2].prompt, "Column must be 1 to 20. " + goToPrompt);
        }
        chain->search()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vars.boardZoomPercent = 100;
}

// A diagonal move is heard as an arrow's is: the letter's sound and the cell reached.
TEST_F(BoardHearingTest, ADiagonalMoveIsHeardLikeAnArrow) {
    open();
    put(1, 1);
    press(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("i.wav")});
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), QStringLiteral("i, row 2, column 2"));
}

} // namespace

namespace {

// The board's choices for playing by ear, set through the Puzzle menu and kept in the settings.
class BoardChoicesTest : public BoardHearingTest {
protected:
    void SetUp() override {
        BoardHearingTest::SetUp();
        settings = std::make_unique<KeptSettings>(folder.filePath(QStringLiteral("Lexomir.ini")));
        chain->keptSettings = settings.get();
    }
    void choose(const char* item) {
        auto* choice = chain->search()->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->isCheckable());
        choice->trigger();
    }
    QString cellName(int row, int col) {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(flex());
        return grid->tableInterface()->cellAt(row - 1, col - 1)->text(QAccessible::Name);
    }
    QString news() {
        const auto* line = chain->search()->findChild<QLabel*>(QStringLiteral("lblNews"));
        return line && line->isVisible() ? line->text() : QString();
    }

    QTemporaryDir folder;
    std::unique_ptr<KeptSettings> settings;
    play::PlayChoices stored() const {
        return play::StoredPlayChoices(
            [this](const QString& group, const QString& key) { return settings->value(group, key); });
    }
};

// Brief moves: the cell an arrow reaches is called by what changed, for the screen reader as for
// the game's own speech; the cell left gets its full name back, and Where Am I says the full place.
// The choice is kept, and the next board opens with it.
TEST_F(BoardChoicesTest, BriefMovesNameWhatChanged) {
    open();
    choose("mnuBriefMoves");
    EXPECT_EQ(stored().briefMoves, true);
    put(3, 4);
    press(Qt::Key_Right);
    EXPECT_EQ(cellName(3, 5), QStringLiteral("s, column 5"));
    EXPECT_EQ(cellName(3, 4), QStringLiteral("r, row 3, column 4"));
    press(Qt::Key_Down);
    EXPECT_EQ(cellName(4, 5), QStringLiteral("z, row 4").replace(u'z', vars.grid[4][5].at(0)));
    EXPECT_EQ(cellName(3, 5), QStringLiteral("s, row 3, column 5"));
    press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cellName(5, 4), vars.grid[5][4] + QStringLiteral(", row 5, column 4"));
    // A jump to the next cell of a row names both, as any move that is not an arrow's.
    put(1, 1);
    type('b');
    EXPECT_EQ(cellName(1, 2), QStringLiteral("b, row 1, column 2"));
    put(5, 4);
    press(Qt::Key_Left);
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(told.last(), vars.grid[5][3] + QStringLiteral(", row 5, column 3. 0 of 1 words found."));

    chain->search()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    const auto* kept = chain->search()->findChild<QAction*>(QStringLiteral("mnuBriefMoves"));
    EXPECT_TRUE(kept->isChecked());
    EXPECT_EQ(kept->text(), QStringLiteral("Brief M&oves (on)"));
    put(3, 4);
    press(Qt::Key_Left);
    EXPECT_EQ(cellName(3, 3), QStringLiteral("q, column 3"));
}

// Jumps along the lines of a mark: with a first mark waiting, a typed letter goes to the nearest
// cell holding it on the mark's eight lines, not the next in reading order; none there is told.
// Without a mark the jump is as ever.
TEST_F(BoardChoicesTest, JumpsAlongTheLinesOfTheMark) {
    open();
    choose("mnuLineJumps");
    put(5, 10); // "m"; the only "a" on its lines is at row 3, column 12
    type('a');
    EXPECT_EQ(flex()->currentRow() * 100 + flex()->currentColumn(), 616);
    put(5, 10);
    press(Qt::Key_Space);
    type('a');
    EXPECT_EQ(flex()->currentRow() * 100 + flex()->currentColumn(), 312);
    put(5, 10);
    type('m');
    EXPECT_EQ(told, QStringList{QStringLiteral("No m on the lines of the mark")});
    EXPECT_EQ(flex()->currentRow() * 100 + flex()->currentColumn(), 510);
}

// A hint names where a word still to find starts, under Hide Words as well, and Where Am I counts
// the hints.
TEST_F(BoardChoicesTest, AHintIsToldAndCounted) {
    vars.hideWords = true;
    vars.allowHorizontal = true;
    open({QStringLiteral("cde"), QStringLiteral("fgh")});
    // The board's letters repeat: each word reads in several places, and the hint names the last.
    fake.random.draws = {0.9, 0.1};
    put(2, 2);
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(told.last(), QStringLiteral("A word starts at row 10, column 18"));
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(told.last(), QStringLiteral("A word starts at row 10, column 15"));
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(told.last(), QStringLiteral("i, row 2, column 2. 0 of 2 words found, 2 hints."));
    EXPECT_EQ(flex()->currentRow() * 100 + flex()->currentColumn(), 202);
    vars.hideWords = false;
    vars.allowHorizontal = false;
}

// Brief finds tell a find on the news line and keep the board as it is; the last find's message
// says the time, and once the clock has stopped there Where Am I says the time the puzzle took.
TEST_F(BoardChoicesTest, BriefFindsAndTheStoppedClock) {
    open({QStringLiteral("cde"), QStringLiteral("fgh")});
    choose("mnuBriefFinds");
    choose("mnuStopClock");
    markLine({1, 3}, {1, 5});
    EXPECT_TRUE(fake.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(news(), QStringLiteral("cde found, 1 left"));
    fake.clock.now += 4 * 60000 + 12000;
    markLine({1, 8}, {1, 6});
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{QStringLiteral("All 2 words found in 4 minutes 12 seconds")});
    fake.clock.now += 60000;
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(told.last(),
              QStringLiteral("f, row 1, column 6, found. 2 of 2 words found. It took 4 minutes 12 seconds."));
}

// With every choice off the finds keep their messages and the clock runs on.
TEST_F(BoardChoicesTest, EveryChoiceOffPlaysAsEver) {
    open({QStringLiteral("cde"), QStringLiteral("fgh")});
    EXPECT_EQ(stored(), play::PlayChoices{});
    vars.timeLimitMinutes = 10;
    markLine({1, 3}, {1, 5});
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{QStringLiteral("Correct! You found the word cde!")});
    EXPECT_EQ(news(), QStringLiteral("1 word left"));
    put(1, 4);
    press(Qt::Key_Right);
    EXPECT_EQ(cellName(1, 5), QStringLiteral("e, row 1, column 5, found"));
    markLine({1, 6}, {1, 8});
    fake.clock.now += 60000;
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(told.last(),
              QStringLiteral("h, row 1, column 8, found. 2 of 2 words found. You have 9 minutes, 0 "
                             "seconds remaining."));
    vars.timeLimitMinutes = 0;
}

} // namespace
