// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BriefTexts.h"

#include <QCoreApplication>

#include <cstdlib>

namespace play {

namespace {

// Builds the names that letter cells are called by and the short texts for finds, all looked up in
// the "Board" translation context. Both kinds of cell name end in WithState, so their state
// endings agree; BriefCellName falls back on FullCellName unless the move was one step along a row
// or a column. BriefAllFoundText gets its time from DurationText. Nothing is kept between calls.
QString Tr(const char* text) {
    return QCoreApplication::translate("Board", text);
}

// The name comes in by value, so the endings go onto a copy. Found goes before marked: a cell that
// is both ends in ", found, marked".
QString WithState(QString name, bool found, bool marked) {
    if (found)
        name += Tr(QT_TRANSLATE_NOOP("Board", ", found"));
    if (marked)
        name += Tr(QT_TRANSLATE_NOOP("Board", ", marked"));
    return name;
}

} // namespace

QString FullCellName(const QString& letter, GridCell cell, bool found, bool marked) {
    return WithState(
        Tr(QT_TRANSLATE_NOOP("Board", "%1, row %2, column %3")).arg(letter).arg(cell.row).arg(cell.col),
        found, marked);
}

QString BriefCellName(const QString& letter, GridCell from, GridCell to, bool found, bool marked) {
    // Distances without direction: from column 5 to column 4 gives rows 0 and cols 1, just as a
    // step to column 6 does.
    const int rows = std::abs(to.row - from.row);
    const int cols = std::abs(to.col - from.col);
    if (rows == 0 && cols == 1)
        return WithState(Tr(QT_TRANSLATE_NOOP("Board", "%1, column %2")).arg(letter).arg(to.col), found,
                         marked);
    if (rows == 1 && cols == 0)
        return WithState(Tr(QT_TRANSLATE_NOOP("Board", "%1, row %2")).arg(letter).arg(to.row), found, marked);
    // Reached also when from and to are the same cell, since both distances are then 0.
    return FullCellName(letter, to, found, marked);
}

QString BriefFoundText(const QString& word, int wordsRemaining) {
    return Tr(QT_TRANSLATE_NOOP("Board", "%1 found, %2 left")).arg(word).arg(wordsRemaining);
}

QString BriefAllFoundText(int wordCount, std::uint32_t elapsed) {
    return Tr(QT_TRANSLATE_NOOP("Board", "All %1 words found in %2"))
        .arg(wordCount)
        .arg(DurationText(elapsed));
}

// Cut down to whole seconds, not rounded: 252,900 ms is 252 seconds, so 4 minutes 12 seconds, and
// 999 ms is "0 seconds". Minutes don't roll over into hours: 3,600,000 ms is "60 minutes".
QString DurationText(std::uint32_t milliseconds) {
    const std::uint32_t seconds = milliseconds / 1000;
    const std::uint32_t minutes = seconds / 60;
    const std::uint32_t rest = seconds % 60;
    const int count = static_cast<int>(minutes);
    const int restCount = static_cast<int>(rest);
    // One is worded apart because %n picks a plural form only from a loaded translation; without
    // one it would read "1 minutes".
    const QString minutesText = minutes == 1
                                    ? Tr(QT_TRANSLATE_NOOP("Board", "1 minute"))
                                    : QCoreApplication::translate("Board", "%n minutes", nullptr, count);
    const QString secondsText = rest == 1
                                    ? Tr(QT_TRANSLATE_NOOP("Board", "1 second"))
                                    : QCoreApplication::translate("Board", "%n seconds", nullptr, restCount);
    // Tested before the seconds, so that a time of 0 reads "0 seconds" rather than "0 minutes".
    if (minutes == 0)
        return secondsText;
    if (rest == 0)
        return minutesText;
    return minutesText + QLatin1Char(' ') + secondsText;
}

} // namespace play
