// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardReports.h"

#include "play/TimeRules.h"
#include "text/NumberEntry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace play {

// Builds the sentences the board tells on request, and reads a typed cell back into numbers.
// Nothing is kept between calls: the counts, times and grid size come in as arguments, and the
// letters round a cell through a callback. Rows and columns count from 1 throughout, and texts are
// translated in the "Board" context.
QString StatusText(const QString& cellName, int wordsFound, int wordCount, std::int32_t timeLimitMinutes,
                   std::uint32_t elapsed, int hints, std::optional<std::uint32_t> timeTaken) {
    QString text = QCoreApplication::translate("Board", "%1. %2 of %3 words found")
                       .arg(cellName)
                       .arg(wordsFound)
                       .arg(wordCount);
    if (hints > 0)
        text += hints == 1 ? QCoreApplication::translate("Board", ", 1 hint")
                           : QCoreApplication::translate("Board", ", %1 hints").arg(hints);
    text += QLatin1Char('.');
    // A time taken comes before the time left and is told even without a limit; with neither, the
    // text ends at the words found and the hints.
    if (timeTaken)
        text += QLatin1Char(' ') + TimeTakenText(*timeTaken);
    else if (timeLimitMinutes != 0)
        text += QLatin1Char(' ') + TimeRemainingText(timeLimitMinutes, elapsed);
    return text;
}

QString NeighboursText(GridCell cell, int rows, int cols, const std::function<HeardCell(GridCell)>& heard) {
    struct Around {
        const char* name;
        GridStep step;
    };
    // The order here is the order told. A row step of -1 goes up and a column step of 1 goes
    // right.
    static constexpr std::array<Around, 8> kAround = {{{QT_TRANSLATE_NOOP("Board", "up"), {-1, 0}},
                                                       {QT_TRANSLATE_NOOP("Board", "up-right"), {-1, 1}},
                                                       {QT_TRANSLATE_NOOP("Board", "right"), {0, 1}},
                                                       {QT_TRANSLATE_NOOP("Board", "down-right"), {1, 1}},
                                                       {QT_TRANSLATE_NOOP("Board", "down"), {1, 0}},
                                                       {QT_TRANSLATE_NOOP("Board", "down-left"), {1, -1}},
                                                       {QT_TRANSLATE_NOOP("Board", "left"), {0, -1}},
                                                       {QT_TRANSLATE_NOOP("Board", "up-left"), {-1, -1}}}};
    QStringList parts;
    for (const Around& around : kAround) {
        const GridCell next{cell.row + around.step.dr, cell.col + around.step.dc};
        // Checked before heard() is called, so the callback only gets cells inside the grid. From
        // row 1, column 1 of a larger grid, just right, down-right and down are left.
        if (next.row < 1 || next.row > rows || next.col < 1 || next.col > cols)
            continue;
        parts << QCoreApplication::translate("Board", around.name) + QLatin1Char(' ') +
                     LineText({heard(next)});
    }
    return parts.join(QStringLiteral(", "));
}

QString WordsLeftText(int wordsRemaining) {
    // One word has its own text because %n only puts in the number when no translation is loaded,
    // which would give "1 words left".
    return wordsRemaining == 1
               ? QCoreApplication::translate("Board", "1 word left")
               : QCoreApplication::translate("Board", "%n words left", nullptr, wordsRemaining);
}

CellAnswer ReadCellAnswer(const QString& answer, int rows, int cols) {
    // Two numbers, apart by a comma, blanks or both: "4, 10", "4 10".
    static const QRegularExpression kTwoNumbers(
        QStringLiteral(R"(^\s*([-+]?[0-9.]+)\s*[,;\s]\s*([-+]?[0-9.]+)\s*$)"));
    // The separator is required, so "410" is no match, while "4;10" is. Signs and dots get through
    // the pattern, leaving it to the range checks below to judge each number.
    const QRegularExpressionMatch match = kTwoNumbers.match(answer);
    if (!match.hasMatch())
        return {std::nullopt,
                QCoreApplication::translate("Board", "Type a row and a column, for example 4, 10.")};
    // The row is checked first, so when both numbers are out of range the problem names the row
    // alone.
    const auto row = WholeNumberInRange(match.captured(1), 1, rows);
    if (!row)
        return {std::nullopt, QCoreApplication::translate("Board", "Row must be 1 to %1.").arg(rows)};
    const auto col = WholeNumberInRange(match.captured(2), 1, cols);
    if (!col)
        return {std::nullopt, QCoreApplication::translate("Board", "Column must be 1 to %1.").arg(cols)};
    return {GridCell{*row, *col}, {}};
}

} // namespace play
