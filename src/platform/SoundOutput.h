// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/PcmSound.h"

#include <QByteArray>

#include <functional>
#include <memory>

// One sound stream to the system's sound output, kept open while a board is: a key only writes
// the letter's samples into it, cutting off the one playing. Each system has an output of its own
// behind this (the sound server's client library where there is one, Qt's audio sink elsewhere).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Opens the stream in this format, or keeps it when it is open in it already.
    virtual void open(const files::PcmFormat& format) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual files::PcmFormat format() const = 0;
    // Plays the samples (in the stream's format) at once, cutting off what plays.
    virtual void play(const QByteArray& samples) = 0;
    // Cuts off what plays.
    virtual void stop() = 0;
    // False while nothing written can be heard: no server or device, or the stream failed. The
    // output tries again by itself, and tells onWorkingChanged (on the main thread) as it changes.
    virtual bool working() const = 0;
    std::function<void(bool working)> onWorkingChanged;
};

// The output this system plays through. LEXOMIR_SOUND_OUTPUT=qt picks Qt's audio sink where the
// sound server's own client is built in as well.
std::unique_ptr<SoundOutput> MakeSystemSoundOutput();
