// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/LineReading.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The board's part of the game's own speech, while the game speaks for itself: after a letter's
// own sound, the cell's place ("row 2, column 3"); a letter without a sound file spoken in the
// language of the list's script in place of the beep; line reads in that language too. Without
// the game's speech the letter's sound (or the beep) is all the board plays, as a screen reader
// says the rest.
class BoardVoice {
public:
    // A new board: its letters' sounds are looked at as they are first reached.
    void load(const QString& programFolder, const modVars& vars);
    // The language the list's letters are spoken in; empty for the interface's own voice.
    const QString& language() const { return m_language; }

    // The cursor reached a cell: its letter is heard, then its place unless withPlace is false (a
    // window opening says the whole cell). cellName is what the screen reader calls the cell.
    void cellReached(Platform& platform, const QString& letter, const QString& cellName, bool withPlace);
    // A line read as it is spoken: the letters in the list's language, the words about them in
    // the interface's.
    std::vector<modAPI::SpokenRun> lineRuns(const std::vector<play::HeardCell>& cells) const;

private:
    // How long the letter's sound lasts; nothing when its file will not play.
    std::optional<int> soundLength(const QString& letter);

    QString m_folder;
    QString m_language;
    std::map<QString, std::optional<int>> m_lengths;
};
