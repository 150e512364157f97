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

QtSoundOutput::QtSoundOutput()
    : m_devices(std::make_unique<QMediaDevices>()) {
    // A device that comes (headphones, a server back) is tried at once.
    QObject::connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, &m_receiver, [this] {
        if (m_open && !m_working)
            start({});
    });
    m_working = !QMediaDevices::defaultAudioOutput().isNull();
}

QtSoundOutput::~QtSoundOutput() {
    dropSink();
}

void QtSoundOutput::open(const files::PcmFormat& format) {
    if (m_open && m_format == format)
        return;
    m_format = format;
    m_open = true;
    start({});
}

void QtSoundOutput::close() {
    m_open = false;
    dropSink();
}

void QtSoundOutput::play(const QByteArray& samples) {
    // The sink hands the server what it is given and cannot take it back but by closing its
    // stream: a sound playing is cut off by a stream of its own for the next, whose buffer holds
    // the whole sound, written at once.
    if (!m_open)
        return;
    start(samples);
}

void QtSoundOutput::stop() {
    dropSink();
}

void QtSoundOutput::start(const QByteArray& samples) {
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
    if (samples.isEmpty()) {
        tellWorking(true);
        return;
    }
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(samples.size());
    QIODevice* stream = m_sink->start();
    if (!stream || m_sink->error() != QAudio::NoError) {
        dropSink();
        tellWorking(false);
        return;
    }
    stream->write(samples);
    tellWorking(true);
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
