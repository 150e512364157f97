// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PuzzleOutput.h"

#include "files/ReplaceFile.h"
#include "output/BrailleFile.h"
#include "output/BraillePage.h"
#include "output/PrintJob.h"
#include "output/SavedPuzzle.h"
#include "text/NumberEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace output {
namespace {

QString SeparateQuestion() {
    return QCoreApplication::translate(
        "output", "Store word list in separate file? Choose yes to store word list in a different file, or "
                  "no to store the word list along with the puzzle in the same file.");
}
QString SeparateTitle() {
    return QCoreApplication::translate("output", "Question");
}

QString SolutionQuestion() {
    return QCoreApplication::translate("output",
                                       "Do you want to print a solution page as well? The solution "
                                       "page specifies where in the puzzle the words can be found.");
}
QString SolutionTitle() {
    return QCoreApplication::translate("output", "Solution?");
}

QString WillNotFit() {
    return QCoreApplication::translate("output",
                                       "Error. The puzzle will not fit on the page. Please make the "
                                       "puzzle smaller, use a different printer, or choose a "
                                       "smaller font size.");
}
// The fewest columns a puzzle has.
constexpr int kMinGridSize = 5;

// The most columns of this puzzle's letters that fit the line, so the player knows what to ask for.
QString TooWideForBraille(const modVars& vars) {
    const int most = MostBrailleColumns(vars);
    if (most < kMinGridSize)
        return QCoreApplication::translate(
                   "output",
                   "The puzzle is too wide for your braille page: a line of %n cells holds fewer than "
                   "%1 columns of these letters. Please choose a longer braille line.",
                   nullptr, vars.brailleLineLength)
            .arg(kMinGridSize);
    const int columns = std::min(most, kMaxGridSize);
    return QCoreApplication::translate(
               "output",
               "The puzzle is too wide for your braille page: a line of %1 cells holds "
               "at most %n columns of these letters. Please create a puzzle of %n "
               "columns or fewer and try again.",
               nullptr, columns)
        .arg(vars.brailleLineLength);
}

// Letters no braille table writes would come out as full cells: a page of them says nothing.
bool RefuseUnbrailled(const modVars& vars, Platform& platform) {
    const QStringList letters = UnbrailledLetters(vars);
    if (letters.isEmpty())
        return false;
    platform.dialogs.Message(QCoreApplication::translate("output",
                                                         "The puzzle cannot be put into braille: no braille "
                                                         "table here writes the letters %1. Please choose a "
                                                         "word list in another script.")
                                 .arg(letters.join(QLatin1Char(' '))));
    return true;
}

// The size the font list proposes.
constexpr int kProposedFontSize = 12;

QString LinesPrompt() {
    return QCoreApplication::translate(
        "output",
        "How many lines on your braille page? If you are unsure, try the default by pressing enter");
}
QString LinesTitle() {
    return QCoreApplication::translate("output", "Lines Per Page");
}
QString LengthPrompt() {
    return QCoreApplication::translate(
        "output", "What is your braille line length? If you are unsure, try the default by pressing enter");
}
QString LengthTitle() {
    return QCoreApplication::translate("output", "Line Length");
}

// Failures after the dialogs are told: a player who cannot see the disk or the printer would
// otherwise never learn that nothing came out.
QString SaveFailedText(const QString& path) {
    return QCoreApplication::translate("output",
                                       "Error. The puzzle could not be saved to %1. Please choose a "
                                       "different file name or folder and try again.")
        .arg(path);
}
// A target that is no file (a device, a pipe, a folder) is refused, and the message says what it is.
QString SaveRefusedText(const QString& path, const QString& refusal) {
    return QCoreApplication::translate("output",
                                       "Error. The puzzle could not be saved to %1: it is %2, and it was "
                                       "left as it is. Please choose a different file name or folder and "
                                       "try again.")
        .arg(path, refusal);
}
void TellSaveFailed(Platform& platform, const QString& path, const QString& refusal) {
    platform.dialogs.Message(refusal.isEmpty() ? SaveFailedText(path) : SaveRefusedText(path, refusal));
}
QString PrintFailedText() {
    return QCoreApplication::translate(
        "output", "Error. The puzzle could not be printed. Please check the printer and try again.");
}

void PrintFailed(PrintingService& printer, Platform& platform) {
    printer.KillDoc();
    const QString file = printer.OutputFile();
    if (file.isEmpty()) {
        platform.dialogs.Message(PrintFailedText());
        return;
    }
    // Printing to a file puts it in place only once it is whole: the old file is still there.
    platform.dialogs.Message(
        QCoreApplication::translate("output", "Error. The puzzle could not be printed to the file %1, which "
                                              "was left as it was. Please choose a different file name or "
                                              "folder and try again.")
            .arg(file));
}

// What the player is told once an output has worked: without it, a player who cannot see the
// disk or the printer never learns that it did.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}
QString PrintedNews(PrintingService& printer) {
    if (const QString file = printer.OutputFile(); !file.isEmpty())
        return QCoreApplication::translate("output", "Printed to %1").arg(file);
    if (const QString name = printer.PrinterName(); !name.isEmpty())
        return QCoreApplication::translate("output", "Printed on %1").arg(name);
    return QCoreApplication::translate("output", "Printed");
}
QString BrailleSentNews(const QString& queue) {
    if (queue.isEmpty())
        return QCoreApplication::translate("output", "Braille sent to the braille queue");
    return QCoreApplication::translate("output", "Braille sent to %1").arg(queue);
}
QString SavedNews(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    // Two names at most: the word list's and the puzzle's.
    const QString joined = names.size() == 2
                               ? QCoreApplication::translate("output", "%1 and %2").arg(names[0], names[1])
                               : names.join(QStringLiteral(", "));
    return QCoreApplication::translate("output", "Saved %1 in %2")
        .arg(joined, Native(QFileInfo(paths.first()).absolutePath()));
}

// What the player is told when a braille box's answer is no number it can take: the default it
// took instead, so the layout never comes as a surprise.
// notANumber is the sentence that names the answer, "%1", as no number of the setting's unit.
QString BrailleDefaultText(const QString& setting, const QString& defaultValue, const QString& answer,
                           const QString& notANumber) {
    QString text = QCoreApplication::translate("output", "%1: %2, the default.").arg(setting, defaultValue);
    if (!answer.trimmed().isEmpty())
        text += notANumber.arg(answer.trimmed());
    return text;
}

// One braille box: the number given, or the default, said, when the answer is no number from 1 up;
// nothing when the box is cancelled.
std::optional<std::int16_t> AskBrailleSetting(Platform& platform, const QString& prompt, const QString& title,
                                              int defaultValue, const QString& setting,
                                              const QString& notANumber, const QString& defaultSaid) {
    const std::optional<QString> answer =
        platform.dialogs.InputBoxOrCancel(prompt, title, QString::number(defaultValue));
    if (!answer)
        return std::nullopt;
    const std::int16_t value = BrailleSetting(*answer, defaultValue);
    if (!WholeNumberInRange(*answer, 1, std::numeric_limits<std::int16_t>::max()))
        platform.dialogs.Message(BrailleDefaultText(setting, defaultSaid, *answer, notANumber));
    return value;
}

// The two questions of the braille page model; the boxes always propose 23 and 35. Cancel in
// either ends the command, as a cancelled print dialog does: false.
bool AskBraillePage(modVars& vars, Platform& platform) {
    const auto lines =
        AskBrailleSetting(platform, LinesPrompt(), LinesTitle(), kDefaultBrailleLines,
                          QCoreApplication::translate("output", "Lines per page"),
                          QCoreApplication::translate("output", " \"%1\" is not a number of lines."),
                          QCoreApplication::translate("output", "%n lines", nullptr, kDefaultBrailleLines));
    if (!lines)
        return false;
    vars.brailleLinesPerPage = *lines;
    const auto length =
        AskBrailleSetting(platform, LengthPrompt(), LengthTitle(), kDefaultBrailleLength,
                          QCoreApplication::translate("output", "Line length"),
                          QCoreApplication::translate("output", " \"%1\" is not a number of cells."),
                          QCoreApplication::translate("output", "%n cells", nullptr, kDefaultBrailleLength));
    if (!length)
        return false;
    vars.brailleLineLength = *length;
    return true;
}

QString OutputPuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks, OutputKind outputKind) {
    if (outputKind == kBrailleKind && !FitsBrailleLine(vars)) {
        platform.dialogs.Message(TooWideForBraille(vars));
        return {};
    }

    auto choice = platform.printDialog.ShowPrinterFor(outputKind == kBrailleKind);
    if (!choice || !choice->printer)
        return {};
    if (outputKind == kBrailleKind && choice->brailleQueue) {
        // A braille queue gets the braille-ready file: drawn as graphics, the layout would not
        // survive the way to the embosser. Letters of more than one cell may make it too wide.
        if (!BrailleFileFits(vars)) {
            platform.dialogs.Message(TooWideForBraille(vars));
            return {};
        }
        const bool solution =
            platform.dialogs.AskYesNo(SolutionQuestion(), SolutionTitle(), modAPI::Answer::Yes);
        if (!choice->brailleQueue->Send(BrailleFileBytes(vars, solution, hooks.processEvents),
                                        choice->copies)) {
            platform.dialogs.Message(PrintFailedText());
            return {};
        }
        return BrailleSentNews(choice->printer->PrinterName());
    }
    PrintingService& printer = *choice->printer;

    PrintJob job(vars, printer, outputKind);
    job.Start(choice->copies);
    if (printer.Failed()) {
        PrintFailed(printer, platform);
        return {};
    }
    // A letter no font draws would come out as a blank or a box: told before anything is printed.
    if (!job.missingLetters().isEmpty()) {
        printer.KillDoc();
        platform.dialogs.Message(
            QCoreApplication::translate("output", "The puzzle cannot be printed: no font on this "
                                                  "computer draws the letters %1. Please install a "
                                                  "font that has them and try again.")
                .arg(job.missingLetters().join(QLatin1Char(' '))));
        return {};
    }

    job.printFontSize = kDefaultBodySize;
    if (outputKind == kPrintKind)
        job.printFontSize = hooks.chooseFontSize ? hooks.chooseFontSize() : kProposedFontSize;

    const bool solution = platform.dialogs.AskYesNo(SolutionQuestion(), SolutionTitle(), modAPI::Answer::Yes);

    if (!job.PrintPuzzlePages()) {
        platform.dialogs.Message(WillNotFit());
        return {};
    }
    if (solution)
        job.PrintSolution(hooks.processEvents);

    if (printer.Failed() || !printer.EndDoc()) {
        PrintFailed(printer, platform);
        return {};
    }
    return PrintedNews(printer);
}

} // namespace

