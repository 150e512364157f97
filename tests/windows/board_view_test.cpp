// SPDX-License-Identifier: GPL-3.0-or-later
// What a player who sees the board meets: letters that never touch, the whole grid in view, large
// print that lasts for the run, found words filled in, and a cursor visible in every palette.
// Measured on a 1280 x 800 screen, which the test runner gives this program.
#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "play/frmSearch.h"
#include "support/BoardWindowTest.h"
#include "support/FakePlatform.h"
#include "support/PuzzleFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using modAPI::Answer;

namespace {

const QStringList& kLetters = kDistinctLetters;

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class BoardViewTest : public BoardWindowTest {
protected:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_EQ(screen->geometry().size(), QSize(1280, 800))
            << "run through ctest, which gives this program a 1280 x 800 screen";
        BoardWindowTest::SetUp();
    }

    void TearDown() override {
        BoardWindowTest::TearDown();
        QApplication::setPalette(QPalette());
    }

    // Opens a board of rows x cols letters; the 5 x 5 test grid when it fits, a repeating
    // alphabet beyond it.
    frmSearch* open(int rows, int cols, const QStringList& wordList = {QStringLiteral("BCD")}) {
        vars.puzzleRows = static_cast<std::int16_t>(rows);
        vars.puzzleCols = static_cast<std::int16_t>(cols);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                vars.grid[r][c] = r <= 5 && c <= 5 ? kLetters[r - 1].mid(c - 1, 1)
                                                   : QString(QChar(u'a' + (r * 7 + c) % 26));
            }
        }
        SetWords(vars, wordList);
        frmSearch* board = openBoard();
        QCoreApplication::processEvents();
        return board;
    }

    void leave() {
        fake.dialogs.answers = {Answer::Yes};
        press(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QRect cellRect(int row, int col) { return flex()->visualRect(flex()->model()->index(row, col)); }

    // The cell's fill: a point near its corner, clear of the letter and of any frame round it.
    QColor fillOf(const QImage& shot, int row, int col) {
        const QRect rect = cellRect(row, col);
        return shot.pixelColor(rect.topLeft() + QPoint(rect.width() / 6, rect.height() / 6));
    }

    // The cell's left edge, where the cursor's frame runs.
    QColor edgeOf(const QImage& shot, int row, int col) {
        const QRect rect = cellRect(row, col);
        return shot.pixelColor(rect.left() + 1, rect.center().y());
    }

    QImage shot() { return flex()->viewport()->grab().toImage(); }

    // Every name the screen reader can read from the grid's cells.
    QStringList accessibleNames() {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(flex());
        if (!table)
            return {QStringLiteral("<the grid has no accessible interface>")};
        QStringList names;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            names << (child ? child->text(QAccessible::Name) : QStringLiteral("<no child %1>").arg(i));
        }
        return names;
    }

    // True when the whole cell lies inside the part of the grid on screen.
    bool inView(int row, int col) { return flex()->viewport()->rect().contains(cellRect(row, col)); }

    bool windowOnScreen() {
        return chain->search()->screen()->availableGeometry().contains(chain->search()->frameGeometry());
    }
};

// No letter reaches into its neighbour: every cell is a square exactly as wide as the widest
// letter (drawn or advanced) plus a margin of a third of the line height (at least 6 pixels), and
// never under 200 twips or a line's height plus that margin; the empty row and column narrow; at
// every step of the large print.
TEST_F(BoardViewTest, CellsFitTheWidestLetterAtEveryStep) {
    open(5, 5);
    QList<qreal> sizes;
    for (int step = 0; step < 10; ++step) {
        const QFontMetrics metrics(flex()->font());
        int widest = 0;
        for (const QChar letter :
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
            widest =
                std::max({widest, metrics.horizontalAdvance(letter), metrics.boundingRect(letter).width()});
        }
        const int margin = std::max(6, metrics.height() / 3);
        const int side = std::max({WindowChain::twips(200), widest + margin, metrics.height() + margin});
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(flex()->columnWidth(c), side) << "step " << step << ", column " << c;
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(flex()->rowHeight(r), side) << "step " << step << ", row " << r;
        // The empty row 0 and column 0 are a margin, not a band that takes the letters' room.
        EXPECT_LE(flex()->columnWidth(0), flex()->columnWidth(1) / 2) << "step " << step;
        EXPECT_LE(flex()->rowHeight(0), flex()->rowHeight(1) / 2) << "step " << step;
        EXPECT_TRUE(windowOnScreen()) << "step " << step;
        sizes << flex()->font().pointSizeF();
        press(Qt::Key_Equal, Qt::ControlModifier);
    }
    // Eight steps up to four times the normal size; a ninth press changes nothing.
    EXPECT_DOUBLE_EQ(sizes[8], sizes[0] * 4);
    EXPECT_DOUBLE_EQ(sizes[9], sizes[8]);
    for (int step = 1; step <= 8; ++step)
        EXPECT_GT(sizes[step], sizes[step - 1]);
}

