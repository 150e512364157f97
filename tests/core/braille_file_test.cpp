#include "output/BrailleFile.h"
#include "output/PuzzleOutput.h"

#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/PuzzleFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using output::BraillePages;

const QString kTooWide =
    "The puzzle is too wide for your braille page. Please create a smaller puzzle and try again.";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A .brf file's pages, each split into its lines (the line ends taken off).
std::vector<QList<QByteArray>> PagesOf(const QByteArray& brf) {
    std::vector<QList<QByteArray>> pages;
    for (const QByteArray& page : brf.split('\f')) {
        QList<QByteArray> lines = page.split('\n');
        EXPECT_TRUE(lines.back().isEmpty()) << "a page does not end with a line end";
        lines.pop_back();
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
            line.chop(1);
        }
        pages.push_back(lines);
    }
    return pages;
}

// What a braille queue of the printing system was sent; it outlives the job's queue.
struct QueueRecord {
    std::vector<QByteArray> sent;
    int copies = 0;
    bool accept = true;
};

struct FakeQueue : modAPI::BrailleQueue {
    explicit FakeQueue(QueueRecord& record)
        : record(record) {}
    bool Send(const QByteArray& brf, int copies) override {
        record.sent.push_back(brf);
        record.copies = copies;
        return record.accept;
    }
    QueueRecord& record;
};

class BrailleFileTest : public ::testing::Test {
protected:
    BrailleFileTest() {
        hooks.processEvents = [] {};
        // Cat across from row 1, column 1 (a capital in the list and the grid), dog across from
        // row 2, owl down from row 3, column 5.
        SetWords(vars, {"Cat", "dog", "owl"});
        SetGrid(vars, {"Catqz", "dogqz", "qqqqo", "qqqqw", "qqqql"});
        vars.allowHorizontal = vars.allowVertical = true;
    }

    modVars vars;
    FakePlatform fake;
    output::BoardHooks hooks;
    QTemporaryDir folder;
};

TEST_F(BrailleFileTest, SmallPuzzleGivesTheHandWorkedFile) {
    // 16 lines of 26 cells. Page 1: "Word List" centred: its 9 letters would start 8 cells in,
    // its 11 cells (",WORD ,LIST", two capital signs) keep that centre and start 7 in; two empty
    // lines; the three words in columns 9 cells apart (",CAT" with its capital sign); two empty
    // lines since 5 rows fit in the 12 lines left less 7; ",PUZZLE" 10 cells in (nearest(9.5));
    // two empty lines; the five grid rows one letter a cell with no capital sign; two empty lines
    // to fill the page. A form feed. Page 2: ",PUZZLE ,SOLUTION" 5 cells in (6 less 1), two empty
    // lines, the three solution lines with number signs and the comma after a number as "1", ten
    // empty lines; no form feed after it.
    const QByteArray expected = ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf"));
    ASSERT_FALSE(expected.isEmpty());

    fake.dialogs.typed = {"16", "26"};
    fake.saveDialog.chosen = QDir(folder.path()).filePath("puzzle");
    output::SaveBrailleFile(vars, fake.platform, hooks);

    EXPECT_EQ(fake.saveDialog.filters, QStringList{"Braille Files (*.brf)|*.brf"});
    EXPECT_EQ(fake.dialogs.messageTexts(),
              QStringList{"Do you want to print a solution page as well? The solution page specifies where "
                          "in the puzzle the words can be found."});
    ASSERT_EQ(fake.dialogs.inputs.size(), 2u);
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Lines Per Page");
    EXPECT_EQ(fake.dialogs.inputs[1].title, "Line Length");
    // The name typed without an extension gets ".brf".
    EXPECT_EQ(ReadAll(QDir(folder.path()).filePath("puzzle.brf")), expected);
}

TEST_F(BrailleFileTest, DecliningTheSolutionEndsAfterTheGrid) {
    // No solution: one page, the same as the first page of the full file.
    fake.dialogs.typed = {"16", "26"};
    fake.dialogs.answers = {modAPI::Answer::No};
    fake.saveDialog.chosen = QDir(folder.path()).filePath("puzzle.brf");
    output::SaveBrailleFile(vars, fake.platform, hooks);

    const QByteArray expected = ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf"));
    EXPECT_EQ(ReadAll(*fake.saveDialog.chosen), expected.left(expected.indexOf('\f')));
}

