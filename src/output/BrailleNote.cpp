// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleNote.h"

#include "output/BrailleLines.h"

#include <QCoreApplication>
#include <QStringList>

namespace output {
namespace {

// UEB transcriber's note indicators.
const QByteArray kNoteOpens = QByteArrayLiteral("@.<");
const QByteArray kNoteCloses = QByteArrayLiteral("@.>");

// Notes start in cell 7 and run over in cell 5, where the line has room for it.
constexpr Margins kNoteMargins{6, 4};
constexpr int kNarrowestNoteLine = 20;

QString CodesSentence(const BrailleCodes& codes) {
    if (codes.byScript.size() <= 1)
        return QCoreApplication::translate("output", "Code: %1.").arg(CodeName(codes.main));
    QStringList parts;
    for (const auto& [script, code] : codes.byScript)
        parts << QCoreApplication::translate("output", "%1 letters in %2")
                     .arg(ScriptName(script), CodeName(code));
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace

std::vector<QByteArray> TranscribersNote(const NoteFacts& facts, const GridLayout& grid, int cellsPerLine) {
    QStringList sentences;
    sentences << CodesSentence(facts.codes);
    if (facts.capitals || grid.capitalsUnmarked)
        sentences << QCoreApplication::translate("output", "Capitals are not marked.");
    if (facts.standIn)
        sentences << QCoreApplication::translate("output", "A full cell is a letter with no braille sign.");
    if (facts.hidden)
        sentences << QCoreApplication::translate("output", "Words are hidden: one x for each letter.");
    sentences << (grid.spaced ? QCoreApplication::translate("output", "Grid letters are spaced.")
                              : QCoreApplication::translate("output", "Grid letters stand side by side."));
    if (grid.numbered)
        sentences << QCoreApplication::translate("output", "Each grid row starts with its number.");
    else
        sentences << QCoreApplication::translate("output", "Grid rows are not numbered.");
    if (facts.gridGoesOn)
        sentences << (facts.pagesNameRows
                          ? QCoreApplication::translate("output", "Each further grid page names its rows.")
                          : QCoreApplication::translate("output", "The grid goes on over several pages."));
    if (grid.wideColumns)
        sentences << QCoreApplication::translate("output", "A letter of several cells widens its column.");
    if (grid.digits)
        sentences << QCoreApplication::translate("output", "Digits keep their number sign.");
    if (grid.punctuation)
        sentences << QCoreApplication::translate("output", "A mark in the grid is its own sign.");
    if (grid.dialytika)
        sentences << QCoreApplication::translate("output", "Dots 45 before a letter mark its dialytika.");
    // Hebrew braille writes a final form as its plain letter: the fill draws no final form, so
    // the letters the reader feels spell no word that the board would refuse.
    for (const auto& [script, code] : facts.codes.byScript) {
        if (script == QChar::Script_Hebrew)
            sentences << QCoreApplication::translate(
                "output", "A final letter shares its plain letter's cell; only words hold final "
                          "letters.");
    }
    if (facts.divided)
        sentences << QCoreApplication::translate("output", "A divided word ends its line with dot 5.");

    // One paragraph: the note is read once, and every line it takes is a line less for the puzzle.
    const Margins margins = cellsPerLine >= kNarrowestNoteLine ? kNoteMargins : Margins{};
    BrailleCells text = Cells(kNoteOpens, -1);
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        if (i > 0)
            Append(text, Cells(QByteArray(1, kBlank), -3), 0);
        Append(text, Translate(sentences[i], TextBraille()), static_cast<int>(i) << 12);
    }
    Append(text, Cells(kNoteCloses, -2), 0);
    return Wrap(text, cellsPerLine, margins);
}

} // namespace output