QString SavePuzzle(const modVars& vars, Platform& platform) {
    const auto chosen = platform.saveDialog.ShowSave(SaveFilter());
    if (!chosen)
        return {};
    const bool separate = platform.dialogs.AskYesNo(SeparateQuestion(), SeparateTitle(), modAPI::Answer::Yes);

    QString refusal;
    if (!separate) {
        if (!WriteTextFile(*chosen, OneFileText(vars), &refusal)) {
            TellSaveFailed(platform, *chosen, refusal);
            return {};
        }
        return SavedNews({*chosen});
    }
    // Both names are looked at first: half a puzzle (the words without their grid) is no save.
    const QString puzzlePath = DerivedPuzzleName(*chosen);
    for (const QString& path : {*chosen, puzzlePath}) {
        if (!files::CanReplaceFile(path, &refusal)) {
            TellSaveFailed(platform, path, refusal);
            return {};
        }
    }
    // The word list file stays when the puzzle file cannot be written.
    if (!WriteTextFile(*chosen, WordListFileText(vars), &refusal)) {
        TellSaveFailed(platform, *chosen, refusal);
        return {};
    }
    if (!WriteTextFile(puzzlePath, PuzzleFileText(vars), &refusal)) {
        TellSaveFailed(platform, puzzlePath, refusal);
        return SavedNews({*chosen}); // the words are there, though
    }
    return SavedNews({*chosen, puzzlePath});
}

QString PrintPuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    return OutputPuzzle(vars, platform, hooks, kPrintKind);
}

QString BraillePuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    if (RefuseUnbrailled(vars, platform) || !AskBraillePage(vars, platform))
        return {};
    return OutputPuzzle(vars, platform, hooks, kBrailleKind);
}

QString SaveBrailleFile(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    if (RefuseUnbrailled(vars, platform) || !AskBraillePage(vars, platform))
        return {};
    if (!BrailleFileFits(vars)) {
        platform.dialogs.Message(TooWideForBraille(vars));
        return {};
    }
    const bool solution = platform.dialogs.AskYesNo(SolutionQuestion(), SolutionTitle(), modAPI::Answer::Yes);
    const auto chosen = platform.saveDialog.ShowSaveWithExtension(BrailleFileFilter(), kBrailleFileExtension);
    if (!chosen)
        return {};
    QString refusal;
    if (!WriteBrailleFile(*chosen, BrailleFileBytes(vars, solution, hooks.processEvents), &refusal)) {
        TellSaveFailed(platform, *chosen, refusal);
        return {};
    }
    return QCoreApplication::translate("output", "Braille file saved: %1")
        .arg(Native(QFileInfo(*chosen).absoluteFilePath()));
}

} // namespace output
