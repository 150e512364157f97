// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PrintJob.h"
#include "output/PuzzleOutput.h"
#include "text/WordCharacters.h"

#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

namespace {

using output::Nearest;
using output::PrintJob;

const QString kWillNotFit =
    "Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a "
    "different printer, or choose a smaller font size.";
// A line of 35 cells and letters of one cell each.
const QString kTooWide =
    "The puzzle is too wide for your braille page: a line of 35 cells holds at most 35 columns "
    "of these letters. Please create a puzzle of 35 columns or fewer and try again.";
const QString kSolutionQuestion = "Do you want to print a solution page as well? The solution page specifies "
                                  "where in the puzzle the words can be found.";
const QString kPrintFailed =
    "Error. The puzzle could not be printed. Please check the printer and try again.";

// Every character `width` units wide and every line `height` units high, at every size.
void FixedMetrics(FakePrinter& printer, double width, double height) {
    printer.charWidth = [width](double) { return width; };
    printer.lineHeight = [height](double) { return height; };
}

class PrintCommandTest : public ::testing::Test {
protected:
    PrintCommandTest() {
        fake.printDialog.makePrinter = [this] { return printer.handle(); };
        hooks.chooseFontSize = [this] {
            ++sizeLists;
            return chosenSize;
        };
        hooks.processEvents = [this] { ++yields; };
        AllowAll(vars);
    }
    void print() { output::PrintPuzzle(vars, fake.platform, hooks); }
    void braille() { output::BraillePuzzle(vars, fake.platform, hooks); }

    modVars vars;
    FakePlatform fake;
    FakePrinter printer;
    output::BoardHooks hooks;
    int chosenSize = 12;
    int sizeLists = 0;
    int yields = 0;
};

TEST_F(PrintCommandTest, PrintsListGridAndSolutionPage) {
    // The whole job at 12 points: centred headings at 16, the words in evenly spaced columns, the
    // grid, and the solution page on a page of its own.
    FixedMetrics(printer, 100, 100);
    printer.pageWidth = 2800; // 28 characters: 4 columns of 7
    SetWords(vars, {"cat", "dog", "emu", "owl", "yak"});
    SetGrid(vars, {"catqq", "qdogq", "emuqq", "qqowl", "kayqq"});
    fake.printDialog.copies = 3;
    print();

    EXPECT_EQ(printer.lineTexts(), (QStringList{"          Word List",
                                                "",
                                                "",
                                                "cat    dog    emu    owl",
                                                "yak",
                                                "",
                                                "",
                                                "           Puzzle",
                                                "",
                                                "",
                                                "catqq",
                                                "qdogq",
                                                "emuqq",
                                                "qqowl",
                                                "kayqq",
                                                "      Puzzle Solution",
                                                "",
                                                "",
                                                "cat is at row 1, col 1",
                                                "dog is at row 2, col 2",
                                                "emu is at row 3, col 1",
                                                "owl is at row 4, col 3",
                                                "yak is at row 5, col 3"}));
    const auto lines = printer.lines();
    const double sizes[] = {16, 16, 12, 12, 12, 12, 12, 16, 16, 16, 12, 12, 12, 12, 12, 16, 16, 12};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(lines[i].fontSize, sizes[i]) << "line " << i;
    EXPECT_EQ(lines.back().fontSize, 12);
    EXPECT_EQ(lines[14].page, 1);
    EXPECT_EQ(lines[15].page, 2);
    EXPECT_EQ(printer.newPages, 1);
    EXPECT_EQ(printer.fontNames, (std::vector<QString>{"Courier New"}));
    EXPECT_EQ(printer.printed.back().fontName, "Courier New");
    EXPECT_EQ(printer.copies, 3);
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.killed);
    EXPECT_EQ(sizeLists, 1);
    EXPECT_EQ(yields, 5);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kSolutionQuestion);
    EXPECT_EQ(fake.dialogs.messages[0].title, "Solution?");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, modAPI::Buttons::YesNo);
    EXPECT_EQ(fake.dialogs.messages[0].defaultButton, modAPI::Answer::Yes);
}

TEST_F(PrintCommandTest, DecliningTheSolutionEndsAfterTheGridWithoutSearching) {
    // No solution page, no search; the body and headings follow the size chosen from the list.
    SetWords(vars, {"cat"});
    SetGrid(vars, {"cat", "qqq", "qqq"});
    chosenSize = 14;
    fake.dialogs.answers = {modAPI::Answer::No};
    print();
    EXPECT_EQ(printer.lineTexts().back(), "qqq");
    EXPECT_EQ(printer.newPages, 0);
    EXPECT_EQ(yields, 0);
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(printer.fontSizes, (std::vector<double>{18, 14, 18, 14}));
}

