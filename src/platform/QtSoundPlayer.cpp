#include "platform/QtSoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

constexpr qint64 kWaveHeaderSize = 44;

} // namespace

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
    // name in any case ("A.wav" finds "a.wav").
    const QDir folder = info.dir();
    const QString wanted = info.fileName();
    const QStringList names = folder.entryList(QDir::Files);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

bool QtSoundPlayer::HasWaveHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kWaveHeaderSize);
    return header.size() == kWaveHeaderSize && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

void QtSoundPlayer::sndPlaySound(const QString& path) {
    preloadFolder(QFileInfo(path).absolutePath());
    const QString file = FindSoundFile(path);
    QSoundEffect* effect = file.isEmpty() || !HasWaveHeader(file) ? nullptr : effectFor(file);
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
    if (QSoundEffect* effect = m_effects.value(key))
        return effect;
    auto* effect = new QSoundEffect;
    // A file with a WAV header can still fail to decode; asked to play, it beeps instead.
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

void QtSoundPlayer::preloadFolder(const QString& folder) {
    // Every sound of a folder starts loading at its first use, so later sounds start at once.
    if (m_preloadedFolders.contains(folder))
        return;
    m_preloadedFolders.insert(folder);
    const QDir dir(folder);
    // Hidden files too: the full stop's "..wav" starts with a dot.
    const QStringList names =
        dir.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString file = dir.filePath(name);
        if (HasWaveHeader(file))
            effectFor(file);
    }
}

void QtSoundPlayer::stopPlaying() {
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
}
