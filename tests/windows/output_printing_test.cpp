// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PuzzleOutput.h"
#include "output/SavedPuzzle.h"
#include "platform/QtBrailleQueue.h"
#include "platform/QtPrinting.h"

#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/PuzzleFixture.h"
#include "support/ScriptLists.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include <sys/resource.h>

namespace {

std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageSize::PageSizeId paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(paper));
    return printer;
}

// The lines of a page that hold any text, each with its runs of blanks made one.
QStringList TextLines(const QStringList& lines) {
    QStringList texts;
    for (const QString& line : lines)
        if (!line.simplified().isEmpty())
            texts << line.simplified();
    return texts;
}

// Runs the output commands through the real printing service into a PDF file and reads its text back.
class PdfPrintingTest : public ::testing::Test {
protected:
    PdfPrintingTest() {
        pdfPath = folder.filePath("puzzle.pdf");
        fake.printDialog.copies = 1;
        fake.printDialog.makePrinter = [this] {
            return std::make_unique<QtPrintingService>(PdfPrinter(pdfPath, paper));
        };
        hooks.chooseFontSize = [] { return 12; };
        hooks.processEvents = [] {};

        const QStringList words = {"tiger", "zebra", "emu"};
        vars.wordCount = 3;
        for (int i = 0; i < 3; ++i)
            vars.words[i + 1] = words[i];
        rows = {"tigerq", "qzebra", "umeqqq", "qqqqqq", "qqqqqq"};
        vars.puzzleRows = 5;
        vars.puzzleCols = 6;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                vars.grid[r + 1][c + 1] = rows[r].mid(c, 1);
        vars.allowHorizontal = true;
    }

    void SetUp() override {
        // Part of the set-up script's packages (poppler-utils): without it these checks cannot be made.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            FAIL() << "pdftotext is not installed (Debian package poppler-utils)";
    }

    // The text of every page of the PDF, page by page, as lines.
    std::vector<QStringList> pdfPages() const {
        QProcess process;
        process.start("pdftotext", {"-layout", pdfPath, "-"});
        process.waitForFinished(30000);
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        pages.removeLast(); // every page ends with a form feed
        std::vector<QStringList> result;
        for (const QString& page : pages)
            result.push_back(page.split(QLatin1Char('\n')));
        return result;
    }

    // A fake printer measuring exactly as the real service does on the same paper.
    void measureLikeThePdf(FakePrinter& printer) {
        measuring = std::make_unique<QtPrintingService>(PdfPrinter(QString(), paper));
        measuring->SetFontName("Courier New");
        printer.pageWidth = measuring->ScaleWidth();
        printer.pageHeight = measuring->ScaleHeight();
        printer.fontSize = measuring->FontSize();
        printer.charWidth = [this](double points) {
            measuring->SetFontSize(points);
            return measuring->TextWidth("X");
        };
        printer.lineHeight = [this](double points) {
            measuring->SetFontSize(points);
            return measuring->TextHeight("X");
        };
    }

    // Runs one command on the real service and on a fake that measures like it: the same sheets
    // come out, with the same lines on each.
    void expectTheFakeToPrintLikeThePdf(const std::function<void()>& command, int expectedSheets) {
        command();
        ASSERT_TRUE(QFile::exists(pdfPath));
        const std::vector<QStringList> pages = pdfPages();
        ASSERT_EQ(pages.size(), std::size_t(expectedSheets));

        measureLikeThePdf(likeThePdf);
        fake.printDialog.makePrinter = [this] { return likeThePdf.handle(); };
        command();
        ASSERT_TRUE(likeThePdf.ended);
        EXPECT_EQ(likeThePdf.sheets(), expectedSheets);
        for (int page = 1; page <= expectedSheets; ++page)
            EXPECT_EQ(TextLines(pages[page - 1]), TextLines(likeThePdf.pageTexts(page))) << "page " << page;
    }

