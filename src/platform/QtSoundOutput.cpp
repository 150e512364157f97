// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSoundOutput.h"

#ifdef LEXOMIR_HAVE_PULSE
#include "platform/PulseSoundOutput.h"
#endif

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QTimer>

#include <algorithm>
#include <cstring>

// What the sink reads: the sound to play, then silence. The sink may read on a thread of its own.
class SoundFeed : public QIODevice {
public:
    void setSound(const QByteArray& samples) {
        QMutexLocker lock(&m_mutex);
        m_sound = samples;
        m_at = 0;
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Whole frames of 16-bit samples only.
        maxSize &= ~qint64(3);
        QMutexLocker lock(&m_mutex);
        const qint64 left = std::min<qint64>(maxSize, m_sound.size() - m_at);
        if (left > 0) {
            std::memcpy(data, m_sound.constData() + m_at, size_t(left));
            m_at += left;
        }
        std::memset(data + std::max<qint64>(left, 0), 0, size_t(maxSize - std::max<qint64>(left, 0)));
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QMutex m_mutex;
    QByteArray m_sound;
    qsizetype m_at = 0;
};

QtSoundOutput::QtSoundOutput()
    : m_feed(std::make_unique<SoundFeed>())
    , m_devices(std::make_unique<QMediaDevices>()) {
    m_feed->open(QIODevice::ReadOnly);
    // A device that comes (headphones, a server back) is tried at once.
    QObject::connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, &m_receiver, [this] {
        if (m_open && (!m_sink || !m_working))
            start();
    });
    m_working = !QMediaDevices::defaultAudioOutput().isNull();
}

QtSoundOutput::~QtSoundOutput() {
    dropSink();
}

void QtSoundOutput::open(const files::PcmFormat& format) {
    if (m_open && m_format == format && m_sink)
        return;
    m_format = format;
    m_open = true;
    start();
}

void QtSoundOutput::close() {
    m_open = false;
    dropSink();
}

void QtSoundOutput::play(const QByteArray& samples) {
    m_feed->setSound(samples);
}

void QtSoundOutput::stop() {
    m_feed->setSound({});
}

void QtSoundOutput::start() {
    dropSink();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(int(m_format.rate));
    format.setChannelCount(m_format.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        tellWorking(false);
        return;
    }
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(kBufferUs));
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_receiver, [this](QAudio::State state) {
        if (state != QAudio::StoppedState || !m_sink || m_sink->error() == QAudio::NoError)
            return;
        tellWorking(false);
        if (m_retrying)
            return;
        m_retrying = true;
        QTimer::singleShot(kRetryMs, &m_receiver, [this] {
            m_retrying = false;
            if (m_open && !m_working)
                start();
        });
    });
    m_sink->start(m_feed.get());
    tellWorking(m_sink->error() == QAudio::NoError);
}

void QtSoundOutput::dropSink() {
    if (!m_sink)
        return;
    QObject::disconnect(m_sink.get(), nullptr, &m_receiver, nullptr);
    m_sink->stop();
    m_sink.reset();
}

void QtSoundOutput::tellWorking(bool working) {
    if (working == m_working)
        return;
    m_working = working;
    if (onWorkingChanged)
        onWorkingChanged(working);
}

std::unique_ptr<SoundOutput> MakeSystemSoundOutput() {
#ifdef LEXOMIR_HAVE_PULSE
    if (qgetenv("LEXOMIR_SOUND_OUTPUT") != "qt")
        return std::make_unique<PulseSoundOutput>();
#endif
    return std::make_unique<QtSoundOutput>();
}
