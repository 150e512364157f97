// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleFile.h"
#include "output/BrailleLines.h"
#include "output/PuzzleOutput.h"

#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/PuzzleFixture.h"
#include "text/WordCharacters.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "support/ScriptLists.h"

#include <gtest/gtest.h>

#include <liblouis.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace {

using output::BrailleCode;

// A line of 35 cells and letters of one cell each.
const QString kTooWide =
    "The puzzle is too wide for your braille page: a line of 35 cells holds at most 35 columns "
    "of these letters. Please create a puzzle of 35 columns or fewer and try again.";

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

// The text a braille reader's liblouis reads from these braille ASCII cells.
QString BackTranslate(const QByteArray& cells, const BrailleCode& code) {
    static const QByteArray kAscii(" A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=");
    std::vector<widechar> in;
    for (const char c : cells)
        in.push_back(static_cast<widechar>(0x8000 | kAscii.indexOf(c)));
    std::vector<widechar> out(in.size() * 4 + 16);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(out.size());
    if (!lou_backTranslateString(code.table, in.data(), &inLength, out.data(), &outLength, nullptr, nullptr,
                                 dotsIO))
        return QStringLiteral("(no back-translation)");
    QString text;
    for (int i = 0; i < outLength; ++i) {
        const char32_t c = out[i];
        text += QString::fromUcs4(&c, 1);
    }
    return text;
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
    // 16 lines of 26 cells, each page numbered at the end of its 16th line. Page 1: the
    // transcriber's note in its indicators, one paragraph in 7-5 margins (cell 7, runovers in cell
    // 5: English braille; capitals unmarked; a blank cell between grid letters; row numbers); an
    // empty line; "Word List" centred (11 cells, 7.5 cells in, halves to even: 8); the words in 3
    // columns of nearest(26 / 3) = 9 cells, spelled as the grid spells them: "CAT" without its
    // capital sign. The grid's heading, empty line and 5 rows do not fit in the 3 lines left above
    // the page-number line: page 2 holds ",PUZZLE" 10 cells in (9.5) and the rows "#A C A T Q Z"
    // and on, each with its row number. Page 3: ",PUZZLE ,SOLUTION" 4 cells in (4.5), the three
    // entries with number signs, the comma after a number as "1", and the way each word runs.
    const QByteArray expected = ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf"));
    ASSERT_FALSE(expected.isEmpty());

    fake.dialogs.typed = {"16", "26"};
    fake.saveDialog.chosen = QDir(folder.path()).filePath("puzzle");
    EXPECT_EQ(output::SaveBrailleFile(vars, fake.platform, hooks),
              "Braille file saved: " + QDir::toNativeSeparators(QDir(folder.path()).filePath("puzzle.brf")));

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
    // No solution: the file ends with the grid's page, the same as the full file's first two.
    fake.dialogs.typed = {"16", "26"};
    fake.dialogs.answers = {modAPI::Answer::No};
    fake.saveDialog.chosen = QDir(folder.path()).filePath("puzzle.brf");
    output::SaveBrailleFile(vars, fake.platform, hooks);

    const QByteArray expected = ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf"));
    EXPECT_EQ(ReadAll(*fake.saveDialog.chosen), expected.left(expected.lastIndexOf('\f')));
}

TEST_F(BrailleFileTest, TooWideForTheLineIsToldBeforeAnyDialog) {
    // 36 columns on a 35-cell line: the braille command's message, no question, no save dialog.
    SetFilledGrid(vars, 5, 36);
    fake.saveDialog.chosen = QDir(folder.path()).filePath("wide.brf");
    output::SaveBrailleFile(vars, fake.platform, hooks);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{kTooWide});
    EXPECT_TRUE(fake.saveDialog.filters.isEmpty());
    EXPECT_FALSE(QFile::exists(*fake.saveDialog.chosen));

    // Exactly as wide as the line passes.
    SetFilledGrid(vars, 5, 35);
    fake.dialogs.messages.clear();
    output::SaveBrailleFile(vars, fake.platform, hooks);
    EXPECT_TRUE(QFile::exists(*fake.saveDialog.chosen));
}

TEST_F(BrailleFileTest, FailedSaveIsToldAndLeavesNothingBehind) {
    // A name that cannot be written (an existing folder, a pipe, a folder under a file): the
    // failure is told, saying what a name that is no file is; the folder and the pipe stay as they
    // were and no temporary file is left.
    QDir dir(folder.path());
    dir.mkdir("taken.brf");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.brf")).constData(), 0644), 0);
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        QString name;
        QString why;
    } cases[] = {
        {dir.filePath("taken.brf"), ": it is a folder, not a file, and it was left as it is"},
        {dir.filePath("pipe.brf"), ": it is a pipe, not a file, and it was left as it is"},
        {dir.filePath("plain.txt/puzzle.brf"), ""},
    };
    for (const auto& c : cases) {
        fake.dialogs.messages.clear();
        fake.saveDialog.chosen = c.name;
        EXPECT_EQ(output::SaveBrailleFile(vars, fake.platform, hooks), QString()); // no news of success
        ASSERT_EQ(fake.dialogs.messages.size(), 2u) << c.name.toStdString();
        EXPECT_EQ(fake.dialogs.lastMessage(),
                  QString("Error. The puzzle could not be saved to %1%2. Please choose a different file name "
                          "or folder and try again.")
                      .arg(c.name, c.why));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.brf")).isDir());
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"pipe.brf", "plain.txt", "taken.brf"}));
}