TEST_F(PrintCommandTest, CancelledPrintDialogEndsSilently) {
    // No printer: no size list, no question, nothing printed.
    fake.printDialog.makePrinter = nullptr;
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 5, 5);
    print();
    EXPECT_EQ(fake.printDialog.shown, 1);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(sizeLists, 0);
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(PrintCommandTest, GridWiderThanTheLineCancelsTheWholeDocument) {
    // A grid exactly as wide as the line prints; one letter wider discards everything already sent,
    // searches nothing and says so.
    FixedMetrics(printer, 100, 100);
    printer.pageWidth = 2000; // 20 characters at every size
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 5, 20);
    print();
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(printer.pageTexts(1).back(), QString(20, QLatin1Char('.')));

    FakePrinter wider;
    FixedMetrics(wider, 100, 100);
    wider.pageWidth = 2000;
    fake.printDialog.makePrinter = [&] { return wider.handle(); };
    fake.dialogs.messages.clear();
    SetFilledGrid(vars, 5, 21);
    print();
    EXPECT_TRUE(wider.killed);
    EXPECT_FALSE(wider.ended);
    EXPECT_EQ(yields, 1); // only the first job searched
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, kWillNotFit);
    EXPECT_EQ(fake.dialogs.messages[1].title, "Lexomir");
    EXPECT_EQ(fake.dialogs.messages[1].buttons, modAPI::Buttons::OK);
}

TEST_F(PrintCommandTest, PrinterFailuresAreToldAndDiscardTheDocument) {
    // A printer that has failed at the start asks nothing more; one that refuses the finished job
    // is told about too. Either way nothing is kept.
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 5, 5);
    printer.failed = true;
    print();
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kPrintFailed});
    EXPECT_EQ(sizeLists, 0);
    EXPECT_TRUE(printer.killed);
    EXPECT_FALSE(printer.ended);

    FakePrinter refusing;
    refusing.refuseEnd = true;
    fake.printDialog.makePrinter = [&] { return refusing.handle(); };
    fake.dialogs.messages.clear();
    print();
    EXPECT_EQ(fake.dialogs.messageTexts(), (QStringList{kSolutionQuestion, kPrintFailed}));
    EXPECT_TRUE(refusing.killed);
}

class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest() { FixedMetrics(printer, 100, 100); }
    modVars vars;
    FakePrinter printer;
};

TEST_F(PrintJobTest, HeadingsAreCentredOnTheLine) {
    // k = nearest((characters per line - length) / 2), halves to even: 80 characters on paper
    // (80.6 count as 81), 35 cells in braille.
    struct Case {
        output::OutputKind kind;
        int pageWidth;
        QString text;
        double x;
    };
    const Case cases[] = {
        {output::kPrintKind, 8000, "Word List", 3600},        {output::kPrintKind, 8000, "Puzzle", 3700},
        {output::kPrintKind, 8060, "Puzzle", 3800},           {output::kPrintKind, 8060, "Word List", 3600},
        {output::kBrailleKind, 8000, "Word List", 1300},      {output::kBrailleKind, 8000, "Puzzle", 1400},
        {output::kBrailleKind, 8000, "Puzzle Solution", 1000}};
    vars.brailleLineLength = 35;
    vars.brailleLinesPerPage = 1000;
    for (const Case& c : cases) {
        printer.pageWidth = c.pageWidth;
        printer.printed.clear();
        PrintJob job(vars, printer, c.kind);
        job.PrintCentered(c.text);
        ASSERT_EQ(printer.printed.size(), 2u);
        EXPECT_EQ(printer.printed[0].x, c.x) << c.text.toStdString();
        EXPECT_EQ(printer.printed[0].text, c.text);
        EXPECT_EQ(printer.printed[1].text, "");
    }
}

TEST_F(PrintJobTest, WordListColumnsSpreadOverTheWidth) {
    // 95 characters and a longest word of 10 give 6 columns, each a sixth of the width.
    printer.pageWidth = 9500;
    SetWords(vars, {"elephantes", "a", "b", "c", "d", "e", "f"});
    PrintJob job(vars, printer, output::kPrintKind);
    EXPECT_EQ(job.WordListColumns(), 6);
    job.PrintWordList(6);
    std::vector<double> xs;
    for (const PrintedText& item : printer.printed)
        if (!item.text.isEmpty())
            xs.push_back(item.x);
    EXPECT_EQ(xs, (std::vector<double>{0, 1583, 3166, 4749, 6332, 7915, 0}));
    EXPECT_EQ(printer.lines().size(), 2u);
    EXPECT_EQ(printer.lines()[1].text, "f");

    // 95.6 characters count as 96: with a longest word of 8, floor(96 / 12) = 8 columns, where 95
    // would give 7.
    printer.pageWidth = 9560;
    SetWords(vars, {"elephant"});
    EXPECT_EQ(PrintJob(vars, printer, output::kPrintKind).WordListColumns(), 8);
}

