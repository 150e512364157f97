// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardVoice.h"

#include "files/WaveFile.h"
#include "play/BoardState.h"
#include "shell/Translations.h"
#include "text/SpokenLanguage.h"

#include <QCoreApplication>
#include <QtEndian>

#include <array>
#include <cstring>

namespace {

// A letter as the speech engine is given it: a space would be said as nothing.
QString Spoken(const QString& letter) {
    return letter.trimmed().isEmpty() ? QCoreApplication::translate("Board", "space") : letter;
}

} // namespace

void BoardVoice::load(const QString& programFolder, const modVars& vars) {
    m_folder = programFolder;
    m_lengths.clear();
    QStringList letters;
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        for (int c = 1; c <= vars.puzzleCols; ++c)
            letters << vars.grid[r][c];
    }
    m_language = SpokenLanguageIn(letters, InterfaceLanguage());
}

std::optional<int> BoardVoice::soundLength(const QString& letter) {
    const auto known = m_lengths.find(letter);
    if (known != m_lengths.end())
        return known->second;
    // The checked sound is a 44-byte header (its byte rate at 28, its data's size at 40) and the data.
    const QByteArray wave = files::ReadDecodableWave(play::LetterSoundPath(m_folder, letter));
    std::optional<int> length;
    if (wave.size() >= 44) {
        std::array<uchar, 44> header;
        std::memcpy(header.data(), wave.constData(), header.size());
        const quint32 byteRate = qFromLittleEndian<quint32>(header.data() + 28);
        const quint32 dataBytes = qFromLittleEndian<quint32>(header.data() + 40);
        if (byteRate > 0)
            length = static_cast<int>(quint64(dataBytes) * 1000 / byteRate);
    }
    m_lengths[letter] = length;
    return length;
}

void BoardVoice::cellReached(Platform& platform, const QString& letter, const QString& cellName,
                             bool withPlace) {
    modAPI::Announcer& announcer = platform.announcer;
    const QString soundPath = play::LetterSoundPath(platform.programFolder, letter);
    if (!announcer.speaksItself()) {
        platform.sound.sndPlaySound(soundPath);
        return;
    }
    // The name begins with the letter and a comma; the rest is the place and the marks.
    const QString place = cellName.mid(letter.size() + 2);
    // Without a sound output the letter is spoken as one without a sound file is.
    const std::optional<int> length = platform.sound.CanPlay() ? soundLength(letter) : std::nullopt;
    if (length) {
        platform.sound.sndPlaySound(soundPath);
        if (withPlace)
            announcer.afterSound(*length, place);
        return;
    }
    // In place of the beep, in one utterance with the place; a window opening says the whole
    // cell itself.
    if (!withPlace)
        return;
    announcer.news(nullptr, cellName, {{Spoken(letter), m_language}, {place, {}}});
}

std::vector<modAPI::SpokenRun> BoardVoice::lineRuns(const std::vector<play::HeardCell>& cells) const {
    if (m_language.isEmpty())
        return {{play::LineText(cells), {}}};
    std::vector<modAPI::SpokenRun> runs;
    const auto add = [&runs](const QString& text, const QString& language) {
        if (!runs.empty() && runs.back().language == language)
            runs.back().text += QStringLiteral(", ") + text;
        else
            runs.push_back({text, language});
    };
    for (const play::HeardCell& cell : cells) {
        add(Spoken(cell.letter), m_language);
        if (cell.marked)
            add(QCoreApplication::translate("Board", "marked"), {});
        if (cell.found)
            add(QCoreApplication::translate("Board", "found"), {});
    }
    return runs;
}
