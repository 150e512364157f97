// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundOutput.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QMediaDevices;
class SoundFeed;

// Qt's audio sink on the system's default output (WASAPI on Windows), fed from a buffer that gives
// the sound asked for, and silence between sounds, so that the stream never stops: a new sound
// replaces the one being read and is heard once what the sink holds has played.
class QtSoundOutput : public SoundOutput {
public:
    // How much the sink is asked to hold.
    static constexpr int kBufferUs = 10000;
    static constexpr int kRetryMs = 1000;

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
    void start();
    void dropSink();
    void tellWorking(bool working);

    files::PcmFormat m_format;
    bool m_open = false;
    bool m_working = true;
    bool m_retrying = false;
    std::unique_ptr<SoundFeed> m_feed;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QMediaDevices> m_devices;
    QObject m_receiver;
};
