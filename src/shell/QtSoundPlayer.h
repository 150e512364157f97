#pragma once

#include "shell/modAPI.h"

// Plays WAV files asynchronously; a new sound cuts off the one still playing.
class QtSoundPlayer : public modAPI::SoundPlayer {
public:
    void sndPlaySound(const QString& path) override;
};