TEST_F(PrintJobTest, GridFitsOnlyWhenItsLettersReallyFitTheWidth) {
    // The letters stand side by side, so columns x character width must not pass the width: 2000
    // units of 41.95 hold 47.68 characters, which count as 48 but take 47 letters. Braille counts
    // its whole cells, however wide the printer's characters.
    struct Case {
        output::OutputKind kind;
        double charWidth;
        int cols;
        bool fits;
    };
    const Case cases[] = {
        {output::kPrintKind, 41.95, 47, true}, {output::kPrintKind, 41.95, 48, false},
        {output::kPrintKind, 100, 20, true},   {output::kPrintKind, 100, 21, false},
        {output::kPrintKind, 39.99, 50, true}, {output::kBrailleKind, 81, 35, true},
        {output::kBrailleKind, 81, 36, false},
    };
    vars.brailleLineLength = 35;
    vars.brailleLinesPerPage = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(output::OutputKindName(c.kind).toStdString() + " " + std::to_string(c.charWidth) +
                     " x " + std::to_string(c.cols));
        FakePrinter page;
        FixedMetrics(page, c.charWidth, 100);
        page.pageWidth = 2000;
        page.pageHeight = 100000;
        SetWords(vars, {"cat"});
        SetFilledGrid(vars, 5, c.cols);
        PrintJob job(vars, page, c.kind);
        job.Start(1);
        if (c.kind == output::kPrintKind) {
            EXPECT_EQ(job.CharsPerLine(), Nearest(2000 / c.charWidth));
        }
        EXPECT_EQ(job.PrintPuzzlePages(), c.fits);
        EXPECT_EQ(page.killed, !c.fits);
        if (c.fits && c.kind == output::kPrintKind) {
            for (const PrintedText& item : page.printed)
                EXPECT_LE(item.x + page.TextWidth(item.text), 2000) << item.text.toStdString();
        }
    }
    EXPECT_EQ(Nearest(2000 / 41.95), 48);
}

TEST_F(PrintJobTest, BrailleColumnsFollowTheCellsPerLine) {
    // 35 cells and a longest word of 8: floor(35 / 12) = 2 columns, the second at
    // nearest(nearest(cw x 35) / 2) = nearest(2835 / 2) = 1418.
    FixedMetrics(printer, 81, 100);
    vars.brailleLineLength = 35;
    vars.brailleLinesPerPage = 1000;
    SetWords(vars, {"aardvark", "bat", "cow"});
    PrintJob job(vars, printer, output::kBrailleKind);
    EXPECT_EQ(job.WordListColumns(), 2);
    EXPECT_EQ(job.WordListWidth(), 2835);
    job.PrintWordList(2);
    EXPECT_EQ(printer.printed[1].x, 1418);
    EXPECT_EQ(printer.printed[1].text, "bat");
}

TEST_F(PrintJobTest, ZeroColumnsPrintsOneWordPerLine) {
    // A word too long for one column: every word gets a line of its own at the left edge.
    printer.pageWidth = 1000; // 10 characters
    SetWords(vars, {"giraffes", "emu", "ox"});
    PrintJob job(vars, printer, output::kPrintKind);
    EXPECT_EQ(job.WordListColumns(), 0);
    job.PrintWordList(0);
    EXPECT_EQ(printer.lineTexts(), (QStringList{"giraffes", "emu", "ox"}));
}

TEST_F(PrintJobTest, HiddenWordsPrintAsRunsOfX) {
    // Masked words show only their lengths.
    printer.pageWidth = 2800;
    SetWords(vars, {"tiger", "emu"});
    vars.hideWords = true;
    PrintJob job(vars, printer, output::kPrintKind);
    job.PrintWordList(job.WordListColumns());
    EXPECT_EQ(printer.lineTexts(), QStringList{"xxxxx    xxx"});
    EXPECT_EQ(MaskWord("tiger"), "xxxxx");
}