    // The text of the PDF's pages from first to last (all pages when last is 0).
    QString pdfText(int first = 1, int last = 0) const {
        QStringList arguments = {"-f", QString::number(first)};
        if (last > 0)
            arguments << "-l" << QString::number(last);
        arguments << pdfPath << "-";
        QProcess process;
        process.start("pdftotext", arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
    QString pdfPath;
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::unique_ptr<QtPrintingService> measuring;
    FakePrinter likeThePdf;
    QStringList rows;
    modVars vars;
    FakePlatform fake;
    output::BoardHooks hooks;
};

TEST_F(PdfPrintingTest, PrintedPuzzleReachesThePdfWithItsSolutionPage) {
    // Headings, every grid row on the first page; the solution lines on a page of their own. The
    // news names the file.
    EXPECT_EQ(output::PrintPuzzle(vars, fake.platform, hooks),
              "Printed to " + QDir::toNativeSeparators(pdfPath));
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_EQ(fake.dialogs.messages.size(), 1u); // the solution question only

    const QString first = pdfText(1, 1);
    EXPECT_TRUE(first.contains("Word List")) << first.toStdString();
    EXPECT_TRUE(first.contains("tiger")) << first.toStdString();
    EXPECT_TRUE(first.contains("Puzzle")) << first.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(first.contains(row)) << row.toStdString() << " in " << first.toStdString();
    EXPECT_FALSE(first.contains("Puzzle Solution"));

    const QString second = pdfText(2, 2);
    EXPECT_TRUE(second.contains("Puzzle Solution")) << second.toStdString();
    EXPECT_TRUE(second.contains("tiger is at row 1, col 1")) << second.toStdString();
    EXPECT_TRUE(second.contains("zebra is at row 2, col 2")) << second.toStdString();
    EXPECT_TRUE(second.contains("emu is at row 3, col 3")) << second.toStdString();
}

TEST_F(PdfPrintingTest, BraillePagesReachThePdfWithHiddenWordsMasked) {
    // The braille layout on the real service: masked words, the grid, no solution when declined.
    vars.hideWords = true;
    fake.dialogs.answers = {modAPI::Answer::No};
    EXPECT_EQ(output::BraillePuzzle(vars, fake.platform, hooks),
              "Printed to " + QDir::toNativeSeparators(pdfPath));
    const QString text = pdfText();
    EXPECT_TRUE(text.contains("xxxxx")) << text.toStdString();
    EXPECT_FALSE(text.contains("emu")) << text.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    EXPECT_FALSE(text.contains("Solution"));
}

TEST_F(PdfPrintingTest, ACancelledDocumentWritesNoFile) {
    // A grid too wide for the page is discarded before anything reaches the printer.
    paper = QPageSize::A6;
    hooks.chooseFontSize = [] { return 18; };
    vars.puzzleCols = 50;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 50; ++c)
            vars.grid[r][c] = "q";
    EXPECT_EQ(output::PrintPuzzle(vars, fake.platform, hooks), QString());
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle will not fit on the page."));
}

TEST_F(PdfPrintingTest, TextRunningOffThePageGoesOnOnTheNextOneAsOnTheFake) {
    // 40 rows at 18 points on A6: the word list, the grid starting a sheet of its own and running
    // over two more, then the solution; the fake printer, measuring like the real one, breaks its
    // pages at the same lines.
    paper = QPageSize::A6;
    hooks.chooseFontSize = [] { return 18; };
    QStringList grid = rows;
    for (int r = 5; r < 40; ++r)
        grid << QStringLiteral("qqqq%1q").arg(QChar('a' + r % 26));
    SetGrid(vars, grid);
    expectTheFakeToPrintLikeThePdf([&] { output::PrintPuzzle(vars, fake.platform, hooks); }, 5);
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Do you want to print a solution page"));
}

TEST_F(PdfPrintingTest, ABraillePageEndingTheDocumentAddsNoBlankSheet) {
    // 20 rows after the heading and its two empty lines fill a 23-line braille page exactly: the
    // page the job then starts is never sent, so two sheets come out, not three.
    SetFilledGrid(vars, 20, 6, QLatin1Char('q'));
    const auto braille = [&] {
        fake.dialogs.answers = {modAPI::Answer::No};
        fake.dialogs.typed = {"23", "35"};
        output::BraillePuzzle(vars, fake.platform, hooks);
    };
    expectTheFakeToPrintLikeThePdf(braille, 2);
}

TEST_F(PdfPrintingTest, TheGridFitsOnlyWhenItsLettersFitTheWidth) {
    // On A5 a line holds a fraction more than a whole number of characters at some size (47.68
    // at 14 points in Courier New): that many whole letters are printed, one more is refused
    // although the count rounds up to it.
    paper = QPageSize::A5;
    FakePrinter measured;
    measureLikeThePdf(measured);
    int size = 0;
    double perLine = 0;
    for (const int candidate : {8, 10, 12, 14, 16, 18}) {
        perLine = measured.pageWidth / measured.charWidth(candidate);
        if (perLine - std::floor(perLine) >= 0.5 && perLine < kMaxGridSize) {
            size = candidate;
            break;
        }
    }
    ASSERT_NE(size, 0) << "no font size on A5 whose line rounds up";
    const int whole = static_cast<int>(std::floor(perLine));
    hooks.chooseFontSize = [size] { return size; };
    fake.dialogs.answers = {modAPI::Answer::No};

    SetFilledGrid(vars, 5, whole + 1, QLatin1Char('q'));
    output::PrintPuzzle(vars, fake.platform, hooks);
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle will not fit on the page."));

    SetFilledGrid(vars, 5, whole, QLatin1Char('q'));
    fake.dialogs.answers = {modAPI::Answer::No};
    output::PrintPuzzle(vars, fake.platform, hooks);
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(pdfText().contains(QString(whole, QLatin1Char('q')))) << size << " points, " << whole;
}

TEST_F(PdfPrintingTest, TheFakeRefusesWhatTheRealServiceRefuses) {
    // A document cancelled or already ended cannot be ended again, and a font size of 0 or less
    // makes the printer fail: the same on both.
    FakePrinter printer;
    const std::function<std::unique_ptr<PrintingService>()> services[] = {
        [&] { return std::make_unique<QtPrintingService>(PdfPrinter(pdfPath, paper)); },
        [&] {
            printer = FakePrinter();
            return printer.handle();
        }};
    for (const auto& make : services) {
        auto service = make();
        service->Print("cat", false);
        service->KillDoc();
        EXPECT_FALSE(service->EndDoc());

        service = make();
        service->Print("cat", false);
        EXPECT_TRUE(service->EndDoc());
        EXPECT_FALSE(service->EndDoc());

        for (const double size : {0.0, -4.0}) {
            service = make();
            service->SetFontSize(12);
            service->SetFontSize(size);
            EXPECT_TRUE(service->Failed()) << size;
            EXPECT_EQ(service->FontSize(), 12);
            service->Print("cat", false);
            EXPECT_FALSE(service->EndDoc()) << size;
        }
    }
}

TEST(QtPrintingService, MeasuresInAFixedPitchFontOfThePrinter) {
    // "Courier New" with the typewriter hint: every character as wide as "X", sizes in points.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    QtPrintingService service(std::move(printer));
    service.SetFontName("Courier New");
    service.SetFontSize(12);
    const double cw = service.TextWidth("X");
    EXPECT_GT(cw, 0);
    EXPECT_NEAR(service.TextWidth("iiiii"), 5 * cw, 0.01 * cw);
    EXPECT_NEAR(service.TextWidth("WWWWW"), 5 * cw, 0.01 * cw);
    EXPECT_EQ(service.FontSize(), 12);
    service.SetFontSize(24);
    EXPECT_NEAR(service.TextWidth("X"), 2 * cw, 0.05 * cw);
    EXPECT_GT(service.ScaleWidth(), 0);
    EXPECT_GT(service.ScaleHeight(), service.ScaleWidth());
    EXPECT_FALSE(service.Failed());
}

} // namespace

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PdfPrintingTest, APdfThatCannotBeWrittenWholeKeepsTheOldFileAndSaysWhichFile) {
    // On a full disk the old PDF stays as it was, no partial file is left beside it, and the
    // message names the file; with room again the PDF replaces it.
    {
        QFile old(pdfPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("my old puzzle");
    }
    fake.dialogs.answers = {modAPI::Answer::No};
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 1024; // less than any PDF
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const QString news = output::PrintPuzzle(vars, fake.platform, hooks);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadAll(pdfPath), "my old puzzle");
    EXPECT_EQ(news, QString()); // a failure is no success
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"puzzle.pdf"});
    ASSERT_EQ(fake.dialogs.messages.size(), 2u); // the solution question, then the failure
    EXPECT_TRUE(fake.dialogs.lastMessage().contains(QDir::toNativeSeparators(pdfPath)))
        << fake.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(fake.dialogs.lastMessage().contains("left as it was"));

    fake.dialogs.messages.clear();
    fake.dialogs.answers = {modAPI::Answer::No};
    output::PrintPuzzle(vars, fake.platform, hooks);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_TRUE(ReadAll(pdfPath).startsWith("%PDF"));
    EXPECT_TRUE(pdfText().contains("Word List"));
}

