#include "platform/QtSoundPlayer.h"

#include "files/WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
    // The effects go before the application does, while the audio system can still release them.
    m_playing = nullptr;
    qDeleteAll(m_effects);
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
    for (auto it = m_effects.cbegin(); it != m_effects.cend(); ++it) {
        if (it.value())
            files << it.key();
    }
    return files;
}

void QtSoundPlayer::PrepareSounds(const QStringList& paths) {
    m_folderNames.clear();
    // The sounds of an earlier board go, except one still playing; those of this board load now,
    // so that each starts at once when its letter is reached.
    QSet<QString> wanted;
    for (const QString& path : paths) {
        const QString file = FindSoundFile(path);
        if (!file.isEmpty())
            wanted.insert(QFileInfo(file).absoluteFilePath());
    }
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if (wanted.contains(it.key()) || (it.value() && it.value() == m_playing)) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_effects.erase(it);
    }
    for (const QString& file : std::as_const(wanted))
        effectFor(file);
}

void QtSoundPlayer::sndPlaySound(const QString& path) {
    const QString file = FindSoundFile(path);
    QSoundEffect* effect = file.isEmpty() ? nullptr : effectFor(file);
    stopPlaying();
    if (!effect || effect->status() == QSoundEffect::Error) {
        Beep();
        return;
    }
    // A sound still loading starts as soon as it is ready.
    m_playing = effect;
    effect->play();
}

void QtSoundPlayer::Beep() {
    QApplication::beep();
}

QSoundEffect* QtSoundPlayer::effectFor(const QString& file) {
    const QString key = QFileInfo(file).absoluteFilePath();
    if (const auto known = m_effects.constFind(key); known != m_effects.cend())
        return known.value();
    // The decoder believes the sizes a file claims: only a file that passed the check reaches it.
    // One that fails is remembered, so it is read once, not at every key.
    if (!files::IsPlayableWaveFile(key)) {
        m_effects.insert(key, nullptr);
        return nullptr;
    }
    auto* effect = new QSoundEffect;
    // A file with a sound header can still fail to decode; asked to play, it beeps instead.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error && m_playing == effect) {
            m_playing = nullptr;
            Beep();
        }
    });
    effect->setSource(QUrl::fromLocalFile(key));
    m_effects.insert(key, effect);
    return effect;
}

void QtSoundPlayer::stopPlaying() {
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
}
