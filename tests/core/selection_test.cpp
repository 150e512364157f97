// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/MarkPresenter.h"
#include "play/Selection.h"
#include "support/FakePlatform.h"
#include "support/GridCell.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGrid(vars, {QStringLiteral("Cat"), QStringLiteral("ogx"), QStringLiteral("wyz")});
    }

    void setWords(const QStringList& words) {
        SetWords(vars, words);
        state = {};
        state.wordsRemaining = vars.wordCount;
        state.startTicks = 1000;
    }

    MarkResult mark(GridCell first, GridCell second, std::uint32_t now = 1000) {
        const MarkResult result = MarkCell(state, vars, first, now);
        EXPECT_EQ(result.outcome, MarkOutcome::FirstMark);
        EXPECT_EQ(result.cell, first);
        return MarkCell(state, vars, second, now);
    }

    modVars vars;
    BoardState state;
};

// Letters match a word only exactly, in upper and lower case as stored, read either way; the
// result names the word and the cells from one mark to the other in reading order.
TEST_F(SelectionTest, MatchesExactlyInEitherReading) {
    setWords({QStringLiteral("cat"), QStringLiteral("taC"), QStringLiteral("zz")});
    const MarkResult result = mark({1, 3}, {1, 1});
    EXPECT_EQ(result.outcome, MarkOutcome::Found);
    EXPECT_EQ(result.cell, (GridCell{1, 1}));
    EXPECT_EQ(result.wordsFound, QStringList{QStringLiteral("taC")});
    EXPECT_EQ(result.foundCells, (std::vector<GridCell>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_FALSE(result.lastWord);
    EXPECT_FALSE(state.foundFlags[1]);
    EXPECT_TRUE(state.foundFlags[2]);
    EXPECT_EQ(state.wordsRemaining, 2);
    EXPECT_FALSE(state.firstMarkSet);
}

// A list may hold the same word twice: one selection finds both.
TEST_F(SelectionTest, OneSelectionFindsAWordListedTwice) {
    setWords({QStringLiteral("og"), QStringLiteral("zz"), QStringLiteral("go")});
    const MarkResult result = mark({2, 1}, {2, 2});
    EXPECT_EQ(result.wordsFound, (QStringList{QStringLiteral("og"), QStringLiteral("go")}));
    EXPECT_EQ(state.wordsRemaining, 1);
}

// The marks are stored in reading order, the upper (or left) one first; a selection that is no
// word is a miss, with no cells found.
TEST_F(SelectionTest, MarksEndInReadingOrder) {
    setWords({QStringLiteral("zz")});
    EXPECT_EQ(mark({3, 1}, {1, 3}).outcome, MarkOutcome::Miss); // up and to the right
    EXPECT_EQ(state.firstRow, 1);
    EXPECT_EQ(state.firstCol, 3);
    EXPECT_EQ(state.secondRow, 3);
    EXPECT_EQ(state.secondCol, 1);
    const MarkResult result = mark({2, 3}, {2, 1});
    EXPECT_EQ(result.outcome, MarkOutcome::Miss);
    EXPECT_TRUE(result.foundCells.empty());
    EXPECT_EQ(state.firstCol, 1);
    EXPECT_EQ(state.secondCol, 3);
}

// The same cell twice, or two cells on no line: the first mark is let go and nothing is found.
TEST_F(SelectionTest, NoLettersAndNotInLineLetTheMarkGo) {
    setWords({QStringLiteral("og")});
    EXPECT_EQ(mark({2, 2}, {2, 2}).outcome, MarkOutcome::NoLetters);
    EXPECT_FALSE(state.firstMarkSet);
    EXPECT_EQ(mark({1, 1}, {2, 3}).outcome, MarkOutcome::NotInLine);
    EXPECT_FALSE(state.firstMarkSet);
    EXPECT_EQ(state.wordsRemaining, 1);
}

// The last word says whether it came within the time limit; after it, selections are checked no more.
TEST_F(SelectionTest, TheLastWordSaysWhetherInTimeThenSelectionsAreIgnored) {
    setWords({QStringLiteral("og")});
    vars.timeLimitMinutes = 1;
    const MarkResult inTime = CheckSelection(state, vars, QStringLiteral("go"), 1000 + 60 * 1000);
    EXPECT_TRUE(inTime.lastWord);
    EXPECT_TRUE(inTime.inTime);
    EXPECT_EQ(state.wordsRemaining, 0);
    EXPECT_EQ(CheckSelection(state, vars, QStringLiteral("go"), 1000).outcome, MarkOutcome::Complete);
    EXPECT_EQ(CheckSelection(state, vars, QStringLiteral("xyz"), 1000).outcome, MarkOutcome::Complete);

    setWords({QStringLiteral("og")});
    const MarkResult late = CheckSelection(state, vars, QStringLiteral("og"), 1000 + 60 * 1000 + 1);
    EXPECT_TRUE(late.lastWord);
    EXPECT_FALSE(late.inTime);
}

// A letter outside the basic plane stays whole when the selection is read backwards.
TEST_F(SelectionTest, ReversesWholeCharacters) {
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    setWords({QStringLiteral("a") + clef, QStringLiteral("zz")});
    CheckSelection(state, vars, clef + QStringLiteral("a"), 1000);
    EXPECT_TRUE(state.foundFlags[1]);
}

// The board as the presenter sees it: what it was asked to show.
class RecordingView : public MarkView {
public:
    void showFound(const std::vector<GridCell>& cells) override {
        found.insert(found.end(), cells.begin(), cells.end());
    }
    void showMark(std::optional<GridCell> shown) override { mark = shown; }
    void tellNews(const QString& text) override { news << text; }
    QString cellName(GridCell cell) const override {
        return QStringLiteral("cell %1 %2").arg(cell.row).arg(cell.col);
    }
    std::vector<GridCell> found;
    std::optional<GridCell> mark{GridCell{9, 9}};
    QStringList news;
};

struct PresentCase {
    const char* name;
    MarkResult result;
    QStringList cues;
    QStringList messages; // their first words
    QStringList news;
    std::optional<GridCell> mark;
};

// Each outcome has its cue, its messages and its news; found cells are shown, and the pending
// mark is the first mark's cell or none.
TEST(MarkPresenterTest, EachOutcomeIsToldItsOwnWay) {
    const GridCell cell{2, 3};
    const PresentCase cases[] = {
        {"first mark", {cell, MarkOutcome::FirstMark, {}, {}}, {"mark.wav"}, {}, {"cell 2 3"}, cell},
        {"no letters",
         {cell, MarkOutcome::NoLetters, {}, {}},
         {},
         {"You didn't select any letters."},
         {},
         std::nullopt},
        {"not in line",
         {cell, MarkOutcome::NotInLine, {}, {}},
         {},
         {"You have not selected a valid word."},
         {},
         std::nullopt},
        {"miss",
         {cell, MarkOutcome::Miss, {}, {}},
         {"wrong.wav"},
         {},
         {"No word found there."},
         std::nullopt},
        {"complete", {cell, MarkOutcome::Complete, {}, {}}, {}, {}, {}, std::nullopt},
        {"two words, three left",
         {cell, MarkOutcome::Found, {"og", "go"}, {{2, 1}, {2, 2}}, false, true, 3},
         {},
         {"Correct! You found the word og!", "Correct! You found the word go!"},
         {"3 words left"},
         std::nullopt},
        {"last word in time",
         {cell, MarkOutcome::Found, {"og"}, {{2, 1}, {2, 2}}, true, true},
         {"cheer1.wav"},
         {"Correct! You found the word og!", "You found all the words!"},
         {},
         std::nullopt},
        {"last word late",
         {cell, MarkOutcome::Found, {"og"}, {{2, 1}, {2, 2}}, true, false},
         {"cheer2.wav"},
         {"Correct! You found the word og!", "You found all the words!"},
         {},
         std::nullopt},
    };
    for (const PresentCase& c : cases) {
        FakePlatform fake;
        RecordingView view;
        MarkPresenter(fake.platform, view).present(c.result);
        EXPECT_EQ(fake.sound.names(), c.cues) << c.name;
        if (!c.cues.isEmpty()) {
            EXPECT_EQ(fake.sound.played.first(), fake.path(c.cues.first())) << c.name;
        }
        const QStringList shown = fake.dialogs.messageTexts();
        ASSERT_EQ(shown.size(), c.messages.size()) << c.name;
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.messages[i])) << c.name << ": " << shown[i].toStdString();
        EXPECT_EQ(view.news, c.news) << c.name;
        EXPECT_EQ(view.found, c.result.foundCells) << c.name;
        EXPECT_EQ(view.mark, c.mark) << c.name;
    }
}

// Brief finds: a find is a line of news naming the word, no message; the last find keeps a message,
// a short one with the time the puzzle took, and its cheer.
TEST_F(SelectionTest, BriefFindsAreToldOnTheNewsLine) {
    setWords({QStringLiteral("og"), QStringLiteral("at")});
    FakePlatform fake;
    RecordingView view;
    MarkPresenter(fake.platform, view, true).present(mark({2, 1}, {2, 2}, 5000));
    EXPECT_TRUE(fake.dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(fake.sound.names().isEmpty());
    EXPECT_EQ(view.news, QStringList{QStringLiteral("og found, 1 left")});
    EXPECT_EQ(view.found.size(), 2u);
    EXPECT_FALSE(state.finishTicks);

    const MarkResult last = mark({1, 3}, {1, 2}, 1000 + 4 * 60000 + 12500);
    EXPECT_EQ(state.finishTicks, std::optional<std::uint32_t>(1000 + 4 * 60000 + 12500));
    MarkPresenter(fake.platform, view, true).present(last);
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{QStringLiteral("All 2 words found in 4 minutes 12 seconds")});
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("cheer1.wav")});
    EXPECT_EQ(view.news.size(), 1);
}

} // namespace
