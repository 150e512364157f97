// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SpeechQueue.h"
#include "shell/modAPI.h"

#include <QLocale>
#include <QObject>

#include <optional>

class QTextToSpeech;

class QThread;

// The desktop's speech service through Qt's text to speech: speech-dispatcher on Linux, so the
// voice, rate and language the player set there hold. The engine is opened on the first text, so
// a game that never speaks for itself never starts the speech service. It runs on a thread of its
// own: a speech service that is slow or stuck holds up the speech, never the game. A text of no
// language is the interface's, said in interfaceLanguage ("en", "de", ...); a language the service
// has no voice for is said in the player's own voice, the desktop's.
class QtSpeech : public modAPI::Speech {
public:
    explicit QtSpeech(const QString& interfaceLanguage);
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
    explicit QtSpeechEngine(const QString& interfaceLanguage)
        : m_interfaceLanguage(interfaceLanguage) {}
    ~QtSpeechEngine() override;

    void say(const QString& text, const QString& language) override;
    void sayAfter(const QString& text, const QString& language) override;
    void stop() override;

private:
    bool open();
    bool makeEngine();
    QLocale voiceFor(const QString& language) const;
    void speak(const SpokenText& spoken);
    void sayNext();

    QTextToSpeech* m_engine = nullptr;
    bool m_failed = false;
    bool m_starting = false; // the speech service is being started
    bool m_begun = false;    // the engine has begun saying it
    QString m_interfaceLanguage;
    QLocale m_playerLocale; // the desktop's language, as the engine has a voice for it
    // The language set last, empty for the interface's; none while the engine speaks in the
    // player's own, as it opened, unless that is the interface's.
    std::optional<QString> m_language;
    SpeechQueue m_queue;
};
