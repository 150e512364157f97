#pragma once

#include "shell/modAPI.h"

#include <QHash>
#include <QString>

class QSoundEffect;

// Plays WAV files asynchronously through Qt Multimedia; a new sound cuts off the one still playing,
// and a file that cannot be played gives the system's default beep instead. Without a sound device
// nothing is heard and the program goes on as usual. Only the sounds a board plays are loaded,
// each once it has passed the WAV check.
class QtSoundPlayer : public modAPI::SoundPlayer {
public:
    QtSoundPlayer();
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

private:
    QSoundEffect* effectFor(const QString& file);
    void stopPlaying();

    QHash<QString, QSoundEffect*> m_effects; // by file path; nullptr for a file that failed the check
    QHash<QString, QHash<QString, QString>> m_folderNames; // folder -> case-folded name -> name
    QSoundEffect* m_playing = nullptr;
};
