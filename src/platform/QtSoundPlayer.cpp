// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include "files/WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QSet>

QtSoundPlayer::QtSoundPlayer(std::unique_ptr<SoundOutput> output)
    : m_output(std::move(output)) {
    m_output->onWorkingChanged = [this](bool working) {
        if (onCanPlayChanged)
            onCanPlayChanged(working);
    };
}

QtSoundPlayer::~QtSoundPlayer() {
    m_output->onWorkingChanged = nullptr;
}

QString QtSoundPlayer::FindSoundFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile())
        return info.filePath();
    // Names ignore case on Windows, where the sound files were named; elsewhere look for the same
    // name in any case ("A.wav" finds "a.wav"). Many letters have no file (a space, a sign): the
    // folder is listed once, not at every move onto one.
    const QString folder = info.absolutePath();
    auto names = m_folderNames.find(folder);
    if (names == m_folderNames.end()) {
        names = m_folderNames.insert(folder, {});
        QDirIterator it(folder, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            names->insert(name.toCaseFolded(), name);
        }
    }
    const QString name = names->value(info.fileName().toCaseFolded());
    return name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QStringList QtSoundPlayer::LoadedFiles() const {
    QStringList files;
    for (auto it = m_sounds.cbegin(); it != m_sounds.cend(); ++it) {
        if (it->decoded)
            files << it.key();
    }
    return files;
}

void QtSoundPlayer::PrepareSounds(const QStringList& paths) {
    m_folderNames.clear();
    // The sounds of an earlier board go; those of this board are decoded now, so that each only
    // has to be written when its letter is reached.
    QSet<QString> wanted;
    for (const QString& path : paths) {
        const QString file = FindSoundFile(path);
        if (!file.isEmpty())
            wanted.insert(QFileInfo(file).absoluteFilePath());
    }
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        if (wanted.contains(it.key()))
            ++it;
        else
            it = m_sounds.erase(it);
    }
    // The stream takes the format most of the board's sounds have, so that most play as they are.
    QMap<QPair<quint32, quint16>, int> formats;
    for (const QString& file : std::as_const(wanted)) {
        if (const Sound* sound = soundFor(file); sound && sound->decoded)
            ++formats[{sound->decoded->format.rate, sound->decoded->format.channels}];
    }
    if (formats.isEmpty())
        return;
    auto most = formats.cbegin();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        if (it.value() > most.value())
            most = it;
    }
    openFor({most.key().first, most.key().second});
}

void QtSoundPlayer::ReleaseSounds() {
    m_output->close();
}

bool QtSoundPlayer::CanPlay() {
    return m_output->working();
}

void QtSoundPlayer::openFor(const files::PcmFormat& format) {
    const bool changed = m_output->format() != format;
    m_output->open(format);
    if (!changed)
        return;
    for (Sound& sound : m_sounds) {
        if (sound.decoded)
            sound.samples = files::ConvertPcm(*sound.decoded, format);
    }
}

void QtSoundPlayer::sndPlaySound(const QString& path) {
    const QString file = FindSoundFile(path);
    const Sound* sound = file.isEmpty() ? nullptr : soundFor(file);
    if (!sound || !sound->decoded) {
        m_output->stop();
        Beep();
        return;
    }
    // A sound played with no board open opens the stream in its own format.
    if (!m_output->isOpen())
        openFor(m_output->format().rate ? m_output->format() : sound->decoded->format);
    m_output->play(sound->samples);
}

void QtSoundPlayer::Beep() {
    QApplication::beep();
}

QtSoundPlayer::Sound* QtSoundPlayer::soundFor(const QString& file) {
    const QString key = QFileInfo(file).absoluteFilePath();
    const QFileInfo info(key);
    if (const auto known = m_sounds.find(key); known != m_sounds.end()) {
        // A file that failed is read once, not at every key, until it is mended.
        if (known->decoded || (info.size() == known->size && info.lastModified() == known->modified))
            return &*known;
        m_sounds.erase(known);
    }
    Sound& sound = *m_sounds.insert(key, Sound{std::nullopt, {}, info.size(), info.lastModified()});
    sound.decoded = files::DecodePcm(files::ReadDecodableWave(key));
    if (sound.decoded)
        sound.samples = m_output->format().rate ? files::ConvertPcm(*sound.decoded, m_output->format())
                                                : sound.decoded->samples;
    return &sound;
}
