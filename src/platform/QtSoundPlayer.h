// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/PcmSound.h"
#include "platform/SoundOutput.h"
#include "shell/modAPI.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

// Plays WAV files through one sound stream that stays open while a board is: each sound that passes
// the WAV check is decoded once, when the board loads it, and a key only writes its samples into the
// stream, cutting off the one playing. A file that cannot be played gives the system's default beep
// instead. Without a sound output (no device, no server, a failed stream) nothing is heard, the
// player says so through CanPlay, and the output comes back by itself once it can.
class QtSoundPlayer : public modAPI::SoundPlayer {
public:
    explicit QtSoundPlayer(std::unique_ptr<SoundOutput> output = MakeSystemSoundOutput());
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void sndPlaySound(const QString& path) override;
    void PrepareSounds(const QStringList& paths) override;
    void ReleaseSounds() override;
    bool CanPlay() override;

    // The file that plays for path, looked up as Windows does, ignoring the case of the name;
    // the empty text when there is none. A folder is listed once until the next board opens.
    QString FindSoundFile(const QString& path);
    // The files loaded now (passed the check), by absolute path.
    QStringList LoadedFiles() const;

protected:
    // The system's default sound.
    virtual void Beep();

private:
    struct Sound {
        std::optional<files::PcmSound> decoded; // nothing for a file that failed the check
        QByteArray samples;                     // in the stream's format
        // The file as it was checked: a failed file is checked again once either changes.
        qint64 size = -1;
        QDateTime modified;
    };

    Sound* soundFor(const QString& file);
    void openFor(const files::PcmFormat& format);

    std::unique_ptr<SoundOutput> m_output;
    QHash<QString, Sound> m_sounds;                        // by absolute file path
    QHash<QString, QHash<QString, QString>> m_folderNames; // folder -> case-folded name -> name
};
