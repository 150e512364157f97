// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleNote.h"

#include "output/BrailleLines.h"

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
        return QStringLiteral("Code: %1.").arg(QString::fromLatin1(codes.main.name));
    QStringList parts;
    for (const auto& [script, code] : codes.byScript)
        parts << QStringLiteral("%1 letters in %2").arg(ScriptName(script), QString::fromLatin1(code.name));
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace

std::vector<QByteArray> TranscribersNote(const NoteFacts& facts, const GridLayout& grid, int cellsPerLine) {
    QStringList sentences;
    sentences << CodesSentence(facts.codes);
    if (facts.capitals || grid.capitalsUnmarked)
        sentences << QStringLiteral("Capitals are not marked.");
    if (facts.standIn)
        sentences << QStringLiteral("A full cell is a letter with no braille sign.");
    if (facts.hidden)
        sentences << QStringLiteral("Words are hidden: one x for each letter.");
    sentences << (grid.spaced ? QStringLiteral("Grid letters are spaced.")
                              : QStringLiteral("Grid letters stand side by side."));
    if (grid.numbered)
        sentences << QStringLiteral("Each grid row starts with its number.");
    else
        sentences << QStringLiteral("Grid rows are not numbered.");
    if (facts.gridGoesOn)
        sentences << (facts.pagesNameRows ? QStringLiteral("Each further grid page names its rows.")
                                          : QStringLiteral("The grid goes on over several pages."));
    if (grid.wideColumns)
        sentences << QStringLiteral("A letter of several cells widens its column.");
    if (grid.digits)
        sentences << QStringLiteral("Digits keep their number sign.");
    if (grid.punctuation)
        sentences << QStringLiteral("A mark in the grid is its own sign.");
    if (grid.dialytika)
        sentences << QStringLiteral("Dots 45 before a letter mark its dialytika.");
    // Hebrew braille writes a final form as its plain letter: the fill draws no final form, so
    // the letters the reader feels spell no word that the board would refuse.
    for (const auto& [script, code] : facts.codes.byScript) {
        if (script == QChar::Script_Hebrew)
            sentences << QStringLiteral(
                "A final letter shares its plain letter's cell; only words hold final "
                "letters.");
    }
    if (facts.divided)
        sentences << QStringLiteral("A divided word ends its line with dot 5.");

    // One paragraph: the note is read once, and every line it takes is a line less for the puzzle.
    const Margins margins = cellsPerLine >= kNarrowestNoteLine ? kNoteMargins : Margins{};
    BrailleCells text = Cells(kNoteOpens, -1);
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        if (i > 0)
            Append(text, Cells(QByteArray(1, kBlank), -3), 0);
        Append(text, Translate(sentences[i], EnglishBraille()), static_cast<int>(i) << 12);
    }
    Append(text, Cells(kNoteCloses, -2), 0);
    return Wrap(text, cellsPerLine, margins);
}

} // namespace output
