// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/SavedPuzzle.h"

#include "files/ReplaceFile.h"
#include "wordlists/WordListFiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace output {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Writing a block "as a line" adds one line end after it, so each block is followed by an empty line.
QString asLine(const QString& text) {
    return text + kLineEnd;
}

} // namespace

QString SaveFilter() {
    return QCoreApplication::translate("output", "Text Files (*.txt)|*.txt",
                                       "the part after | is the pattern");
}

QString WordListHeader() {
    return QCoreApplication::translate("output", "***Lexomir Word List:");
}

QString PuzzleHeader() {
    return QCoreApplication::translate("output", "***Lexomir Puzzle:");
}

QString WordListText(const modVars& vars) {
    QString text;
    const int count = std::clamp(vars.wordCount, 0, kMaxWords);
    for (int i = 1; i <= count; ++i)
        text += QString::number(i) + QStringLiteral(". ") + vars.words[i] + kLineEnd;
    return text;
}

bool NeedsSeparateCells(const modVars& vars) {
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            for (const char32_t code : vars.grid[r][c].toUcs4()) {
                const auto direction = QChar::direction(code);
                const auto category = QChar::category(code);
                if (direction == QChar::DirR || direction == QChar::DirAL ||
                    QChar::joiningType(code) != QChar::Joining_None || category == QChar::Mark_NonSpacing ||
                    category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing)
                    return true;
            }
        }
    }
    return false;
}

QString PuzzleText(const modVars& vars) {
    QString text;
    const int rows = std::clamp<int>(vars.puzzleRows, 0, kMaxGridSize);
    const int cols = std::clamp<int>(vars.puzzleCols, 0, kMaxGridSize);
    // Letters that an editor would join, reorder or stack on their neighbours each stand alone,
    // after a left-to-right mark, so that the rows read left to right as on the board.
    const bool separate = NeedsSeparateCells(vars);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (separate)
                text += c == 1 ? QString(kLeftToRightMark) : QString(kCellSeparator) + kLeftToRightMark;
            text += vars.grid[r][c];
        }
        text += kLineEnd;
    }
    return text;
}

QString OneFileText(const modVars& vars) {
    return asLine(WordListHeader()) + kLineEnd + asLine(WordListText(vars)) + kLineEnd + kLineEnd +
           asLine(PuzzleHeader()) + kLineEnd + asLine(PuzzleText(vars));
}

QString WordListFileText(const modVars& vars) {
    return asLine(WordListHeader()) + kLineEnd + asLine(WordListText(vars));
}

QString PuzzleFileText(const modVars& vars) {
    return asLine(PuzzleHeader()) + kLineEnd + asLine(PuzzleText(vars));
}

QString DerivedPuzzleName(const QString& chosenPath) {
    // Only a real ".txt" is taken off: cutting four characters of any other name would put the
    // puzzle under a name nobody chose, even in the folder above.
    const QString stem = chosenPath.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                             ? chosenPath.left(chosenPath.size() - 4)
                             : chosenPath;
    return stem + QStringLiteral("-puzzle.txt");
}

bool WriteTextFile(const QString& path, const QString& text, QString* refusal) {
    // Written beside the old file and renamed over it once complete: a full disk must not cost
    // the player the file that was there.
    return files::ReplaceFile(path, wordlists::EncodeListText(text), refusal);
}

} // namespace output