TEST_F(BrailleFileTest, LongListSpansFullPagesOfShortLines) {
    // 40 words over a 23-line page of 35 cells: every page holds exactly 23 lines, no line is
    // longer than the line, no page is blank, form feeds only between pages, every grid row whole.
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QString("word%1").arg(QChar('a' + i % 26)).repeated(1 + i % 3).left(15);
    SetWords(vars, words);
    FillGrid(vars, 20, 20, 'q');
    for (int i = 0; i < 20; ++i)
        Lay(vars, words[i].left(15).leftJustified(20, 'z').left(20), i + 1, 1, 0, 1);

    fake.saveDialog.chosen = QDir(folder.path()).filePath("long.brf");
    output::SaveBrailleFile(vars, fake.platform, hooks);
    const QByteArray brf = ReadAll(*fake.saveDialog.chosen);
    ASSERT_FALSE(brf.isEmpty());
    EXPECT_FALSE(brf.endsWith('\f'));

    const auto pages = PagesOf(brf);
    ASSERT_GE(pages.size(), 4u); // list, grid, solution over at least two
    QList<QByteArray> all;
    for (const auto& page : pages) {
        EXPECT_EQ(page.size(), 23);
        bool blank = true;
        for (const QByteArray& line : page) {
            EXPECT_LE(line.size(), 35) << line.toStdString();
            EXPECT_FALSE(line.endsWith(' ')) << line.toStdString();
            blank = blank && line.isEmpty();
        }
        EXPECT_FALSE(blank);
        all += page;
    }
    // The grid's 20 rows follow one another on one page, one cell a letter.
    const auto gridRow = [this](int r) {
        QByteArray row;
        for (int c = 1; c <= 20; ++c)
            row += vars.grid[r][c].toUpper().toLatin1();
        return row;
    };
    const qsizetype start = all.indexOf(gridRow(1));
    ASSERT_GE(start, 0) << "first grid row not found";
    EXPECT_LE(start % 23 + 20, 23) << "the grid is split over two pages";
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(all.value(start + r - 1), gridRow(r)) << "row " << r;
    // Every word's solution line is there, in order.
    QByteArray text = all.join(' ');
    qsizetype at = 0;
    for (const QString& word : words) {
        at = text.indexOf(output::BrailleText(word + " is at row"), at);
        EXPECT_GE(at, 0) << word.toStdString();
    }
}

TEST_F(BrailleFileTest, TooWideForTheLineIsToldBeforeAnyDialog) {
    // 36 columns on a 35-cell line: the braille command's message, no question, no save dialog.
    FillGrid(vars, 5, 36);
    fake.saveDialog.chosen = QDir(folder.path()).filePath("wide.brf");
    output::SaveBrailleFile(vars, fake.platform, hooks);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooWide});
    EXPECT_TRUE(fake.saveDialog.filters.isEmpty());
    EXPECT_FALSE(QFile::exists(*fake.saveDialog.chosen));

    // Exactly as wide as the line passes.
    FillGrid(vars, 5, 35);
    fake.dialogs.messages.clear();
    output::SaveBrailleFile(vars, fake.platform, hooks);
    EXPECT_TRUE(QFile::exists(*fake.saveDialog.chosen));
}

TEST_F(BrailleFileTest, FailedSaveIsToldAndLeavesNothingBehind) {
    // A name that cannot be written (an existing folder, a folder under a file): the failure is
    // told, the folder stays as it was and no temporary file is left.
    QDir dir(folder.path());
    dir.mkdir("taken.brf");
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& name : {dir.filePath("taken.brf"), dir.filePath("plain.txt/puzzle.brf")}) {
        fake.dialogs.messages.clear();
        fake.saveDialog.chosen = name;
        output::SaveBrailleFile(vars, fake.platform, hooks);
        ASSERT_EQ(fake.dialogs.messages.size(), 2u) << name.toStdString();
        EXPECT_EQ(fake.dialogs.lastMessage(),
                  QString("Error. The puzzle could not be saved to %1. Please choose a different file name "
                          "or folder and try again.")
                      .arg(name));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.brf")).isDir());
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"plain.txt", "taken.brf"}));
}

