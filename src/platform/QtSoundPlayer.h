// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QSoundEffect;
class QUrl;

// Plays WAV files asynchronously through Qt Multimedia; a new sound cuts off the one still playing,
// and a file that cannot be played gives the system's default beep instead. Without a sound device
// nothing is heard and the program goes on as usual. Only the sounds a board plays are loaded,
// each once it has passed the WAV check; the decoder is given the sound that was checked, never
// the file, so nothing put under the name later reaches it.
class QtSoundPlayer : public modAPI::SoundPlayer {
public:
    // How long a sound may take to load before it counts as failed; a letter is heard at once
    // or never.
    static constexpr int kLoadTimeoutMs = 1500;

    explicit QtSoundPlayer(int loadTimeoutMs = kLoadTimeoutMs);
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void sndPlaySound(const QString& path) override;
    void PrepareSounds(const QStringList& paths) override;

    // The file that plays for path, looked up as Windows does, ignoring the case of the name;
    // the empty text when there is none. A folder is listed once until the next board opens.
    QString FindSoundFile(const QString& path);
    // The files loaded now (passed the check), by absolute path.
    QStringList LoadedFiles() const;

protected:
    // The system's default sound.
    virtual void Beep();
    // What the decoder is handed for a sound that passed the check: the sound's own bytes.
    virtual QUrl DecoderSource(const QByteArray& wave);

private:
    struct Sound {
        QSoundEffect* effect = nullptr; // nullptr for a file that failed the check
        // The file as it was checked: a failed file is checked again once either changes.
        qint64 size = -1;
        QDateTime modified;
        QElapsedTimer loading; // since the effect was given its source
    };

    Sound* soundFor(const QString& file);
    bool hasFailed(const Sound& sound) const;
    void retire(QSoundEffect* effect);
    void stopPlaying();

    const int m_loadTimeoutMs;
    QObject m_context;              // ends every connection and timer of this player with it
    QHash<QString, Sound> m_sounds; // by absolute file path
    QHash<QString, QHash<QString, QString>> m_folderNames; // folder -> case-folded name -> name
    QSoundEffect* m_playing = nullptr;
};
