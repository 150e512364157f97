// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundOutput.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QMediaDevices;

// Qt's audio sink on the system's default output (WASAPI on Windows), given each sound whole.
// The sink hands the sound server all it has read of a sound and cannot take it back but by
// closing its stream, so each sound starts a stream of its own: it is heard as late as a new
// stream takes (about 20 ms on PulseAudio, four times the server's own client).
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void open(const files::PcmFormat& format) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    files::PcmFormat format() const override { return m_format; }
    void play(const QByteArray& samples) override;
    void stop() override;
    bool working() const override { return m_working; }

private:
    // A stream for these samples (none for no samples), after a look for the device.
    void start(const QByteArray& samples);
    void dropSink();
    void tellWorking(bool working);

    files::PcmFormat m_format;
    bool m_open = false;
    bool m_working = true;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QMediaDevices> m_devices;
    QObject m_receiver;
};