TEST_F(BrailleFileTest, SavingAgainReplacesTheOldFileWhole) {
    // A longer old file is replaced by exactly the new bytes.
    const QString path = QDir(folder.path()).filePath("again.brf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();
    fake.saveDialog.chosen = path;
    output::SaveBrailleFile(vars, fake.platform, hooks);
    EXPECT_EQ(ReadAll(path), output::BrailleFileBytes(vars, true, {}));
}

TEST(BrailleCells, TextAndGridLetters) {
    // Text in UEB grade 1 (capital and number signs); a grid letter is always one cell; a
    // character the table lacks is one full cell in both.
    struct Case {
        QString text;
        QByteArray cells;
    } const texts[] = {{"tiger", "TIGER"},
                       {"Tiger", ",TIGER"},
                       {"TIGER", ",,TIGER"},
                       {"x1", "X#A"},
                       {"row 3, col 12", "ROW #C1 COL #AB"},
                       {"ca\u0436t", "CA=T"},
                       {"-1", "-#A"},
                       {"", ""}};
    for (const Case& c : texts)
        EXPECT_EQ(output::BrailleText(c.text), c.cells) << c.text.toStdString();

    struct Cell {
        QString letter;
        char cell;
    } const cells[] = {{"a", 'A'},      {"A", 'A'},      {"z", 'Z'}, {"5", 'E'},
                       {"\u00e9", 'E'}, {"\u0436", '='}, {" ", ' '}};
    for (const Cell& c : cells)
        EXPECT_EQ(output::BrailleCell(c.letter), c.cell) << c.letter.toStdString();
}

TEST(BraillePagesLayout, LongLinesWrapAndFullPagesGoOn) {
    // A text longer than the line breaks at its last space that fits (or at the line's end when it
    // has none); a full page goes on on the next; a break on an empty page starts none; a page of
    // empty lines only is left out.
    BraillePages pages(3, 10);
    pages.NewPage(); // nothing on the page yet
    pages.Print("tiger zebra emu", false);
    pages.Print("abcdefghijklmn", false);
    pages.NewPage();
    pages.NewPage();
    pages.Print(QString(), false);
    pages.NewPage();
    pages.SetCurrentX(7);
    pages.Print("owl", false);
    pages.EndDoc();

    const std::vector<std::vector<QByteArray>> expected = {
        {"TIGER", "ZEBRA EMU", "ABCDEFGHIJ"}, {"KLMN"}, {"       OWL"}};
    EXPECT_EQ(pages.pages(), expected);
    EXPECT_EQ(pages.Brf(), QByteArray("TIGER\r\nZEBRA EMU\r\nABCDEFGHIJ\r\n\fKLMN\r\n\r\n\r\n\f       OWL\r\n"
                                      "\r\n\r\n"));
}

TEST(BraillePagesLayout, TextNeverOverwritesText) {
    // A word longer than its column pushes the next one a space past it rather than over it.
    BraillePages pages(5, 20);
    pages.SetCurrentX(0);
    pages.Print("Hippopotamus", true);
    pages.SetCurrentX(10);
    pages.Print("emu", true);
    pages.Print(QString(), false);
    pages.EndDoc();
    EXPECT_EQ(pages.pages().at(0).at(0), QByteArray(",HIPPOPOTAMUS EMU"));
}

TEST_F(BrailleFileTest, BrailleQueueGetsTheFileInsteadOfGraphics) {
    // The braille command on a braille queue: the same bytes as the saved file, the copies asked
    // for, and nothing drawn on the printer; a queue that refuses the job is told.
    FakePrinter printer;
    QueueRecord queue;
    fake.printDialog.copies = 2;
    fake.printDialog.makePrinter = [&printer] { return printer.handle(); };
    fake.printDialog.makeBrailleQueue = [&queue] { return std::make_unique<FakeQueue>(queue); };
    fake.dialogs.typed = {"16", "26"};
    output::BraillePuzzle(vars, fake.platform, hooks);

    ASSERT_EQ(queue.sent.size(), 1u);
    EXPECT_EQ(queue.sent[0], ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf")));
    EXPECT_EQ(queue.copies, 2);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_FALSE(printer.ended);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u); // the solution question

    queue.accept = false;
    output::BraillePuzzle(vars, fake.platform, hooks);
    EXPECT_EQ(fake.dialogs.lastMessage(),
              "Error. The puzzle could not be printed. Please check the printer and try again.");
}

} // namespace
