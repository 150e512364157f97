#pragma once

#include "shell/modAPI.h"

#include <QHash>
#include <QSet>
#include <QString>

class QSoundEffect;

// Plays WAV files asynchronously through Qt Multimedia; a new sound cuts off the one still playing,
// and a file that cannot be played gives the system's default beep instead. Without a sound device
// nothing is heard and the program goes on as usual.
class QtSoundPlayer : public modAPI::SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void sndPlaySound(const QString& path) override;

    // The file that plays for path, looked up as Windows does, ignoring the case of the name;
    // the empty text when there is none.
    static QString FindSoundFile(const QString& path);
    // True when the file starts with a RIFF/WAVE header. Anything else is never loaded: in this
    // Qt version such a file stays loading for ever and then blocks the program at exit.
    static bool HasWaveHeader(const QString& path);

protected:
    // The system's default sound.
    virtual void Beep();

private:
    QSoundEffect* effectFor(const QString& file);
    void preloadFolder(const QString& folder);
    void stopPlaying();

    QHash<QString, QSoundEffect*> m_effects; // by file path, loaded once
    QSet<QString> m_preloadedFolders;
    QSoundEffect* m_playing = nullptr;
};