TEST_F(PrintJobTest, GridStartsANewPageUnlessItsRowsAndSevenLinesFit) {
    // After the word list 36 lines are free on a 40-line page: 29 rows stay, 30 go to a new page.
    printer.pageWidth = 2800;
    printer.pageHeight = 4000;
    for (const auto& [rows, newPage] : {std::pair{29, false}, std::pair{30, true}}) {
        FakePrinter page;
        FixedMetrics(page, 100, 100);
        page.pageWidth = 2800;
        page.pageHeight = 4000;
        SetWords(vars, {"cat", "dog"});
        SetFilledGrid(vars, rows, 5);
        PrintJob job(vars, page, output::kPrintKind);
        job.Start(1);
        ASSERT_TRUE(job.PrintPuzzlePages());
        EXPECT_EQ(page.newPages, newPage ? 1 : 0) << rows;
        const auto lines = page.lines();
        const auto heading = std::find_if(lines.begin(), lines.end(),
                                          [](const auto& line) { return line.text.trimmed() == "Puzzle"; });
        ASSERT_NE(heading, lines.end());
        EXPECT_EQ(heading->page, newPage ? 2 : 1) << rows;
    }
}

TEST_F(PrintJobTest, BrailleGridStaysWhenItsRowsFitTheBraillePage) {
    // A 60-line printer page and 23 braille lines give an offset of 37; the word list ends on line
    // 10, leaving 13 braille lines: 6 rows stay, 7 start a new page.
    QStringList words;
    for (int i = 0; i < 14; ++i)
        words << QStringLiteral("animal%1").arg(QChar('a' + i)) + "x";
    for (const auto& [rows, newPage] : {std::pair{6, false}, std::pair{7, true}}) {
        FakePrinter page;
        FixedMetrics(page, 100, 100);
        page.pageHeight = 6000;
        vars.brailleLinesPerPage = 23;
        vars.brailleLineLength = 35;
        SetWords(vars, words);
        SetFilledGrid(vars, rows, 10);
        PrintJob job(vars, page, output::kBrailleKind);
        job.Start(1);
        EXPECT_EQ(vars.brailleLineOffset, 37);
        ASSERT_TRUE(job.PrintPuzzlePages());
        ASSERT_GE(page.lines().size(), 10u);
        EXPECT_EQ(page.lines()[9].text.simplified(), words[12] + " " + words[13]);
        EXPECT_EQ(page.newPages, newPage ? 1 : 0) << rows;
    }
}

TEST_F(PrintCommandTest, BraillePagesHoldTheirLinesAndTheSolutionRunsOn) {
    // Braille mode: no size list, 8-point body and 12-point headings, a new page after every 23
    // lines (headings and word rows alike, whatever their height), and the solution lines printed
    // without the braille count.
    for (const bool scaled : {false, true}) {
        FakePrinter paper;
        if (!scaled)
            FixedMetrics(paper, 100, 100);
        // 60 printer lines, or 47.9 (nearest 48) at the printer's own size.
        paper.pageHeight = scaled ? 8000 : 6000;
        fake.printDialog.makePrinter = [&] { return paper.handle(); };
        fake.dialogs.messages.clear();
        QStringList words;
        for (int i = 0; i < 40; ++i)
            words << QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
        SetWords(vars, words);
        SetFilledGrid(vars, 30, 35);
        braille();

        EXPECT_EQ(vars.brailleLinesPerPage, 23);
        EXPECT_EQ(vars.brailleLineLength, 35);
        EXPECT_EQ(vars.brailleLineOffset, scaled ? 25 : 37);
        EXPECT_EQ(sizeLists, 0);
        EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kSolutionQuestion});
        EXPECT_EQ(paper.fontSizes.front(), 12);
        EXPECT_EQ(paper.fontSizes[1], 8);
        // Page 1: the word list (3 + 8 rows), then the grid needs a page of its own; page 2 is
        // "Puzzle", two empty lines and 20 rows; page 3 the last 10 rows; page 4 the solution.
        EXPECT_EQ(paper.pageTexts(1).size(), 11);
        EXPECT_EQ(paper.pageTexts(2).size(), 23);
        EXPECT_EQ(paper.pageTexts(3).size(), 10);
        EXPECT_EQ(paper.pageTexts(4).size(), 43);
        EXPECT_EQ(paper.pageTexts(4)[3], "w00 is at row -1, col -1");
        EXPECT_EQ(paper.page, 4);
        EXPECT_EQ(paper.autoPages, 0);
        EXPECT_TRUE(paper.ended);
    }
}

