#include "output/PuzzleOutput.h"

#include "files/ReplaceFile.h"
#include "output/BrailleFile.h"
#include "output/BraillePage.h"
#include "output/PrintJob.h"
#include "output/SavedPuzzle.h"

namespace output {
namespace {

const QString kSeparateQuestion = QStringLiteral(
    "Store word list in separate file? Choose yes to store word list in a different file, or no to "
    "store the word list along with the puzzle in the same file.");
const QString kSeparateTitle = QStringLiteral("Question");

const QString kSolutionQuestion = QStringLiteral(
    "Do you want to print a solution page as well? The solution page specifies where in the puzzle the "
    "words can be found.");
const QString kSolutionTitle = QStringLiteral("Solution?");

const QString kWillNotFit = QStringLiteral(
    "Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different "
    "printer, or choose a smaller font size.");
const QString kTooWideForBraille = QStringLiteral(
    "The puzzle is too wide for your braille page. Please create a smaller puzzle and try again.");

// The size the font list proposes.
constexpr int kProposedFontSize = 12;

const QString kLinesPrompt = QStringLiteral(
    "How many lines on your braille page? If you are unsure, try the default by pressing enter");
const QString kLinesTitle = QStringLiteral("Lines Per Page");
const QString kLengthPrompt =
    QStringLiteral("What is your braille line length? If you are unsure, try the default by pressing enter");
const QString kLengthTitle = QStringLiteral("Line Length");

// Failures after the dialogs are told: a player who cannot see the disk or the printer would
// otherwise never learn that nothing came out.
QString SaveFailedText(const QString& path) {
    return QStringLiteral(
               "Error. The puzzle could not be saved to %1. Please choose a different file name or "
               "folder and try again.")
        .arg(path);
}
// A target that is no file (a device, a pipe, a folder) is refused, and the message says what it is.
QString SaveRefusedText(const QString& path, const QString& refusal) {
    return QStringLiteral(
               "Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please "
               "choose a different file name or folder and try again.")
        .arg(path, refusal);
}
void TellSaveFailed(Platform& platform, const QString& path, const QString& refusal) {
    platform.dialogs.Message(refusal.isEmpty() ? SaveFailedText(path) : SaveRefusedText(path, refusal));
}
const QString kPrintFailed =
    QStringLiteral("Error. The puzzle could not be printed. Please check the printer and try again.");

void PrintFailed(PrintingService& printer, Platform& platform) {
    printer.KillDoc();
    const QString file = printer.OutputFile();
    if (file.isEmpty()) {
        platform.dialogs.Message(kPrintFailed);
        return;
    }
    // Printing to a file puts it in place only once it is whole: the old file is still there.
    platform.dialogs.Message(
        QStringLiteral("Error. The puzzle could not be printed to the file %1, which was left as it was. "
                       "Please choose a different file name or folder and try again.")
            .arg(file));
}

// The two questions of the braille page model; the boxes always propose 23 and 35. Cancel (the
// empty answer) in either ends the command, as a cancelled print dialog does: false.
bool AskBraillePage(modVars& vars, Platform& platform) {
    const QString lines = platform.dialogs.InputBox(kLinesPrompt, kLinesTitle, QStringLiteral("23"));
    if (lines.isEmpty())
        return false;
    vars.brailleLinesPerPage = BrailleSetting(lines, kDefaultBrailleLines);
    const QString length = platform.dialogs.InputBox(kLengthPrompt, kLengthTitle, QStringLiteral("35"));
    if (length.isEmpty())
        return false;
    vars.brailleLineLength = BrailleSetting(length, kDefaultBrailleLength);
    return true;
}

void OutputPuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks, const QString& outputKind) {
    if (outputKind == kBrailleKind && !FitsBrailleLine(vars)) {
        platform.dialogs.Message(kTooWideForBraille);
        return;
    }

    auto choice = platform.printDialog.ShowPrinterFor(outputKind == kBrailleKind);
    if (!choice || !choice->printer)
        return;
    if (outputKind == kBrailleKind && choice->brailleQueue) {
        // A braille queue gets the braille-ready file: drawn as graphics, the layout would not
        // survive the way to the embosser. Letters of more than one cell may make it too wide.
        if (!BrailleFileFits(vars)) {
            platform.dialogs.Message(kTooWideForBraille);
            return;
        }
        const bool solution =
            platform.dialogs.AskYesNo(kSolutionQuestion, kSolutionTitle, modAPI::Answer::Yes);
        if (!choice->brailleQueue->Send(BrailleFileBytes(vars, solution, hooks.processEvents),
                                        choice->copies))
            platform.dialogs.Message(kPrintFailed);
        return;
    }
    PrintingService& printer = *choice->printer;

    PrintJob job(vars, printer, outputKind);
    job.Start(choice->copies);
    if (printer.Failed()) {
        PrintFailed(printer, platform);
        return;
    }

    job.printFontSize = kDefaultBodySize;
    if (outputKind == kPrintKind)
        job.printFontSize = hooks.chooseFontSize ? hooks.chooseFontSize() : kProposedFontSize;

    const bool solution = platform.dialogs.AskYesNo(kSolutionQuestion, kSolutionTitle, modAPI::Answer::Yes);

    if (!job.PrintPuzzlePages()) {
        platform.dialogs.Message(kWillNotFit);
        return;
    }
    if (solution)
        job.PrintSolution(hooks.processEvents);

    if (printer.Failed() || !printer.EndDoc())
        PrintFailed(printer, platform);
}

} // namespace

