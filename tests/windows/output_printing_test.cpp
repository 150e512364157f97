#include "output/PuzzleOutput.h"
#include "shell/QtPrinting.h"

#include "fakes/FakePlatform.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the output commands through the real printing service into a PDF file and reads its text back.
class PdfPrintingTest : public ::testing::Test {
protected:
    PdfPrintingTest() {
        pdfPath = folder.filePath("puzzle.pdf");
        fake.printDialog.copies = 1;
        fake.printDialog.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
            return std::make_unique<QtPrintingService>(std::move(printer));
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
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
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
    QStringList rows;
    modVars vars;
    FakePlatform fake;
    output::BoardHooks hooks;
};

TEST_F(PdfPrintingTest, PrintedPuzzleReachesThePdfWithItsSolutionPage) {
    // Headings, every grid row on the first page; the solution lines on a page of their own.
    output::PrintPuzzle(vars, fake.platform, hooks);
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
    output::BraillePuzzle(vars, fake.platform, hooks);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains("xxxxx")) << text.toStdString();
    EXPECT_FALSE(text.contains("emu")) << text.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    EXPECT_FALSE(text.contains("Solution"));
}

TEST_F(PdfPrintingTest, ACancelledDocumentWritesNoFile) {
    // A grid too wide for the page is discarded before anything reaches the printer.
    fake.printDialog.makePrinter = [this] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        printer->setPageSize(QPageSize(QPageSize::A6));
        return std::make_unique<QtPrintingService>(std::move(printer));
    };
    hooks.chooseFontSize = [] { return 18; };
    vars.puzzleCols = 50;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 50; ++c)
            vars.grid[r][c] = "q";
    output::PrintPuzzle(vars, fake.platform, hooks);
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle will not fit on the page."));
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