TEST_F(PrintCommandTest, APageBreakOnAnEmptyPageStartsNoNewPage) {
    // The word list fills its braille page exactly, and so does the grid: the grid and the
    // solution each start on the page that has just begun, and no blank sheet is embossed.
    FixedMetrics(printer, 100, 100);
    printer.pageHeight = 6000; // 60 printer lines, 23 braille lines
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("animal%1").arg(i, 2, 10, QLatin1Char('0'));
    SetWords(vars, words); // two columns of 8-letter words: 3 lines and 20 rows
    SetFilledGrid(vars, 20, 10);
    braille();

    ASSERT_EQ(printer.page, 3);
    EXPECT_EQ(printer.pageTexts(1).size(), 23);
    EXPECT_EQ(printer.pageTexts(2).size(), 23);
    EXPECT_EQ(printer.pageTexts(2)[0].trimmed(), "Puzzle");
    EXPECT_EQ(printer.pageTexts(3)[0].trimmed(), "Puzzle Solution");
    EXPECT_TRUE(printer.ended);
}

TEST_F(PrintCommandTest, BraillePagesLongerThanThePaperBreakWhereThePaperEnds) {
    // 23 braille lines on paper of 20: the printer's own page ends restart the count.
    FixedMetrics(printer, 100, 100);
    printer.pageHeight = 2000;
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 30, 35);
    fake.dialogs.answers = {modAPI::Answer::No};
    braille();
    EXPECT_EQ(vars.brailleLineOffset, -3);
    EXPECT_EQ(printer.newPages, 1); // the grid's own page
    EXPECT_GT(printer.autoPages, 0);
    for (int page = 1; page <= printer.page; ++page)
        EXPECT_LE(printer.pageTexts(page).size(), 20) << page;
    EXPECT_EQ(printer.lineTexts().size(), 4u + 3u + 30u);
}

TEST_F(PrintCommandTest, BrailleAnswersAreRoundedAndFallBackBelowOne) {
    // Whole numbers rounded half to even; below 1, out of range or no number gives 23 and 35.
    struct Case {
        QString lines;
        QString length;
        int expectedLines;
        int expectedLength;
    };
    const Case cases[] = {{"23", "35", 23, 35},  {"12.5", "13.5", 12, 14},   {"0", "0", 23, 35},
                          {" ", "x", 23, 35},    {"abc", "-4", 23, 35},      {"40", "99999", 40, 35},
                          {"0.6", "0.5", 1, 35}, {" 30 lines", "28", 30, 28}};
    fake.printDialog.makePrinter = nullptr;
    vars.puzzleCols = 1;
    for (const Case& c : cases) {
        fake.dialogs.typed = {c.lines, c.length};
        braille();
        EXPECT_EQ(vars.brailleLinesPerPage, c.expectedLines) << c.lines.toStdString();
        EXPECT_EQ(vars.brailleLineLength, c.expectedLength) << c.length.toStdString();
    }
    ASSERT_GE(fake.dialogs.inputs.size(), 2u);
    EXPECT_EQ(fake.dialogs.inputs[0].prompt,
              "How many lines on your braille page? If you are unsure, try the default by pressing enter");
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Lines Per Page");
    EXPECT_EQ(fake.dialogs.inputs[0].defaultText, "23");
    EXPECT_EQ(fake.dialogs.inputs[1].prompt,
              "What is your braille line length? If you are unsure, try the default by pressing enter");
    EXPECT_EQ(fake.dialogs.inputs[1].title, "Line Length");
    EXPECT_EQ(fake.dialogs.inputs[1].defaultText, "35");
}

TEST_F(PrintCommandTest, CancelInEitherBrailleBoxEndsTheCommandSilently) {
    // Escape (the empty answer) in the lines box asks nothing more; in the length box it shows no
    // print dialog; nothing is said either way.
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 5, 5);
    fake.dialogs.typed = {""};
    braille();
    EXPECT_EQ(fake.dialogs.inputs.size(), 1u);
    fake.dialogs.typed = {"20", ""};
    braille();
    EXPECT_EQ(fake.dialogs.inputs.size(), 3u);
    EXPECT_EQ(fake.printDialog.shown, 0);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_FALSE(printer.ended);
}

TEST_F(PrintCommandTest, BrailleWidthTestComesBeforeAnyDialog) {
    // 35 columns fit 35 cells; 36 are refused before the print dialog, and the answers stay.
    SetWords(vars, {"cat"});
    SetFilledGrid(vars, 5, 35);
    braille();
    EXPECT_EQ(fake.printDialog.shown, 1);
    EXPECT_TRUE(printer.ended);

    SetFilledGrid(vars, 5, 36);
    fake.dialogs.messages.clear();
    fake.dialogs.typed = {"20", "35"};
    braille();
    EXPECT_EQ(fake.printDialog.shown, 1);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooWide});
    EXPECT_EQ(fake.dialogs.messages[0].title, "Lexomir");
    EXPECT_EQ(vars.brailleLinesPerPage, 20);
}

} // namespace