void SavePuzzle(const modVars& vars, Platform& platform) {
    const auto chosen = platform.saveDialog.ShowSave(kSaveFilter);
    if (!chosen)
        return;
    const bool separate = platform.dialogs.AskYesNo(kSeparateQuestion, kSeparateTitle, modAPI::Answer::Yes);

    QString refusal;
    if (!separate) {
        if (!WriteTextFile(*chosen, OneFileText(vars), &refusal))
            TellSaveFailed(platform, *chosen, refusal);
        return;
    }
    // Both names are looked at first: half a puzzle (the words without their grid) is no save.
    const QString puzzlePath = DerivedPuzzleName(*chosen);
    for (const QString& path : {*chosen, puzzlePath}) {
        if (!files::CanReplaceFile(path, &refusal)) {
            TellSaveFailed(platform, path, refusal);
            return;
        }
    }
    // The word list file stays when the puzzle file cannot be written.
    if (!WriteTextFile(*chosen, WordListFileText(vars), &refusal)) {
        TellSaveFailed(platform, *chosen, refusal);
        return;
    }
    if (!WriteTextFile(puzzlePath, PuzzleFileText(vars), &refusal))
        TellSaveFailed(platform, puzzlePath, refusal);
}

void PrintPuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    OutputPuzzle(vars, platform, hooks, kPrintKind);
}

void BraillePuzzle(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    if (!AskBraillePage(vars, platform))
        return;
    OutputPuzzle(vars, platform, hooks, kBrailleKind);
}

void SaveBrailleFile(modVars& vars, Platform& platform, const BoardHooks& hooks) {
    if (!AskBraillePage(vars, platform))
        return;
    if (!BrailleFileFits(vars)) {
        platform.dialogs.Message(kTooWideForBraille);
        return;
    }
    const bool solution = platform.dialogs.AskYesNo(kSolutionQuestion, kSolutionTitle, modAPI::Answer::Yes);
    const auto chosen = platform.saveDialog.ShowSaveWithExtension(kBrailleFileFilter, kBrailleFileExtension);
    if (!chosen)
        return;
    QString refusal;
    if (!WriteBrailleFile(*chosen, BrailleFileBytes(vars, solution, hooks.processEvents), &refusal))
        TellSaveFailed(platform, *chosen, refusal);
}

} // namespace output
