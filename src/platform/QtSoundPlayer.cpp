// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundPlayer.h"

#include "files/WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Qt Multimedia loads every sound on one thread, and deleting any sound effect waits until that
// thread has no load left: with one load that never ends, a delete would hang the game. So no
// effect is deleted while any load, of any player, is pending; effects that go meanwhile wait in
// retiredEffects.
// Never freed: an effect whose load never ends stays here, held, to the end of the program.
QSet<const QSoundEffect*>& pendingLoads() {
    static auto* effects = new QSet<const QSoundEffect*>;
    return *effects;
}

QList<QSoundEffect*>& retiredEffects() {
    static auto* effects = new QList<QSoundEffect*>;
    return *effects;
}

void deleteRetiredWhenNoLoadIsPending() {
    if (!pendingLoads().isEmpty())
        return;
    const QList<QSoundEffect*> effects = std::exchange(retiredEffects(), {});
    qDeleteAll(effects);
}

bool isLoading(const QSoundEffect* effect) {
    return effect->status() == QSoundEffect::Loading;
}

} // namespace

QtSoundPlayer::QtSoundPlayer(int loadTimeoutMs)
    : m_loadTimeoutMs(loadTimeoutMs) {}

QtSoundPlayer::~QtSoundPlayer() {
    // The effects go before the application does, while the audio system can still release them;
    // an effect whose load never ended stays: quitting does not wait for it.
    m_playing = nullptr;
    for (const Sound& sound : std::as_const(m_sounds)) {
        if (sound.effect)
            retire(sound.effect);
    }
    m_sounds.clear();
    deleteRetiredWhenNoLoadIsPending();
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
        if (it->effect)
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
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        if (wanted.contains(it.key()) || (it->effect && it->effect == m_playing)) {
            ++it;
            continue;
        }
        if (it->effect)
            retire(it->effect);
        it = m_sounds.erase(it);
    }
    for (const QString& file : std::as_const(wanted))
        soundFor(file);
}

void QtSoundPlayer::sndPlaySound(const QString& path) {
    const QString file = FindSoundFile(path);
    const Sound* sound = file.isEmpty() ? nullptr : soundFor(file);
    stopPlaying();
    if (!sound || hasFailed(*sound)) {
        Beep();
        return;
    }
    QSoundEffect* effect = sound->effect;
    // A sound still loading starts as soon as it is ready, or beeps once its time is up.
    m_playing = effect;
    effect->play();
    if (isLoading(effect)) {
        const int left = std::max(0, m_loadTimeoutMs - int(sound->loading.elapsed()));
        QTimer::singleShot(left, &m_context, [this, effect] {
            if (m_playing == effect && isLoading(effect)) {
                effect->stop();
                m_playing = nullptr;
                Beep();
            }
        });
    }
}

void QtSoundPlayer::Beep() {
    QApplication::beep();
}

QUrl QtSoundPlayer::DecoderSource(const QByteArray& wave) {
    return QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(wave.toBase64()));
}

bool QtSoundPlayer::hasFailed(const Sound& sound) const {
    if (!sound.effect || sound.effect->status() == QSoundEffect::Error)
        return true;
    return isLoading(sound.effect) && sound.loading.elapsed() >= m_loadTimeoutMs;
}

QtSoundPlayer::Sound* QtSoundPlayer::soundFor(const QString& file) {
    const QString key = QFileInfo(file).absoluteFilePath();
    const QFileInfo info(key);
    if (const auto known = m_sounds.find(key); known != m_sounds.end()) {
        // A file that failed is read once, not at every key, until it is mended.
        if (!hasFailed(*known) || (info.size() == known->size && info.lastModified() == known->modified))
            return &*known;
        if (known->effect == m_playing)
            stopPlaying();
        if (known->effect)
            retire(known->effect);
        m_sounds.erase(known);
    }
    Sound& sound = *m_sounds.insert(key, Sound{nullptr, info.size(), info.lastModified(), {}});
    const QByteArray wave = files::ReadDecodableWave(key);
    if (wave.isEmpty())
        return &sound;
    auto* effect = new QSoundEffect;
    pendingLoads().insert(effect);
    // A sound can still fail to decode; one asked to play then beeps instead.
    QObject::connect(effect, &QSoundEffect::statusChanged, &m_context, [this, effect] {
        if (effect->status() == QSoundEffect::Error && m_playing == effect) {
            m_playing = nullptr;
            Beep();
        }
    });
    // Not in the signal itself: an effect is not deleted while it is telling its status.
    QObject::connect(effect, &QSoundEffect::statusChanged, qApp, [effect] {
        if (isLoading(effect))
            return;
        pendingLoads().remove(effect);
        QTimer::singleShot(0, qApp, deleteRetiredWhenNoLoadIsPending);
    });
    effect->setSource(DecoderSource(wave));
    if (!isLoading(effect))
        pendingLoads().remove(effect);
    sound.effect = effect;
    sound.loading.start();
    return &sound;
}

void QtSoundPlayer::retire(QSoundEffect* effect) {
    if (m_playing == effect)
        stopPlaying();
    retiredEffects() << effect;
    deleteRetiredWhenNoLoadIsPending();
}

void QtSoundPlayer::stopPlaying() {
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
}