// The normal board shows a 20 x 20 grid whole, with no scroll bar, inside the screen.
TEST_F(BoardViewTest, TwentyByTwentyOpensWhole) {
    open(20, 20);
    EXPECT_FALSE(flex()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(flex()->verticalScrollBar()->isVisible());
    for (int r = 0; r <= 20; ++r) {
        for (int c = 0; c <= 20; ++c)
            EXPECT_TRUE(inView(r, c)) << r << "," << c;
    }
    EXPECT_TRUE(windowOnScreen());
}

// A grid larger than the screen scrolls, and the cursor cell stays in view as it moves and as the
// letters grow and shrink.
TEST_F(BoardViewTest, TheCursorStaysInView) {
    open(50, 50);
    EXPECT_TRUE(windowOnScreen());
    EXPECT_FALSE(inView(50, 50));
    press(Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(flex()->currentRow(), 50);
    ASSERT_EQ(flex()->currentColumn(), 50);
    EXPECT_TRUE(inView(50, 50));
    for (int step = 0; step < 8; ++step) {
        press(Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_TRUE(inView(50, 50)) << "step " << step;
        EXPECT_TRUE(windowOnScreen()) << "step " << step;
    }
    moveTo({25, 1});
    EXPECT_TRUE(inView(25, 1));
    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(inView(25, 1));
}

// Each key of the large print, and the size it leaves for the next board of the run.
TEST_F(BoardViewTest, LargePrintLastsForLaterBoards) {
    open(20, 20);
    const qreal normal = flex()->font().pointSizeF();
    const int normalWidth = chain->search()->width();
    press(Qt::Key_Equal, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    const qreal larger = flex()->font().pointSizeF();
    EXPECT_GT(larger, normal);
    EXPECT_GT(chain->search()->width(), normalWidth); // the window grows with the letters
    press(Qt::Key_Minus, Qt::ControlModifier);
    const qreal kept = flex()->font().pointSizeF();
    EXPECT_GT(kept, normal);
    EXPECT_LT(kept, larger);

    leave();
    open(20, 20);
    EXPECT_DOUBLE_EQ(flex()->font().pointSizeF(), kept);
    EXPECT_TRUE(windowOnScreen());

    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(flex()->font().pointSizeF(), normal);
    press(Qt::Key_Minus, Qt::ControlModifier); // the normal size is the smallest
    EXPECT_DOUBLE_EQ(flex()->font().pointSizeF(), normal);
    leave();
    open(20, 20);
    EXPECT_DOUBLE_EQ(flex()->font().pointSizeF(), normal);
    EXPECT_EQ(chain->search()->width(), normalWidth);
}

// A found word's cells take a fill and keep their letters; the pending first mark shows too, unlike
// both. The screen reader reads the same from the cells, with "found" and "marked" after the place
// of the cells that show so; the large print changes nothing of it.
TEST_F(BoardViewTest, FoundWordsAndThePendingMarkAreFilled) {
    open(5, 5, {QStringLiteral("BCD"), QStringLiteral("HL"), QStringLiteral("ZZ")});
    const QStringList names = accessibleNames();
    // The 25 cells come first, row by row; what follows them is not looked at.
    ASSERT_GE(names.size(), 25) << names.join('|').toStdString();
    const QColor plain = fillOf(shot(), 5, 5);

    markLine({1, 4}, {1, 2});
    markLine({2, 3}, {3, 2});
    moveTo({5, 5});
    press(Qt::Key_Space); // a first mark, left pending
    moveTo({4, 1});
    const QImage image = shot();
    const QColor found = fillOf(image, 1, 2);
    EXPECT_NE(found, plain);
    for (const auto& [row, col] : {std::pair{1, 3}, {1, 4}, {2, 3}, {3, 2}})
        EXPECT_EQ(fillOf(image, row, col), found) << row << "," << col;
    for (const auto& [row, col] : {std::pair{1, 1}, {1, 5}, {2, 2}, {3, 3}})
        EXPECT_EQ(fillOf(image, row, col), plain) << row << "," << col;
    const QColor mark = fillOf(image, 5, 5);
    EXPECT_NE(mark, plain);
    EXPECT_NE(mark, found);
    for (int c = 1; c <= 5; ++c) {
        const QTableWidgetItem* item = flex()->item(1, c);
        EXPECT_EQ(item ? item->text() : QStringLiteral("<no cell>"), kLetters[0].mid(c - 1, 1));
    }
    QStringList expected = names;
    const auto at = [](int row, int col) { return (row - 1) * 5 + (col - 1); };
    for (const auto& [row, col] : {std::pair{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 2}})
        expected[at(row, col)] += QStringLiteral(", found");
    QStringList marked = expected;
    marked[at(5, 5)] += QStringLiteral(", marked");
    EXPECT_EQ(accessibleNames(), marked);

    // The second mark ends the pending one: its fill goes.
    moveTo({5, 4});
    press(Qt::Key_Space);
    EXPECT_EQ(fillOf(shot(), 5, 5), plain);
    EXPECT_EQ(accessibleNames(), expected);

    // Backspace takes a pending mark back: its fill and its "marked" go with it.
    moveTo({5, 5});
    press(Qt::Key_Space);
    moveTo({5, 4});
    ASSERT_EQ(accessibleNames(), marked);
    press(Qt::Key_Backspace);
    EXPECT_EQ(fillOf(shot(), 5, 5), plain);
    EXPECT_EQ(accessibleNames(), expected);

    // A found cell marked as the first letter of another selection is both.
    moveTo({1, 3});
    press(Qt::Key_Space);
    EXPECT_EQ(accessibleNames().value(at(1, 3)), QStringLiteral("C, row 1, column 3, found, marked"));
    press(Qt::Key_Space); // the no-letters message ends the mark
    EXPECT_EQ(accessibleNames(), expected);

    press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(fillOf(shot(), 1, 3), found);
    EXPECT_EQ(accessibleNames(), expected);
}

struct PaletteCase {
    const char* name;
    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

void PrintTo(const PaletteCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardPaletteTest : public BoardViewTest, public ::testing::WithParamInterface<PaletteCase> {};

// In the system's palette, light, dark or high contrast: found cells stand out from the others and
// their letters stay readable; the cursor's frame stands out from the cell it is on, also on a
// found or marked cell and when another window has the focus.
TEST_P(BoardPaletteTest, EverythingStaysVisible) {
    const PaletteCase& colours = GetParam();
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::Window, colours.base);
        palette.setColor(group, QPalette::Text, colours.text);
        palette.setColor(group, QPalette::WindowText, colours.text);
        palette.setColor(group, QPalette::Highlight, colours.highlight);
        palette.setColor(group, QPalette::HighlightedText, colours.highlightedText);
    }
    QApplication::setPalette(palette);
    open(5, 5, {QStringLiteral("BCD"), QStringLiteral("ZZ")});
    markLine({1, 2}, {1, 4});
    moveTo({3, 3});
    press(Qt::Key_Space);

    // Another window takes the focus; the board shows the same.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_NE(QApplication::focusWidget(), flex());

    QImage image = shot();
    const QColor plain = fillOf(image, 5, 5);
    const QColor found = fillOf(image, 1, 2);
    const QColor mark = fillOf(image, 3, 3);
    EXPECT_EQ(plain, colours.base);
    EXPECT_GE(Contrast(found, plain), 1.3);
    EXPECT_GE(Contrast(found, colours.text), 4.5);
    EXPECT_GE(Contrast(mark, plain), 1.3);
    EXPECT_GE(Contrast(mark, found), 1.3);
    EXPECT_GE(Contrast(edgeOf(image, 3, 3), mark), 3.0); // the cursor on the mark

    // The cursor on a plain cell and on a found one.
    flex()->setCurrentCell(4, 4);
    image = shot();
    EXPECT_GE(Contrast(edgeOf(image, 4, 4), plain), 3.0);
    EXPECT_EQ(edgeOf(image, 3, 3), mark); // no frame where the cursor was
    flex()->setCurrentCell(1, 3);
    image = shot();
    EXPECT_GE(Contrast(edgeOf(image, 1, 3), found), 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, BoardPaletteTest,
    ::testing::Values(
        PaletteCase{"light", Qt::white, Qt::black, QColor(0x30, 0x8c, 0xc6), Qt::white},
        PaletteCase{"dark", QColor(0x2a, 0x2a, 0x2a), Qt::white, QColor(0x2a, 0x82, 0xda), Qt::white},
        PaletteCase{"highContrastBlack", Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black},
        PaletteCase{"highContrastWhite", Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white},
        // Half of this highlight over the base would leave white letters hard to read.
        PaletteCase{"darkBrightHighlight", QColor(0x20, 0x20, 0x20), Qt::white, QColor(0xff, 0xff, 0x00),
                    Qt::black},
        PaletteCase{"highlightLikeBase", Qt::white, Qt::black, Qt::white, Qt::black}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

} // namespace