TEST_F(BrailleFileTest, ABrailleBoxSaysTheDefaultItTookAndCancelEndsTheCommand) {
    // An answer that is no number from 1 up takes the default, and the player is told which; a
    // number is taken as it is, silently; Cancel in either box ends the command before any file.
    const QString solution = QStringLiteral("Do you want to print a solution page as well? The solution "
                                            "page specifies where in the puzzle the words can be found.");
    const struct {
        std::vector<QString> typed; // "" is Cancel
        int lines;
        int length;
        QStringList messages;
        bool saved;
    } cases[] = {
        {{"16.5", "26"}, 16, 26, {solution}, true},
        {{"abc", "26"},
         23,
         26,
         {"Lines per page: 23 lines, the default. \"abc\" is not a number of lines.", solution},
         true},
        {{"16", " 0 "},
         16,
         35,
         {"Line length: 35 cells, the default. \"0\" is not a number of cells.", solution},
         true},
        {{""}, 0, 0, {}, false},
        {{"16", ""}, 16, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front().toStdString());
        vars.brailleLinesPerPage = 0;
        vars.brailleLineLength = 0;
        fake.dialogs.messages.clear();
        fake.dialogs.typed.assign(c.typed.begin(), c.typed.end());
        fake.saveDialog.filters.clear();
        fake.saveDialog.chosen = QDir(folder.path()).filePath("boxes.brf");
        const QString news = output::SaveBrailleFile(vars, fake.platform, hooks);
        EXPECT_EQ(vars.brailleLinesPerPage, c.lines);
        EXPECT_EQ(vars.brailleLineLength, c.length);
        EXPECT_EQ(fake.dialogs.messageTexts(), c.messages);
        EXPECT_EQ(fake.saveDialog.filters.size(), c.saved ? 1 : 0);
        EXPECT_EQ(news.isEmpty(), !c.saved);
    }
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

// A puzzle of the given words, each laid across from column 1 of its own row, the rest filler.
void MakePuzzle(modVars& vars, const QStringList& words, int rows, int cols, const QString& filler) {
    SetWords(vars, words);
    SetFilledGrid(vars, rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            vars.grid[r][c] = filler;
    for (int i = 0; i < words.size() && i < rows; ++i) {
        const QStringList letters = Characters(words[i]);
        for (int k = 0; k < letters.size() && k < cols; ++k)
            vars.grid[i + 1][k + 1] = letters[k];
    }
    vars.allowHorizontal = true;
}

// What the reader meets in one file: the pages, each line without its line end.
struct Reading {
    std::vector<QList<QByteArray>> pages;
    QList<QByteArray> lines; // every page's lines in order, page numbers taken off

    explicit Reading(const QByteArray& brf)
        : pages(PagesOf(brf)) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            QList<QByteArray> page = pages[p];
            QByteArray& last = page.back();
            if (last.endsWith(PageNumber(int(p) + 1)))
                last.chop(PageNumber(int(p) + 1).size());
            while (last.endsWith(' '))
                last.chop(1);
            lines += page;
        }
    }
    // The lines after the first line that is the heading, up to the next empty line.
    QList<QByteArray> section(const QByteArray& heading) const {
        QList<QByteArray> found;
        qsizetype at = 0;
        while (at < lines.size() && lines[at].trimmed() != heading.trimmed())
            ++at;
        for (at += 2; at < lines.size() && !lines[at].isEmpty(); ++at)
            found << lines[at];
        return found;
    }
    // The transcriber's note at the start, its lines joined.
    QByteArray note() const {
        QByteArray text;
        for (const QByteArray& line : lines) {
            if (!line.isEmpty())
                text += line.trimmed() + ' ';
            if (line.endsWith("@.>"))
                break;
        }
        return text.trimmed();
    }
    static QByteArray PageNumber(int page) {
        QByteArray cells("#");
        for (const char digit : QByteArray::number(page))
            cells += digit == '0' ? 'J' : char('A' + digit - '1');
        return cells;
    }
};

// Braille has one sigma and one apostrophe: back-translated, a final sigma standing alone reads as
// the other, a typographic apostrophe standing alone as the typewriter one.
QString Folded(QString text) {
    return text.replace(QChar(0x03C2), QChar(0x03C3)).replace(QChar(0x2019), QLatin1Char('\''));
}

// A grid row as the reader gets it back: the row number left out, the blank cells taken away.
QString RowBack(QByteArray line, const BrailleCode& code) {
    if (line.startsWith('#'))
        line = line.mid(line.indexOf(' ') + 1);
    return Folded(BackTranslate(line, code).remove(' '));
}