namespace {

// The real printing service, with a record of where each text went and how wide it was there.
class RecordingService : public PrintingService {
public:
    struct Placed {
        double x;
        double width;
        QString text;
    };
    RecordingService(std::unique_ptr<QtPrintingService> real, std::vector<Placed>& placed)
        : m_real(std::move(real))
        , m_placed(placed) {}
    int ScaleWidth() override { return m_real->ScaleWidth(); }
    int ScaleHeight() override { return m_real->ScaleHeight(); }
    double CurrentX() override { return m_real->CurrentX(); }
    double CurrentY() override { return m_real->CurrentY(); }
    void SetCurrentX(double x) override { m_real->SetCurrentX(x); }
    void SetCurrentY(double y) override { m_real->SetCurrentY(y); }
    void SetFontName(const QString& name) override { m_real->SetFontName(name); }
    void SetFontSize(double points) override { m_real->SetFontSize(points); }
    double FontSize() override { return m_real->FontSize(); }
    double TextWidth(const QString& text) override { return m_real->TextWidth(text); }
    double TextHeight(const QString& text) override { return m_real->TextHeight(text); }
    void Print(const QString& text, bool keepLine) override {
        m_placed.push_back({m_real->CurrentX(), m_real->TextWidth(text), text});
        m_real->Print(text, keepLine);
    }
    void NewPage() override { m_real->NewPage(); }
    void SetCopies(int copies) override { m_real->SetCopies(copies); }
    bool EndDoc() override { return m_real->EndDoc(); }
    void KillDoc() override { m_real->KillDoc(); }
    bool Failed() override { return m_real->Failed(); }
    QString OutputFile() override { return m_real->OutputFile(); }
    QString PrinterName() override { return m_real->PrinterName(); }
    QStringList SetFontFor(const QStringList& letters) override { return m_real->SetFontFor(letters); }

private:
    std::unique_ptr<QtPrintingService> m_real;
    std::vector<Placed>& m_placed;
};

const ScriptList& ListNamed(const char* name) {
    for (const ScriptList& list : ScriptLists()) {
        if (std::string(list.name) == name)
            return list;
    }
    ADD_FAILURE() << "no list " << name;
    return ScriptLists().front();
}

} // namespace

