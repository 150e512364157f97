// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SpeechQueue.h"
#include "shell/modAPI.h"

#include <QLocale>
#include <QObject>

class QTextToSpeech;

class QThread;

// The desktop's speech service through Qt's text to speech: speech-dispatcher on Linux, so the
// voice, rate and language the player set there hold. The engine is opened on the first text, so
// a game that never speaks for itself never starts the speech service. It runs on a thread of its
// own: a speech service that is slow or stuck holds up the speech, never the game.
class QtSpeech : public modAPI::Speech {
public:
    QtSpeech();
    ~QtSpeech() override;
    QtSpeech(const QtSpeech&) = delete;
    QtSpeech& operator=(const QtSpeech&) = delete;

    void say(const QString& text, const QString& language) override;
    void sayAfter(const QString& text, const QString& language) override;
    void stop() override;

private:
    QThread* m_thread;
    class QtSpeechEngine* m_engine;
};

// The engine itself, on the speech thread.
class QtSpeechEngine : public QObject, public modAPI::Speech {
public:
    QtSpeechEngine() = default;
    ~QtSpeechEngine() override;

    void say(const QString& text, const QString& language) override;
    void sayAfter(const QString& text, const QString& language) override;
    void stop() override;

private:
    bool open();
    bool makeEngine();
    void speak(const SpokenText& spoken);
    void sayNext();

    QTextToSpeech* m_engine = nullptr;
    bool m_failed = false;
    bool m_starting = false; // the speech service is being started
    bool m_begun = false;    // the engine has begun saying it
    QLocale m_playerLocale;  // the engine's own language as it opened
    QString m_language;      // the language set last, empty for the player's own
    SpeechQueue m_queue;
};