// Lines of entries that run over in cell 3, each entry joined into one line.
QList<QByteArray> Entries(const QList<QByteArray>& lines) {
    QList<QByteArray> entries;
    for (const QByteArray& line : lines) {
        if (line.startsWith("  ") && !entries.isEmpty())
            entries.back() += ' ' + line.trimmed();
        else
            entries << line;
    }
    return entries;
}

TEST(BrailleFileScripts, WordsAndGridRowsComeBackInTheirOwnCode) {
    // Each list is written in the code of its script, letter by letter as the grid writes it, and
    // the reader gets back, by liblouis's own back-translation, every word of the list and every
    // grid row letter for letter (lower case: neither marks capitals); each solution entry is the
    // word as listed, where it starts and which way it runs.
    struct Case {
        const char* name;
        QStringList words;
        QString filler;
        const char* table;
    } const cases[] = {
        {"English", {"Cat", "catch22", "it\u2019s", "zebra"}, "q", "en-ueb-g1.ctb"},
        {"accented Latin",
         {"caf\u00e9", "na\u00efve", "\u00c9t\u00e9", "gar\u00e7on"},
         "q",
         "fr-bfu-comp6.utb"},
        {"Greek",
         {"\u03b3\u03ac\u03c4\u03b1", "\u03c3\u03ba\u03cd\u03bb\u03bf\u03c2",
          "\u0391\u03b8\u03ae\u03bd\u03b1", "\u03b1\u03bb\u03b5\u03c0\u03bf\u03cd"},
         "\u03be",
         "el.ctb"},
        {"Cyrillic",
         {"\u043b\u0438\u0441\u0430", "\u0432\u043e\u043b\u043a", "\u0451\u0436", "\u0449\u0443\u043a\u0430"},
         "\u0436",
         "ru-litbrl.ctb"},
        // Hangul in Korean braille, several cells a syllable.
        {"Korean", {"곰", "토끼", "사자", "다람쥐"}, "강", "ko-g1.ctb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modVars vars;
        MakePuzzle(vars, c.words, 6, 8, c.filler);
        vars.brailleLinesPerPage = 23;
        vars.brailleLineLength = 35;
        const BrailleCode code = output::CodeFor(c.words);
        EXPECT_STREQ(code.table, c.table);

        const Reading reading(output::BrailleFileBytes(vars, true, {}));
        QStringList listed;
        QList<QByteArray> listedCells;
        for (const QByteArray& line : reading.section(",WORD ,LIST"))
            for (const QByteArray& entry : line.split(' '))
                if (!entry.isEmpty()) {
                    listed << Folded(BackTranslate(entry, code));
                    listedCells << entry;
                }
        QStringList expectedWords;
        for (const QString& word : c.words)
            expectedWords << Folded(word.toLower());
        EXPECT_EQ(listed, expectedWords);

        const QList<QByteArray> rows = reading.section(",PUZZLE");
        ASSERT_EQ(rows.size(), 6);
        for (int r = 1; r <= 6; ++r) {
            QString expected;
            for (int col = 1; col <= 8; ++col)
                expected += vars.grid[r][col].toLower();
            EXPECT_EQ(RowBack(rows[r - 1], code), Folded(expected)) << rows[r - 1].toStdString();
        }

        const QList<QByteArray> solution = Entries(reading.section(",PUZZLE ,SOLUTION"));
        ASSERT_EQ(solution.size(), c.words.size());
        ASSERT_EQ(listedCells.size(), c.words.size());
        for (qsizetype i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(solution[i], listedCells[i] + " " +
                                       output::BrailleText(QString("is at row %1, col 1, right").arg(i + 1)));
    }
}

TEST(BrailleFileScripts, CodeAndStandInFollowTheLetters) {
    // The code is the one of the script most letters are in; a letter no table of it holds is the
    // full cell, and the note says what the full cell means only when one is there.
    struct Case {
        QString text;
        const char* table;
        QByteArray cells;
    } const cases[] = {
        {"Tiger", "en-ueb-g1.ctb", ",TIGER"},
        {"row 3, col 12", "en-ueb-g1.ctb", "ROW #C1 COL #AB"},
        {"ca\u0436t", "en-ueb-g1.ctb", "CA=T"},
        {"\u0449\u0443\u043a\u0430", "ru-litbrl.ctb", "XUKA"},
        {"\u03c8\u03ac\u03c1\u03b9", "el.ctb", "&\"ARI"},
        {"\u03b3\u03ac\u03c4\u03b1\u4e00", "el.ctb", "G\"ATA="},
    };
    for (const Case& c : cases) {
        const BrailleCode code = output::CodeFor({c.text});
        EXPECT_STREQ(code.table, c.table) << c.text.toStdString();
        EXPECT_EQ(output::Translate(c.text, code).cells, c.cells) << c.text.toStdString();
        EXPECT_EQ(output::Translate(c.text, code).standIn, c.cells.contains('=')) << c.text.toStdString();
    }

    const auto note = [](const QStringList& words) {
        modVars vars;
        MakePuzzle(vars, words, 5, 8, "q");
        vars.brailleLinesPerPage = 25;
        vars.brailleLineLength = 40;
        return Reading(output::BrailleFileBytes(vars, false, {})).note();
    };
    const QByteArray standIn = output::BrailleText("A full cell is a letter with no braille sign.");
    const QByteArray digits = output::BrailleText("Digits keep their number sign.");
    const QByteArray plain = note({"tiger", "emu"});
    EXPECT_TRUE(plain.startsWith("@.<" + output::BrailleText("Code: uncontracted UEB.")));
    EXPECT_TRUE(plain.endsWith("@.>"));
    EXPECT_FALSE(plain.contains(standIn));
    EXPECT_FALSE(plain.contains(digits));
    const QByteArray odd = note({QStringLiteral(u"ca\U0001F431t"), "r2d2"});
    EXPECT_TRUE(odd.contains(standIn));
    EXPECT_TRUE(odd.contains(digits));
}

TEST(BrailleFileLayout, GridSpacedWhenTheLineHoldsIt) {
    // 20 columns: a blank cell between letters needs 39 cells, so on 40-cell lines the rows are
    // spaced (and leave no room for a row number); on 35 they stand side by side after their row
    // numbers. 19 columns spaced need 37 cells, and a row number of one digit ("#I" and a blank)
    // just fits beside them on 40. Each is said in the note.
    const QString spaced = "Grid letters are spaced.";
    const QString sideBySide = "Grid letters stand side by side.";
    const QString numbered = "Each grid row starts with its number.";
    const QString notNumbered = "Grid rows are not numbered.";
    struct Case {
        int rows;
        int cols;
        int cells;
        int rowCells;
        bool numbered;
        QStringList said;
        QByteArray firstRow;
    } const cases[] = {
        {20, 20, 40, 39, false, {spaced, notNumbered}, "T I G E R Q Q Q Q Q Q Q Q Q Q Q Q Q Q Q"},
        {20, 20, 35, 24, true, {sideBySide, numbered}, "#A  TIGERQQQQQQQQQQQQQQQ"},
        {9, 19, 40, 40, true, {spaced, numbered}, "#A T I G E R Q Q Q Q Q Q Q Q Q Q Q Q Q Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols) + " on " +
                     std::to_string(c.cells) + " cells");
        modVars vars;
        MakePuzzle(vars, {"tiger", "zebra"}, c.rows, c.cols, "q");
        vars.brailleLinesPerPage = 25;
        vars.brailleLineLength = c.cells;
        const Reading reading(output::BrailleFileBytes(vars, false, {}));
        const QList<QByteArray> rows = reading.section(",PUZZLE");
        ASSERT_EQ(rows.size(), c.rows);
        for (int r = 1; r <= c.rows; ++r) {
            EXPECT_EQ(rows[r - 1].size(), c.rowCells) << rows[r - 1].toStdString();
            EXPECT_EQ(rows[r - 1].startsWith(Reading::PageNumber(r) + ' '), c.numbered)
                << rows[r - 1].toStdString();
        }
        EXPECT_EQ(rows[0], c.firstRow);
        for (const QString& said : c.said)
            EXPECT_TRUE(reading.note().contains(output::BrailleText(said))) << reading.note().toStdString();
    }
}

TEST(BrailleFileLayout, WidthTestRefusesOnlyWhatCannotFitSideBySide) {
    // Plain letters need one cell each; a letter that no installed Latin table writes in one cell
    // (a with macron: three cells in UEB) widens its column, so ten columns of it need 30 cells
    // side by side.
    modVars vars;
    vars.brailleLinesPerPage = 23;
    vars.brailleLineLength = 25;
    SetFilledGrid(vars, 5, 25, 'q');
    EXPECT_TRUE(output::BrailleFileFits(vars));
    SetFilledGrid(vars, 5, 26, 'q');
    EXPECT_FALSE(output::BrailleFileFits(vars));
    SetWords(vars, {"m\u0101ori"});
    SetFilledGrid(vars, 5, 10, QChar(0x0101));
    EXPECT_FALSE(output::BrailleFileFits(vars));
    vars.brailleLineLength = 30;
    EXPECT_TRUE(output::BrailleFileFits(vars));
    EXPECT_EQ(Reading(output::BrailleFileBytes(vars, false, {})).section(",PUZZLE").value(0),
              "@-A@-A@-A@-A@-A@-A@-A@-A@-A@-A");
}

TEST(BrailleFileLayout, PagesAreNumberedFullAndKeepTheGridWhole) {
    // Page models from one of 1 line to one of 50: every page has exactly its lines, none longer
    // than the line, the page number at the right end of the last (pages of one line too); grid
    // rows never on the page-number line (where a page has a line to spare); no page ends with a
    // heading; a grid that fits a page is on one page; a taller one goes on on pages whose heading
    // names their rows; no solution entry is split over two pages.
    QStringList words;
    for (int i = 0; i < 30; ++i)
        words << QString("word%1").arg(QChar('a' + i % 26)).repeated(1 + i % 3).left(15);
    modVars vars;
    MakePuzzle(vars, words, 21, 21, "q");
    SetFilledGrid(vars, 21, 21, 'q');
    struct Case {
        int lines;
        int cells;
        bool gridFitsAPage;
    } const cases[] = {{23, 35, true}, {25, 40, true}, {50, 40, true}, {23, 21, true},
                       {8, 30, false}, {3, 30, false}, {2, 40, false}, {1, 40, false}};
    const QList<QByteArray> headings = {",WORD ,LIST", ",PUZZLE", ",PUZZLE ,SOLUTION"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " x " << c.cells);
        vars.brailleLinesPerPage = c.lines;
        vars.brailleLineLength = c.cells;
        ASSERT_TRUE(output::BrailleFileFits(vars));
        const QByteArray brf = output::BrailleFileBytes(vars, true, {});
        EXPECT_FALSE(brf.endsWith('\f'));
        const Reading reading(brf);
        // Where the grid's rows are, by page, in order; and what stands above them on each page.
        std::vector<int> pageOfRow;
        std::map<int, std::pair<int, int>> rowsOfPage;
        std::map<int, QByteArray> aboveRows;
        for (std::size_t p = 0; p < reading.pages.size(); ++p) {
            const QList<QByteArray>& page = reading.pages[p];
            ASSERT_EQ(page.size(), c.lines) << "page " << p + 1;
            EXPECT_TRUE(page.back().endsWith(Reading::PageNumber(int(p) + 1))) << page.back().toStdString();
            EXPECT_EQ(page.back().size(), c.cells);
            for (const QByteArray& line : page) {
                EXPECT_LE(line.size(), c.cells) << line.toStdString();
                EXPECT_FALSE(line.endsWith(' ')) << line.toStdString();
            }
            QByteArray lastText;
            for (qsizetype l = 0; l < page.size(); ++l) {
                QByteArray line = page[l];
                if (l + 1 == page.size())
                    line.chop(Reading::PageNumber(int(p) + 1).size());
                line = line.trimmed();
                if (line.count('Q') == 21) {
                    if (c.lines >= 3) {
                        EXPECT_LT(l + 1, page.size()) << "a grid row on the page-number line";
                    }
                    pageOfRow.push_back(int(p));
                    auto& range = rowsOfPage.try_emplace(int(p), int(pageOfRow.size()), 0).first->second;
                    range.second = int(pageOfRow.size());
                } else if (!rowsOfPage.count(int(p)) && !line.isEmpty()) {
                    aboveRows[int(p)] += (aboveRows[int(p)].isEmpty() ? "" : " ") + line;
                }
                if (!line.isEmpty())
                    lastText = line;
            }
            if (c.lines >= 2) {
                EXPECT_FALSE(headings.contains(lastText) || lastText.startsWith(",PUZZLE CONTINUED"))
                    << "page " << p + 1 << " ends with " << lastText.toStdString();
            }
        }
        ASSERT_EQ(pageOfRow.size(), 21u);
        if (c.gridFitsAPage) {
            EXPECT_EQ(pageOfRow.front(), pageOfRow.back()) << "the grid is split";
        } else if (c.lines >= 2) {
            EXPECT_NE(pageOfRow.front(), pageOfRow.back());
            for (const auto& [page, range] : rowsOfPage) {
                if (page == pageOfRow.front())
                    continue;
                // Pages too short for the whole heading name only the rows.
                const QString rows = QString("rows %1 to %2").arg(range.first).arg(range.second);
                EXPECT_TRUE(aboveRows[page] == output::BrailleText("Puzzle continued: " + rows) ||
                            aboveRows[page] == output::BrailleText("R" + rows.mid(1)))
                    << "page " << page + 1 << ": " << aboveRows[page].toStdString();
            }
        }
        // A solution entry's runover line (cell 3) never opens a page, where a page has more
        // than one line.
        const auto solutionPage =
            std::find_if(reading.pages.begin(), reading.pages.end(), [](const auto& page) {
                return page.front().trimmed().startsWith(",PUZZLE ,SOLUTION");
            });
        ASSERT_NE(solutionPage, reading.pages.end());
        for (auto page = solutionPage; page != reading.pages.end() && c.lines >= 2; ++page)
            EXPECT_FALSE(page->front().startsWith("  ") && !page->front().trimmed().startsWith(",PUZZLE"))
                << page->front().toStdString();
    }
}

TEST(BrailleFileLayout, LongWordsRunOverInCellThreeWithTheContinuationSign) {
    // On a 10-cell line a 15-letter word cannot stand whole: its first 9 cells end with dot 5, the
    // rest go on in cell 3; its solution entry runs over the same way, its lines on one page.
    modVars vars;
    MakePuzzle(vars, {"hippopotamuses", "emu"}, 5, 5, "q");
    vars.brailleLinesPerPage = 12;
    vars.brailleLineLength = 12;
    const Reading reading(output::BrailleFileBytes(vars, true, {}));
    EXPECT_EQ(reading.section(",WORD ,LIST"), (QList<QByteArray>{"HIPPOPOTAMU\"", "  SES", "EMU"}));
    // The heading itself is longer than the line; the word is too long for the grid: row -1.
    EXPECT_EQ(reading.section("  ,SOLUTION"),
              (QList<QByteArray>{"HIPPOPOTAMU\"", "  SES IS AT", "  ROW -#A1", "  COL -#A", "EMU IS AT",
                                 "  ROW #B1", "  COL #A1", "  RIGHT"}));
    EXPECT_TRUE(reading.note().contains("DOT #E")) << reading.note().toStdString();
}

TEST(BrailleFileScripts, ListWordsAreSpelledCellForCellAsTheGrid) {
    // Each word laid across from column 1 of its own row: its list entry is exactly its grid cells
    // one after the other (the row with its number and blank cells taken out starts with it), so a
    // reader looks for what they read. Greek keeps its accents and the dialytika (dots 45), letter
    // by letter and without contractions; Ukrainian letters take the Ukrainian table's one cell.
    struct Case {
        const char* name;
        QStringList words;
        QString filler;
        QList<QByteArray> cells; // hand-worked where given
    } const cases[] = {
        {"Greek",
         {"\u03b1\u03bb\u03b5\u03c0\u03bf\u03cd", "\u03c7\u03b1\u03ca\u03b4\u03b5\u03cd\u03c9",
          "\u03c0\u03c1\u03bf\u03cb\u03c0\u03cc\u03b8\u03b5\u03c3\u03b7"},
         "\u03be",
         {"ALEPO\"Y", "HA^IDE\"YJ", "PRO^YP\"O?ES>"}},
        {"Ukrainian",
         {"\u0431\u0456\u043b\u043a\u0430", "\u0457\u0436\u0430\u043a"},
         "\u0436",
         {"BYLKA", "?JAK"}},
        {"Russian", {"\u0451\u0436\u0438\u043a", "\u043b\u0438\u0441\u0430"}, "\u0436", {"*JIK", "LISA"}},
        {"accented Latin", {"stra\u00dfe", "ni\u00f1o", "caf\u00e9"}, "q", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modVars vars;
        MakePuzzle(vars, c.words, 6, 12, c.filler);
        vars.brailleLinesPerPage = 25;
        vars.brailleLineLength = 40;
        const Reading reading(output::BrailleFileBytes(vars, false, {}));
        QList<QByteArray> listed;
        for (const QByteArray& line : reading.section(",WORD ,LIST"))
            for (const QByteArray& entry : line.split(' '))
                if (!entry.isEmpty())
                    listed << entry;
        ASSERT_EQ(listed.size(), c.words.size());
        if (!c.cells.isEmpty()) {
            EXPECT_EQ(listed, c.cells);
        }
        const QList<QByteArray> rows = reading.section(",PUZZLE");
        ASSERT_EQ(rows.size(), 6);
        for (qsizetype i = 0; i < listed.size(); ++i) {
            QByteArray row = rows[i];
            if (row.startsWith('#'))
                row = row.mid(row.indexOf(' '));
            row.replace(" ", "");
            EXPECT_TRUE(row.startsWith(listed[i]))
                << listed[i].toStdString() << " in " << rows[i].toStdString();
        }
        EXPECT_FALSE(reading.lines.join('\n').contains('='));
    }
}

TEST(BrailleFileScripts, EachScriptInItsOwnTable) {
    // A Cyrillic list is written in the table whose letters it uses one cell each; a list mixing
    // scripts writes each word (and each grid letter) in its script's table, with no full cell,
    // and the note names each script's code.
    struct Case {
        QStringList words;
        const char* table;
    } const cases[] = {
        {{"\u0431\u0456\u043b\u043a\u0430", "\u0441\u043e\u0431\u0430\u043a\u0430"}, "uk.utb"},
        {{"\u0432\u043e\u045e\u043a", "\u0437\u0443\u0431\u0440"}, "bel.utb"},
        {{"\u0451\u0436\u0438\u043a", "\u0432\u043e\u043b\u043a"}, "ru-litbrl.ctb"},
        // Latin letters likewise: accented letters in one cell where a table has one for each.
        {{"tiger", "zebra"}, "en-ueb-g1.ctb"},
        {{"caf\u00e9", "gar\u00e7on", "cr\u00e8me"}, "fr-bfu-comp6.utb"},
        {{"ni\u00f1o", "canci\u00f3n"}, "es-g1.ctb"},
        {{"stra\u00dfe", "gr\u00f6\u00dfe"}, "de-g0.utb"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(output::CodeFor(c.words).table, c.table) << c.words.join(' ').toStdString();
    }

    QStringList words = {"tiger", "zebra", "lion", "horse", "camel", "whale", "otter", "panda"};
    words << "\u043a\u043e\u0448\u043a\u0430"
          << "\u0441\u043e\u0431\u0430\u043a\u0430"
          << "\u043b\u0438\u0441\u0430"
          << "\u0432\u043e\u043b\u043a"
          << "\u0451\u0436"
          << "\u0449\u0443\u043a\u0430";
    modVars vars;
    MakePuzzle(vars, words, 15, 15, "q");
    vars.brailleLinesPerPage = 25;
    vars.brailleLineLength = 40;
    const Reading reading(output::BrailleFileBytes(vars, true, {}));
    EXPECT_FALSE(reading.lines.join('\n').contains('='));
    QList<QByteArray> listed;
    for (const QByteArray& line : reading.section(",WORD ,LIST"))
        for (const QByteArray& entry : line.split(' '))
            if (!entry.isEmpty())
                listed << entry;
    ASSERT_EQ(listed.size(), words.size());
    EXPECT_EQ(listed[0], "TIGER");
    EXPECT_EQ(listed[8], "KO:KA"); // Russian braille: no two words read alike
    EXPECT_EQ(QSet<QByteArray>(listed.begin(), listed.end()).size(), words.size());
    EXPECT_TRUE(reading.note().contains(
        output::BrailleText("Latin letters in uncontracted UEB; Cyrillic letters in Russian braille.")))
        << reading.note().toStdString();
}

TEST(BrailleFileLayout, SolutionEntriesSayWhichWayTheWordRuns) {
    // "cat" laid in each of the eight directions from the middle of a 5 x 5 grid: the entry names
    // the direction in words after the row and the column of its first letter.
    struct Case {
        int dr;
        int dc;
        const char* direction;
    } const cases[] = {{1, 0, "down"},       {-1, 0, "up"},        {0, 1, "right"},     {0, -1, "left"},
                       {1, 1, "down right"}, {1, -1, "down left"}, {-1, 1, "up right"}, {-1, -1, "up left"}};
    for (const Case& c : cases) {
        modVars vars;
        SetWords(vars, {"cat"});
        SetFilledGrid(vars, 5, 5, 'q');
        for (int k = 0; k < 3; ++k)
            vars.grid[3 + k * c.dr][3 + k * c.dc] = QString("cat").mid(k, 1);
        vars.allowHorizontal = vars.allowVertical = vars.allowDiagonal = true;
        vars.brailleLinesPerPage = 25;
        vars.brailleLineLength = 40;
        const QList<QByteArray> entries =
            Entries(Reading(output::BrailleFileBytes(vars, true, {})).section(",PUZZLE ,SOLUTION"));
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0],
                  "CAT " + output::BrailleText(QString("is at row 3, col 3, %1").arg(c.direction)));
    }
}

TEST(BrailleFileLayout, HiddenWordsAreExplainedInTheNote) {
    // With the words hidden the list shows one x a letter, and the note says so; it does not
    // otherwise.
    modVars vars;
    MakePuzzle(vars, {"tiger", "emu"}, 5, 8, "q");
    vars.brailleLinesPerPage = 25;
    vars.brailleLineLength = 40;
    const QByteArray said = output::BrailleText("Words are hidden: one x for each letter.");
    EXPECT_FALSE(Reading(output::BrailleFileBytes(vars, false, {})).note().contains(said));
    vars.hideWords = true;
    const Reading reading(output::BrailleFileBytes(vars, false, {}));
    EXPECT_TRUE(reading.note().contains(said)) << reading.note().toStdString();
    EXPECT_EQ(reading.section(",WORD ,LIST").value(0), "XXXXX     XXX");
}

TEST(BrailleLines, WordsThatFitALineAreNeverDivided) {
    // Lines of 10 cells with runovers in cell 3: a word of 9 or 10 cells that does not fit after
    // the margin goes whole into cell 1 of the next line; only a word longer than the line is
    // divided with dot 5. Centred headings are broken at spaces, each line centred.
    struct Case {
        QString text;
        std::vector<QByteArray> lines;
    } const cases[] = {
        {"a continued", {"A", "CONTINUED"}},
        {"a abcdefghij", {"A", "ABCDEFGHIJ"}},
        {"ab abcdefgh", {"AB", "  ABCDEFGH"}},
        {"a abcdefghijk", {"A", "  ABCDEFG\"", "  HIJK"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(output::Wrap(output::Translate(c.text, output::EnglishBraille()), 10), c.lines)
            << c.text.toStdString();
    }
    EXPECT_EQ(output::Centred("Puzzle Solution", 12), (std::vector<QByteArray>{"  ,PUZZLE", "  ,SOLUTION"}));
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
    EXPECT_EQ(output::BraillePuzzle(vars, fake.platform, hooks), "Braille sent to the braille queue");

    ASSERT_EQ(queue.sent.size(), 1u);
    EXPECT_EQ(queue.sent[0], ReadAll(QStringLiteral(LEXOMIR_FIXTURES "/small-puzzle.brf")));
    EXPECT_EQ(queue.copies, 2);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_FALSE(printer.ended);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u); // the solution question

    queue.accept = false;
    EXPECT_EQ(output::BraillePuzzle(vars, fake.platform, hooks), QString());
    EXPECT_EQ(fake.dialogs.lastMessage(),
              "Error. The puzzle could not be printed. Please check the printer and try again.");
}

} // namespace

namespace {

// A braille page for the script lists: 25 lines of 40 cells.
void ScriptPage(modVars& vars) {
    vars.brailleLinesPerPage = 25;
    vars.brailleLineLength = 40;
}

const ScriptList& ListNamed(const char* name) {
    for (const ScriptList& list : ScriptLists()) {
        if (std::string(list.name) == name)
            return list;
    }
    ADD_FAILURE() << "no list " << name;
    return ScriptLists().front();
}

} // namespace

TEST(BrailleFileScripts, EveryListIsWrittenInItsCodeOrRefusedByItsLetters) {
    // A list of a script that no table writes (Thai, kana) is refused with its letters named,
    // before any question; every other list's grid holds no full cell, except where a sign
    // (an emoji) has no braille at all.
    for (const ScriptList& list : ScriptLists()) {
        SCOPED_TRACE(list.name);
        modVars vars;
        ASSERT_TRUE(MakeScriptPuzzle(vars, list.words, 10, 10, 3));
        ScriptPage(vars);
        const QStringList unbrailled = output::UnbrailledLetters(vars);
        const std::string name = list.name;
        if (name == "Thai" || name == "Japanese kana") {
            ASSERT_FALSE(unbrailled.isEmpty());
            FakePlatform fake;
            output::BoardHooks hooks;
            EXPECT_TRUE(output::SaveBrailleFile(vars, fake.platform, hooks).isEmpty());
            ASSERT_EQ(fake.dialogs.messageTexts().size(), 1);
            const QString message = fake.dialogs.messageTexts().front();
            EXPECT_TRUE(message.startsWith("The puzzle cannot be put into braille")) << message.toStdString();
            for (const QString& letter : unbrailled)
                EXPECT_TRUE(message.contains(letter)) << letter.toStdString();
            // Each of the list's letters that no table writes is named.
            for (const QString& word : list.words) {
                for (const QString& letter : Characters(word)) {
                    const char32_t first = letter.toUcs4().front();
                    if (QChar::isLetter(first) && QChar::script(first) != QChar::Script_Han) {
                        EXPECT_TRUE(unbrailled.contains(letter)) << letter.toStdString();
                    }
                }
            }
            EXPECT_TRUE(fake.dialogs.inputs.empty());
            continue;
        }
        EXPECT_TRUE(unbrailled.isEmpty()) << unbrailled.join(' ').toStdString();
        if (name == "emoji" || !output::BrailleFileFits(vars))
            continue;
        const Reading reading(output::BrailleFileBytes(vars, false, {}));
        EXPECT_FALSE(
            reading.note().contains(output::BrailleText("A full cell is a letter with no braille sign.")));
    }
}

TEST(BrailleFileScripts, ChineseLettersAreWrittenByTheirSound) {
    // Chinese braille spells a letter by its sound: each grid row reads back, through the table,
    // as letters the table writes exactly as the grid's own, one for each cell of the grid.
    modVars vars;
    ASSERT_TRUE(MakeScriptPuzzle(vars, ListNamed("Chinese").words, 8, 8, 5));
    vars.brailleLinesPerPage = 25;
    vars.brailleLineLength = 40;
    const BrailleCode code{"zh-chn.ctb", "Chinese braille"};
    ASSERT_EQ(output::CodeFor(ListNamed("Chinese").words), code);
    ASSERT_TRUE(output::BrailleFileFits(vars));
    const Reading reading(output::BrailleFileBytes(vars, false, {}));
    EXPECT_TRUE(reading.note().contains(output::BrailleText("Code: Chinese braille.")));
    const QList<QByteArray> rows = reading.section(",PUZZLE");
    ASSERT_EQ(rows.size(), 8);
    for (int r = 1; r <= 8; ++r) {
        const QStringList back = Characters(RowBack(rows[r - 1], code));
        ASSERT_EQ(back.size(), 8) << rows[r - 1].toStdString();
        for (int c = 1; c <= 8; ++c) {
            EXPECT_EQ(QChar::script(back[c - 1].toUcs4().front()), QChar::Script_Han);
            EXPECT_EQ(output::Translate(back[c - 1], code).cells,
                      output::Translate(vars.grid[r][c], code).cells)
                << vars.grid[r][c].toStdString();
        }
    }
}

TEST(BrailleFileScripts, TooWideSaysHowManyColumnsFit) {
    // A Chinese 20 x 20 grid takes two or three cells a letter: too wide for 35 cells. The message
    // says how many columns fit, and a puzzle of that many does.
    modVars vars;
    const QStringList& words = ListNamed("Chinese").words;
    ASSERT_TRUE(MakeScriptPuzzle(vars, words, 20, 20, 7));
    ScriptPage(vars);
    vars.brailleLineLength = 35;
    ASSERT_FALSE(output::BrailleFileFits(vars));
    const int most = output::MostBrailleColumns(vars);
    FakePlatform fake;
    fake.dialogs.typed = {"25", "35"};
    output::BoardHooks hooks;
    output::SaveBrailleFile(vars, fake.platform, hooks);
    ASSERT_EQ(fake.dialogs.messageTexts().size(), 1);
    EXPECT_EQ(
        fake.dialogs.messageTexts().front(),
        QString("The puzzle is too wide for your braille page: a line of 35 cells holds at most %1 columns "
                "of these letters. Please create a puzzle of %1 columns or fewer and try again.")
            .arg(most));
    modVars smaller;
    ASSERT_TRUE(MakeScriptPuzzle(smaller, words, 20, most, 7));
    ScriptPage(smaller);
    smaller.brailleLineLength = 35;
    EXPECT_TRUE(output::BrailleFileFits(smaller));
}