TEST_F(PdfPrintingTest, GridColumnsKeepOnePitchInEveryScript) {
    // Whatever the letters' own widths in the font that draws them, the middle of the letter in
    // column c lies c - 1/2 pitches from the edge, within a tenth of a letter of the fixed-pitch
    // font; the pitch is the widest letter, and the grid is in the PDF.
    for (const char* name : {"Hebrew", "Hindi", "Thai", "emoji", "Chinese"}) {
        SCOPED_TRACE(name);
        modVars puzzle;
        ASSERT_TRUE(MakeScriptPuzzle(puzzle, ListNamed(name).words, 20, 20, 11));
        std::vector<RecordingService::Placed> placed;
        fake.printDialog.makePrinter = [&] {
            return std::make_unique<RecordingService>(
                std::make_unique<QtPrintingService>(PdfPrinter(pdfPath, paper)), placed);
        };
        fake.dialogs.messages.clear();
        fake.dialogs.answers = {modAPI::Answer::No};
        ASSERT_FALSE(output::PrintPuzzle(puzzle, fake.platform, hooks).isEmpty())
            << fake.dialogs.lastMessage().toStdString();
        // The grid: the last 400 texts printed, row by row.
        std::vector<RecordingService::Placed> cells;
        for (const auto& item : placed) {
            if (!item.text.isEmpty())
                cells.push_back(item);
        }
        ASSERT_GE(cells.size(), 400u);
        cells.erase(cells.begin(), cells.end() - 400);
        double pitch = 0;
        for (const auto& cell : cells)
            pitch = std::max(pitch, cell.width);
        measureLikeThePdf(likeThePdf);
        const double letter = likeThePdf.charWidth(12);
        for (int k = 0; k < 400; ++k) {
            const int c = k % 20 + 1;
            ASSERT_EQ(cells[k].text, puzzle.grid[k / 20 + 1][c]);
            const double middle = cells[k].x + cells[k].width / 2;
            EXPECT_NEAR(middle, (c - 0.5) * pitch, letter / 10)
                << cells[k].text.toStdString() << " column " << c;
        }
        EXPECT_TRUE(QFile::exists(pdfPath));
    }
}

