// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardState.h"

#include <QSet>

namespace play {

// Works out which sound files a board needs, as paths in the program's folder. Letter and cue
// paths are built here alone, so the list of a board's sounds and a single sound's path agree.
QString LetterSoundPath(const QString& programFolder, const QString& cellText) {
    return programFolder + QLatin1Char('/') + cellText.trimmed() + QStringLiteral(".wav");
}

QString CueFileName(Cue cue) {
    switch (cue) {
    case Cue::Mark:
        return QStringLiteral("mark.wav");
    case Cue::Wrong:
        return QStringLiteral("wrong.wav");
    case Cue::Cheer:
        return QStringLiteral("cheer1.wav");
    case Cue::LateCheer:
        return QStringLiteral("cheer2.wav");
    }
    return {};
}

QString CueSoundPath(const QString& programFolder, Cue cue) {
    return programFolder + QLatin1Char('/') + CueFileName(cue);
}

QStringList BoardSoundPaths(const QString& programFolder, const modVars& vars) {
    QStringList paths;
    QSet<QString> seen;
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            const QString& letter = vars.grid[r][c];
            // Blank cells add no path, and a repeated letter adds one: a grid holding a, b, b, a
            // gives two letter paths, then the four cues.
            if (!letter.trimmed().isEmpty() && !seen.contains(letter)) {
                seen.insert(letter);
                paths << LetterSoundPath(programFolder, letter);
            }
        }
    }
    for (const Cue cue : kCues)
        paths << CueSoundPath(programFolder, cue);
    return paths;
}

} // namespace play
