// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundOutput.h"

#include <QElapsedTimer>
#include <QObject>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A playback stream of the PulseAudio server (or PipeWire's PulseAudio server) through its client
// library, asking for a few milliseconds of latency. A sound cuts off the last by flushing what the
// server holds of the stream before it is written. When the server goes or the stream fails, the
// output says so and connects again each second until the server is back.
class PulseSoundOutput : public SoundOutput {
public:
    // The latency the stream asks of the server.
    static constexpr int kTargetLatencyUs = 5000;
    // A sound asked for while the stream is being made plays once it is ready, if that is this soon.
    static constexpr int kLateStartMs = 300;
    static constexpr int kRetryMs = 1000;

    PulseSoundOutput();
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput&) = delete;
    PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

    void open(const files::PcmFormat& format) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    files::PcmFormat format() const override { return m_format; }
    void play(const QByteArray& samples) override;
    void stop() override;
    bool working() const override { return m_working; }

private:
    static void contextStateChanged(pa_context* context, void* self);
    static void streamStateChanged(pa_stream* stream, void* self);

    // These run with the main loop locked.
    void connectContext();
    void createStream();
    void dropStream();
    void dropContext();
    void failed();
    void ready();
    void writeLocked(const QByteArray& samples);

    void tellWorking(bool working);
    void retry();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    files::PcmFormat m_format;
    bool m_open = false;
    bool m_working = true; // as last told, on the main thread
    bool m_retrying = false;
    QByteArray m_waiting; // the sound asked for before the stream was ready
    QElapsedTimer m_waitingSince;
    QObject m_receiver; // where the server's thread posts what the main thread is to do
};
