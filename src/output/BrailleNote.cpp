#include "output/BrailleNote.h"

#include "output/BrailleLines.h"

#include <QStringList>

namespace output {
namespace {

// UEB transcriber's note indicators.
const QByteArray kNoteOpens = QByteArrayLiteral("@.<");
const QByteArray kNoteCloses = QByteArrayLiteral("@.>");

} // namespace

std::vector<QByteArray> TranscribersNote(const BrailleCode& code, const GridLayout& grid, bool standIn,
                                         bool continued, bool gridGoesOn, int cellsPerLine) {
    QStringList sentences;
    sentences << QStringLiteral("The words are in %1.").arg(QString::fromLatin1(code.name));
    if (standIn)
        sentences << QStringLiteral("A full cell stands for a letter that has no sign in this code.");
    if (grid.spaced)
        sentences << QStringLiteral("The grid has a blank cell between its letters.");
    else
        sentences << QStringLiteral("The grid is too wide for blank cells between its letters: they stand "
                                    "side by side.");
    if (grid.numbered)
        sentences << QStringLiteral("Each grid row begins with its row number.");
    if (grid.wideColumns)
        sentences << QStringLiteral("A letter of more than one cell makes its column as wide; shorter "
                                    "letters stand at the right of the column.");
    if (grid.digits)
        sentences << QStringLiteral("A digit in the grid keeps its number sign.");
    if (grid.punctuation)
        sentences << QStringLiteral("A punctuation mark in the grid is its own braille sign.");
    if (grid.capitalsUnmarked)
        sentences << QStringLiteral("Capital letters are not marked in the grid.");
    if (gridGoesOn)
        sentences << QStringLiteral("The grid goes on over more than one page; each further page begins with "
                                    "Puzzle continued.");
    if (continued)
        sentences << QStringLiteral("A word too long for its line ends the line with dot 5 and goes on in "
                                    "cell 3 of the next line.");

    std::vector<QByteArray> lines;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        BrailleCells text;
        if (i == 0)
            Append(text, Cells(kNoteOpens, -1), 0);
        Append(text, Translate(sentences[i], EnglishBraille()), 0);
        if (i + 1 == sentences.size())
            Append(text, Cells(kNoteCloses, -2), 0);
        for (QByteArray& line : Wrap(text, cellsPerLine, 0))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace output
