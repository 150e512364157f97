// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardReports.h"
#include "play/BriefTexts.h"
#include "play/Hints.h"
#include "play/MarkLines.h"
#include "play/PlayChoices.h"
#include "play/TimeRules.h"
#include "support/FakePlatform.h"
#include "support/GridCell.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace play;

namespace {

// A brief move names what an arrow changed; a diagonal, a jump or no move names both, and the
// marks follow either way.
TEST(BriefTexts, MovesNameWhatChanged) {
    const struct {
        GridCell from, to;
        bool found, marked;
        const char* name;
    } cases[] = {
        {{11, 11}, {11, 12}, false, false, "t, column 12"},
        {{11, 13}, {11, 12}, true, false, "t, column 12, found"},
        {{12, 12}, {11, 12}, false, false, "t, row 11"},
        {{10, 12}, {11, 12}, true, true, "t, row 11, found, marked"},
        {{10, 11}, {11, 12}, false, false, "t, row 11, column 12"},
        {{11, 1}, {11, 12}, false, false, "t, row 11, column 12"},
        {{3, 12}, {11, 12}, false, true, "t, row 11, column 12, marked"},
        {{11, 12}, {11, 12}, false, false, "t, row 11, column 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BriefCellName(QStringLiteral("t"), c.from, c.to, c.found, c.marked),
                  QString::fromLatin1(c.name))
            << c.name;
    EXPECT_EQ(FullCellName(QStringLiteral("h"), {2, 3}, true, true),
              QStringLiteral("h, row 2, column 3, found, marked"));
}

// Times are said in whole minutes and seconds, each left out when nought and singular at one.
TEST(BriefTexts, TimesAndFinds) {
    const struct {
        std::uint32_t ms;
        const char* text;
    } cases[] = {{0, "0 seconds"},
                 {999, "0 seconds"},
                 {1000, "1 second"},
                 {42500, "42 seconds"},
                 {60000, "1 minute"},
                 {61000, "1 minute 1 second"},
                 {120000, "2 minutes"},
                 {252000, "4 minutes 12 seconds"},
                 {4294967295u, "71582 minutes 47 seconds"}};
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.ms), QString::fromLatin1(c.text)) << c.ms;
    EXPECT_EQ(BriefFoundText(QStringLiteral("elephant"), 14), QStringLiteral("elephant found, 14 left"));
    EXPECT_EQ(BriefAllFoundText(15, 252000), QStringLiteral("All 15 words found in 4 minutes 12 seconds"));
}

// The lines through a mark: nearest first, then clockwise from up; the edges cut them short.
TEST(MarkLines, CellsNearestFirstThenClockwiseFromUp) {
    const std::vector<GridCell> middle = CellsOnMarkLines({2, 2}, 3, 3);
    const std::vector<GridCell> ring = {{1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}};
    EXPECT_EQ(middle, ring);
    const std::vector<GridCell> corner = CellsOnMarkLines({1, 1}, 3, 4);
    const std::vector<GridCell> fromCorner = {{1, 2}, {2, 2}, {2, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 4}};
    EXPECT_EQ(corner, fromCorner);
}

// A typed letter goes to its nearest cell on the mark's lines, then on to the next, round again;
// a letter off the lines is not reached, whatever its case.
TEST(MarkLines, JumpsGoRoundTheLetterOnTheLines) {
    modVars vars;
    SetGrid(vars, {QStringLiteral("lxxlx"), QStringLiteral("xxxxx"), QStringLiteral("xxsxL"),
                   QStringLiteral("lxxxx"), QStringLiteral("xxxxl")});
    const GridCell mark{3, 3};
    // (3,5), (5,5) and (1,1) lie on the lines; (1,4) and (4,1) do not.
    EXPECT_EQ(NextOnMarkLines(vars, mark, mark, QStringLiteral("l")), (GridCell{3, 5}));
    EXPECT_EQ(NextOnMarkLines(vars, mark, {3, 5}, QStringLiteral("L")), (GridCell{5, 5}));
    EXPECT_EQ(NextOnMarkLines(vars, mark, {5, 5}, QStringLiteral("l")), (GridCell{1, 1}));
    EXPECT_EQ(NextOnMarkLines(vars, mark, {1, 1}, QStringLiteral("l")), (GridCell{3, 5}));
    EXPECT_EQ(NextOnMarkLines(vars, mark, {4, 1}, QStringLiteral("l")), (GridCell{3, 5}));
    EXPECT_EQ(NextOnMarkLines(vars, mark, mark, QStringLiteral("s")), std::nullopt);
    EXPECT_EQ(NoCellOnMarkLinesText(QStringLiteral("t")), QStringLiteral("No t on the lines of the mark"));
}

