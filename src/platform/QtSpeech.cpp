#include "platform/QtSpeech.h"

#include <QTextToSpeech>

QtSpeech::QtSpeech(QObject* parent)
    : QObject(parent) {}

QtSpeech::~QtSpeech() = default;

bool QtSpeech::open() {
    if (m_engine)
        return true;
    if (m_failed)
        return false;
    // speech-dispatcher where it is there, so that the desktop's own settings hold; else the
    // system's default engine.
    const QStringList engines = QTextToSpeech::availableEngines();
    const auto make = [&] {
        return engines.contains(QStringLiteral("speechd"))
                   ? new QTextToSpeech(QStringLiteral("speechd"), this)
                   : new QTextToSpeech(this);
    };
    m_engine = make();
    if (m_engine->state() == QTextToSpeech::Error && QLocale().language() == QLocale::C) {
        // Without a language of the system's own (the C locale) the engine finds no voice to
        // begin with: it starts in English, the game's own language.
        delete m_engine;
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English));
        m_engine = make();
        QLocale::setDefault(before);
    }
    if (m_engine->state() == QTextToSpeech::Error) {
        qWarning("The game's own speech is not available: %s", qPrintable(m_engine->errorString()));
        delete m_engine;
        m_engine = nullptr;
        m_failed = true;
        return false;
    }
    m_playerLocale = m_engine->locale();
    // A text is done once the engine has begun it and is ready again; a Ready that comes before
    // it began ends the text it cut off.
    connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            m_begun = true;
        } else if (m_begun || state == QTextToSpeech::Error) {
            m_begun = false;
            m_busy = false;
            sayNext();
        }
    });
    return true;
}

void QtSpeech::speak(const QString& text, const QString& language) {
    if (language != m_language) {
        m_engine->setLocale(language.isEmpty() ? m_playerLocale : QLocale(language));
        m_language = language;
    }
    m_begun = false;
    m_busy = true;
    m_engine->say(text);
}

void QtSpeech::say(const QString& text, const QString& language) {
    if (!open())
        return;
    m_waiting.clear();
    speak(text, language);
}

void QtSpeech::sayAfter(const QString& text, const QString& language) {
    if (!open())
        return;
    if (m_busy) {
        m_waiting.emplace_back(text, language);
        return;
    }
    speak(text, language);
}

void QtSpeech::sayNext() {
    if (m_waiting.empty())
        return;
    auto [text, language] = std::move(m_waiting.front());
    m_waiting.pop_front();
    speak(text, language);
}

void QtSpeech::stop() {
    m_waiting.clear();
    if (m_engine && m_busy)
        m_engine->stop();
    m_busy = false;
}
