// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PulseSoundOutput.h"

#include <QTimer>

#include <pulse/pulseaudio.h>

namespace {

// Holds the client library's main loop while the main thread works on its objects.
class LoopLock {
public:
    // Taken by main-thread code for as long as it is in scope. The state callbacks run on the
    // loop's own thread with the loop already locked, so they call the members directly and must
    // not take it.
    explicit LoopLock(pa_threaded_mainloop* loop)
        : m_loop(loop) {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

// True for a null context and for one that is unconnected, failed or terminated. One still
// connecting counts as good, so a retry leaves it to finish.
bool contextGone(pa_context* context) {
    return !context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
}

} // namespace

PulseSoundOutput::PulseSoundOutput() {
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        m_working = false;
        return;
    }
    pa_threaded_mainloop_set_name(m_loop, "lexomir-sound");
    {
        // The loop is not running yet, and no callback can come before the context is set up.
        LoopLock lock(m_loop);
        connectContext();
    }
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        m_context = nullptr;
        m_working = false;
    }
}

PulseSoundOutput::~PulseSoundOutput() {
    if (!m_loop)
        return;
    {
        // The lock has to be released before the loop is stopped: stopping waits for the loop's
        // thread to end, and that thread needs the lock to get there.
        LoopLock lock(m_loop);
        dropStream();
        dropContext();
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSoundOutput::open(const files::PcmFormat& format) {
    if (!m_loop)
        return;
    LoopLock lock(m_loop);
    // Opening again with the same format keeps the stream and what it is playing; another format
    // needs a new stream.
    if (m_open && m_format == format && m_stream)
        return;
    dropStream();
    m_format = format;
    m_open = true;
    createStream();
}

void PulseSoundOutput::close() {
    if (!m_loop)
        return;
    LoopLock lock(m_loop);
    // With this false, createStream() does nothing, so a later reconnection brings no stream back.
    // The context stays connected for the next open().
    m_open = false;
    m_waiting.clear();
    dropStream();
}

void PulseSoundOutput::play(const QByteArray& samples) {
    if (!m_loop || samples.isEmpty())
        return;
    LoopLock lock(m_loop);
    writeLocked(samples);
}

void PulseSoundOutput::stop() {
    if (!m_loop)
        return;
    LoopLock lock(m_loop);
    // Otherwise a stream that becomes ready just after this would still start the sound.
    m_waiting.clear();
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        if (pa_operation* flushing = pa_stream_flush(m_stream, nullptr, nullptr))
            pa_operation_unref(flushing);
    }
}

void PulseSoundOutput::connectContext() {
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lexomir");
    if (!m_context) {
        failed();
        return;
    }
    pa_context_set_state_callback(m_context, &PulseSoundOutput::contextStateChanged, this);
    // The desktop starts its sound server; the game never starts one of its own.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        failed();
}

void PulseSoundOutput::createStream() {
    // open(), the context's callback and retry() all call this without knowing who comes first. If
    // open() runs before the context is ready it ends here, and the callback makes the stream
    // later.
    if (!m_open || m_stream || !m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, m_format.rate, quint8(m_format.channels)};
    if (!pa_sample_spec_valid(&sampleFormat))
        return;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_stream = pa_stream_new_with_proplist(m_context, "Letters", &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        failed();
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseSoundOutput::streamStateChanged, this);
    // A short target latency: the server plays what is written within a few milliseconds. A whole
    // sound is written at once, so so short a buffer never runs dry in the middle of one.
    const uint32_t target = uint32_t(pa_usec_to_bytes(kTargetLatencyUs, &sampleFormat));
    // At 48000 Hz in stereo a frame is 4 bytes, so 5000 µs is 240 frames, a target of 960 bytes. A
    // prebuf of one frame starts playing with the first 4 bytes; were it the whole target, a sound
    // shorter than that would not start by itself. The fields set to -1 are left to the server.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = target;
    buffer.prebuf = uint32_t(pa_frame_size(&sampleFormat));
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) <
        0) {
        // Dropped before the failure is told, so that retry() finds no stream and makes a new one.
        dropStream();
        failed();
    }
}

void PulseSoundOutput::dropStream() {
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseSoundOutput::dropContext() {
    if (!m_context)
        return;
    // Disconnecting puts the context in the terminated state, which contextStateChanged() would
    // take for a lost server and answer with a retry.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseSoundOutput::writeLocked(const QByteArray& samples) {
    if (!m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        // The stream is on its way: the sound starts when it is there, if that is soon.
        m_waiting = samples;
        // Only the latest sound waits: a second play() before the stream is ready replaces the
        // first and starts the time anew.
        m_waitingSince.start();
        return;
    }
    m_waiting.clear();
    // What the server holds of the last sound goes; the new one starts where playing is.
    if (pa_operation* flushing = pa_stream_flush(m_stream, nullptr, nullptr))
        pa_operation_unref(flushing);
    // Without a free callback the library copies the bytes, so the caller's array need not outlive
    // the call.
    pa_stream_write(m_stream, samples.constData(), size_t(samples.size()), nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseSoundOutput::failed() {
    // Posted because this may run on the loop's thread, which has no Qt event loop for the timer,
    // and with the lock held. onWorkingChanged is thus called on the main thread, after the lock
    // is released.
    QMetaObject::invokeMethod(
        &m_receiver,
        [this] {
            tellWorking(false);
            retry();
        },
        Qt::QueuedConnection);
}

void PulseSoundOutput::ready() {
    QMetaObject::invokeMethod(
        &m_receiver, [this] { tellWorking(true); }, Qt::QueuedConnection);
}

void PulseSoundOutput::tellWorking(bool working) {
    // Only changes are told. As m_working starts true, a first connection that succeeds tells
    // nothing.
    if (working == m_working)
        return;
    m_working = working;
    if (onWorkingChanged)
        onWorkingChanged(working);
}

void PulseSoundOutput::retry() {
    // Failures that come while a retry is pending share its timer: three within the second lead to
    // one attempt.
    if (m_retrying)
        return;
    m_retrying = true;
    QTimer::singleShot(kRetryMs, &m_receiver, [this] {
        m_retrying = false;
        LoopLock lock(m_loop);
        // A lost context takes its stream with it, so both are made anew, the stream first to go.
        // With a good context only a failed or absent stream is replaced.
        if (contextGone(m_context)) {
            dropStream();
            dropContext();
            connectContext();
        } else if (m_stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))) {
            dropStream();
            createStream();
        } else if (!m_stream) {
            createStream();
        }
    });
}

void PulseSoundOutput::contextStateChanged(pa_context* context, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // With an output open, working is told only once its stream is ready; otherwise the
        // connection is enough.
        if (output->m_open)
            output->createStream();
        else
            output->ready();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->failed();
        break;
    default:
        break;
    }
}

void PulseSoundOutput::streamStateChanged(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->ready();
        if (!output->m_waiting.isEmpty()) {
            // Moved out first because writeLocked() clears m_waiting, which would empty the very
            // bytes it was passed. A sound that waited 250 ms is played; one that waited 400 ms is
            // dropped.
            const QByteArray waiting = std::exchange(output->m_waiting, {});
            if (output->m_waitingSince.elapsed() <= kLateStartMs)
                output->writeLocked(waiting);
        }
        break;
    case PA_STREAM_FAILED:
        output->failed();
        break;
    default:
        break;
    }
}