// A hint names the first letter of a word still to find, drawn from those left, and is counted;
// with every word found there is none, and none is counted.
TEST(Hints, StartOfAWordStillToFind) {
    modVars vars;
    AllowAll(vars);
    SetFilledGrid(vars, 6, 6);
    SetWords(vars, {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("emu")});
    Lay(vars, QStringLiteral("cat"), {1, 1}, {0, 1});
    Lay(vars, QStringLiteral("dog"), {5, 6}, {-1, 0}); // read upwards
    Lay(vars, QStringLiteral("emu"), {6, 4}, {-1, -1});
    BoardState state;
    state.foundFlags[1] = true;
    ScriptedRandom random{0.0, 0.99, 0.5};
    EXPECT_EQ(GiveHint(state, vars, random), (GridCell{5, 6}));
    EXPECT_EQ(GiveHint(state, vars, random), (GridCell{6, 4}));
    EXPECT_EQ(state.hintsGiven, 2);
    EXPECT_EQ(HintText(GridCell{5, 9}), QStringLiteral("A word starts at row 5, column 9"));
    state.foundFlags[2] = state.foundFlags[3] = true;
    EXPECT_EQ(GiveHint(state, vars, random), std::nullopt);
    EXPECT_EQ(state.hintsGiven, 2);
    EXPECT_EQ(HintText(std::nullopt), QStringLiteral("You've found all the words!"));
}

// The clock stops at the last find only when the player chose so; Where Am I then says the time
// it took in place of the time left, and counts the hints.
TEST(TimeRules, TheClockStopsAtTheLastWord) {
    EXPECT_EQ(ClockMilliseconds(1000, 90000, 61000, true), 60000u);
    EXPECT_EQ(ClockMilliseconds(1000, 90000, 61000, false), 89000u);
    EXPECT_EQ(ClockMilliseconds(1000, 90000, std::nullopt, true), 89000u);
    EXPECT_EQ(ClockMilliseconds(0xFFFFF000u, 0x10000u, 0x800u, true), 0x1800u);
    EXPECT_EQ(TimeTakenText(252000), QStringLiteral("It took 4 minutes 12 seconds."));
    EXPECT_EQ(StatusText("p, row 4, column 10", 12, 15, 0, 1000, 2),
              QStringLiteral("p, row 4, column 10. 12 of 15 words found, 2 hints."));
    EXPECT_EQ(
        StatusText("p, row 4, column 10", 3, 15, 10, 60000, 1),
        QStringLiteral("p, row 4, column 10. 3 of 15 words found, 1 hint. You have 9 minutes, 0 seconds "
                       "remaining."));
    EXPECT_EQ(StatusText("p, row 4, column 10", 15, 15, 10, 252000, 0, 252000u),
              QStringLiteral("p, row 4, column 10. 15 of 15 words found. It took 4 minutes 12 seconds."));
}

// The choices are off when nothing is kept, and come back as they were stored, each under a key
// of its own.
TEST(PlayChoices, KeptInTheSettings) {
    QMap<QString, QString> kept;
    const KeptValue read = [&kept](const QString& group, const QString& key) -> std::optional<QString> {
        const auto found = kept.constFind(group + u'/' + key);
        return found == kept.cend() ? std::nullopt : std::optional<QString>(*found);
    };
    const auto store = [&kept](const PlayChoices& choices) {
        for (const KeptChoice& choice : KeptPlayChoices(choices))
            kept.insert(choice.group + u'/' + choice.key, choice.value);
    };
    EXPECT_EQ(StoredPlayChoices(read), PlayChoices{});
    for (const PlayChoices choices :
         {PlayChoices{true, false, true, false}, PlayChoices{false, true, false, true},
          PlayChoices{true, true, true, true}, PlayChoices{}}) {
        store(choices);
        EXPECT_EQ(kept.size(), 4);
        EXPECT_EQ(StoredPlayChoices(read), choices);
    }
    kept.insert(QStringLiteral("board/briefFinds"), QStringLiteral("yes please"));
    EXPECT_FALSE(StoredPlayChoices(read).briefFinds); // only "true" turns a choice on
}

} // namespace
