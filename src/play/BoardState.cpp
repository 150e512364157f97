// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardState.h"

#include <QSet>

namespace play {

QString LetterSoundPath(const QString& programFolder, const QString& cellText) {
    return programFolder + QLatin1Char('/') + cellText.trimmed() + QStringLiteral(".wav");
}

QString CueSoundPath(const QString& programFolder, const QString& fileName) {
    return programFolder + QLatin1Char('/') + fileName;
}

QStringList BoardSoundPaths(const QString& programFolder, const modVars& vars) {
    QStringList paths;
    QSet<QString> seen;
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            const QString& letter = vars.grid[r][c];
            if (!letter.trimmed().isEmpty() && !seen.contains(letter)) {
                seen.insert(letter);
                paths << LetterSoundPath(programFolder, letter);
            }
        }
    }
    for (const char* cue : {"mark.wav", "wrong.wav", "cheer1.wav", "cheer2.wav"})
        paths << CueSoundPath(programFolder, QString::fromLatin1(cue));
    return paths;
}

} // namespace play