TEST_F(PdfPrintingTest, AGridOfWideLettersThatCannotFitSaysSo) {
    // 50 Chinese letters at 18 points are wider than A4, though 50 X's are not: the message, and
    // no file.
    modVars puzzle;
    ASSERT_TRUE(MakeScriptPuzzle(puzzle, ListNamed("Chinese").words, 50, 50, 3));
    hooks.chooseFontSize = [] { return 18; };
    QtPrintingService measure(PdfPrinter(QString(), paper));
    measure.SetFontName("Courier New");
    measure.SetFontSize(18);
    ASSERT_LE(50 * measure.TextWidth("X"), measure.ScaleWidth());
    fake.dialogs.answers = {modAPI::Answer::No};
    EXPECT_TRUE(output::PrintPuzzle(puzzle, fake.platform, hooks).isEmpty());
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle will not fit on the page."));
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(PdfPrintingTest, ALetterNoFontDrawsIsToldBeforeAnythingIsPrinted) {
    // Every list of the game's scripts finds a font that draws all its letters; a letter that no
    // font has is named, and nothing is printed.
    for (const ScriptList& list : ScriptLists()) {
        SCOPED_TRACE(list.name);
        modVars puzzle;
        ASSERT_TRUE(MakeScriptPuzzle(puzzle, list.words, 12, 12, 2));
        QtPrintingService service(PdfPrinter(QString(), paper));
        service.SetFontName("Courier New");
        QStringList letters;
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c)
                letters << puzzle.grid[r][c];
        letters.removeDuplicates();
        EXPECT_EQ(service.SetFontFor(letters), QStringList()) << list.name;
    }
    const QString unknown = QString::fromUcs4(U"\U0010FFFD");
    vars.grid[4][4] = unknown;
    fake.dialogs.messages.clear();
    EXPECT_TRUE(output::PrintPuzzle(vars, fake.platform, hooks).isEmpty());
    EXPECT_FALSE(QFile::exists(pdfPath));
    ASSERT_EQ(fake.dialogs.messageTexts().size(), 1);
    EXPECT_EQ(fake.dialogs.messageTexts().front(),
              "The puzzle cannot be printed: no font on this computer draws the letters " + unknown +
                  ". Please install a font that has them and try again.");
}

TEST(SavedPuzzleText, ARightToLeftRowReadsInTheBoardsOrder) {
    // Laid out as an editor lays out a line whose direction it finds itself, each cell of a
    // Hebrew or Arabic row stands to the right of the one before it, as on the board, and no
    // Arabic letter joins its neighbour.
    for (const char* name : {"Hebrew", "Arabic", "Hindi"}) {
        SCOPED_TRACE(name);
        modVars puzzle;
        ASSERT_TRUE(MakeScriptPuzzle(puzzle, ListNamed(name).words, 10, 10, 4));
        const QStringList lines = output::PuzzleText(puzzle).split(QStringLiteral("\r\n"));
        for (int r = 1; r <= 10; ++r) {
            const QString& line = lines[r - 1];
            QTextLayout layout(line, QFont("Noto Sans"));
            QTextOption option;
            option.setTextDirection(Qt::LayoutDirectionAuto);
            layout.setTextOption(option);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            qsizetype at = 0;
            double before = -1;
            for (int c = 1; c <= 10; ++c) {
                const QString& cell = puzzle.grid[r][c];
                at = line.indexOf(cell, at);
                ASSERT_GE(at, 0);
                const QTextLine shown = layout.lineAt(0);
                const double left = std::min(shown.cursorToX(at), shown.cursorToX(at + cell.size()));
                EXPECT_GT(left, before) << "row " << r << ", column " << c;
                before = left;
                at += cell.size();
            }
        }
    }
}

TEST(BrailleQueueFormats, BrailleFormatsMakeABrailleQueueWhateverTheDevice) {
    // The formats a queue reports as it would on a server without the braille conversions: a
    // queue taking paged or unpaged braille-ready files is a braille queue on a USB embosser as on
    // the virtual braille printer; any queue on the virtual braille printer is one; an ordinary
    // printer elsewhere is not.
    const QStringList paged{"application/octet-stream", "application/vnd.cups-paged-brf"};
    const QStringList unpaged{"application/octet-stream", "application/vnd.cups-brf"};
    const QStringList both = paged + unpaged;
    const QStringList ordinary{"application/octet-stream", "application/pdf", "text/plain"};
    struct Case {
        QStringList formats;
        bool braille;
    } const cases[] = {{paged, true}, {unpaged, true}, {both, true}, {ordinary, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(QtBrailleQueue::IsBrailleQueue(c.formats, "usb://Generic/Embosser"), c.braille)
            << c.formats.join(' ').toStdString();
        EXPECT_TRUE(QtBrailleQueue::IsBrailleQueue(c.formats, "cups-brf:/"))
            << c.formats.join(' ').toStdString();
    }
}

} // namespace
