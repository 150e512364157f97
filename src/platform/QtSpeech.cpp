// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSpeech.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Where the speech service listens, as its clients find it; empty for a network address, which
// the engine reaches itself.
QString SpeechServiceSocket() {
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("unix_socket:")))
        return address.mid(12);
    if (!address.isEmpty())
        return {};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = runtime.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : runtime;
    return base + QStringLiteral("/speech-dispatcher/speechd.sock");
}

bool Listening(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// Starts the speech service as its desktop would (--spawn: not when the player's settings forbid
// it), ending by itself once it has had no client for 5 s, and sees that it does end once the game
// has: a speech-dispatcher can hang as it ends, and then ignores SIGTERM. One that has had no client
// (a connection whose other end is still open) for 7 s after the game's end is ended, by SIGKILL
// when SIGTERM is not enough. Without ss there is no telling whether others use it: it is left be.
// $1 is the game's process, $2 the socket.
constexpr char kServiceKeeper[] = R"keeper(
game=$1 socket=$2
speech-dispatcher -s --spawn -t 5 --communication-method unix_socket --socket-path "$socket" \
    </dev/null >/dev/null 2>&1 &
service=$!
alive() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat")" != Z ]; }
while alive "$game"; do sleep 1; done
command -v ss >/dev/null 2>&1 || exit 0
idle=0
while alive "$service"; do
    if ss -xpH 2>/dev/null | grep "pid=$service," | grep ESTAB | grep -vq ' \* 0 '; then
        idle=0
    else
        idle=$((idle + 1))
    fi
    if [ "$idle" -ge 14 ]; then
        kill -TERM "$service" 2>/dev/null
        sleep 1
        kill -KILL "$service" 2>/dev/null
        exit 0
    fi
    sleep 0.5
done
)keeper";
#endif

// How long the speech service may take to start.
constexpr int kStartMs = 5000;
constexpr int kLookMs = 100;

} // namespace

QtSpeech::QtSpeech(const QString& interfaceLanguage)
    : m_thread(new QThread)
    , m_engine(new QtSpeechEngine(interfaceLanguage)) {
    m_thread->setObjectName(QStringLiteral("speech"));
    m_engine->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    m_thread->start();
}

QtSpeech::~QtSpeech() {
    m_thread->quit();
    // A speech service that never answers keeps its thread waiting for a reply: it is left to end
    // with the program, which does not wait for it.
    if (m_thread->wait(100))
        delete m_thread;
}

void QtSpeech::say(const QString& text, const QString& language) {
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, text, language] { engine->say(text, language); });
}

void QtSpeech::sayAfter(const QString& text, const QString& language) {
    QMetaObject::invokeMethod(m_engine,
                              [engine = m_engine, text, language] { engine->sayAfter(text, language); });
}

void QtSpeech::stop() {
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->stop(); });
}

QtSpeechEngine::~QtSpeechEngine() = default;

bool QtSpeechEngine::open() {
    if (m_engine)
        return true;
    if (m_failed || m_starting)
        return false;
#ifdef Q_OS_LINUX
    const bool speechd = QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"));
    // The engine would start a speech service that is not running itself, and wait for it with the
    // game standing still, for good when the service hangs as it starts. So the service is started
    // here, apart from the game, and the engine opened once it listens; what is said meanwhile waits.
    const QString socket = speechd ? SpeechServiceSocket() : QString();
    if (!socket.isEmpty() && !Listening(socket)) {
        m_starting = true;
        QProcess::startDetached(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), QString::fromLatin1(kServiceKeeper),
                                 QStringLiteral("lexomir-speech"), QString::number(::getpid()), socket});
        auto* look = new QTimer(this);
        look->setInterval(kLookMs);
        connect(look, &QTimer::timeout, this, [this, look, socket, looked = 0]() mutable {
            looked += kLookMs;
            const bool ready = Listening(socket);
            if (!ready && looked < kStartMs)
                return;
            look->deleteLater();
            m_starting = false;
            if (!ready) {
                qWarning("The game's own speech is not available: the speech service did not start.");
                m_failed = true;
                m_queue.stop();
                return;
            }
            if (makeEngine())
                sayNext();
        });
        look->start();
        return false;
    }
#endif
    return makeEngine();
}

bool QtSpeechEngine::makeEngine() {
    const bool speechd = QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"));
    // speech-dispatcher where it is there, so that the desktop's own settings hold; else the
    // system's default engine.
    const auto make = [&] {
        return speechd ? new QTextToSpeech(QStringLiteral("speechd"), this) : new QTextToSpeech(this);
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
    // The engine starts in the program's default language, which need not be the desktop's: the
    // player's own voice is the desktop's language (English for the C locale) where the engine has
    // a voice for it.
    const QLocale started = m_engine->locale();
    const QLocale desktop =
        QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system();
    if (started.language() != desktop.language()) {
        m_engine->setLocale(desktop);
        if (m_engine->locale().language() != desktop.language())
            m_engine->setLocale(QLocale(desktop.language()));
        if (m_engine->locale().language() != desktop.language())
            m_engine->setLocale(started);
    }
    m_playerLocale = m_engine->locale();
    if (voiceFor(m_interfaceLanguage) == m_playerLocale)
        m_language = QString();
    // A text is done once the engine has begun it and is ready again; a Ready that comes before
    // it began ends the text it cut off. The changes come from the speech service's own thread,
    // each after the engine has taken it, so the engine's state now is newer: a Ready of a text cut
    // off that comes once the next has begun (its Speaking seen late, after the cut) finds the
    // engine speaking, and does not start what waits, which would cut off the text being said.
    connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            m_begun = true;
        } else if (state == QTextToSpeech::Error ||
                   (m_begun && m_engine->state() != QTextToSpeech::Speaking)) {
            m_begun = false;
            sayNext();
        }
    });
    return true;
}

// The player's own voice for their own language, so its region holds (en_GB, de_AT).
QLocale QtSpeechEngine::voiceFor(const QString& language) const {
    const QLocale wanted(language);
    return wanted.language() == m_playerLocale.language() ? m_playerLocale : wanted;
}

void QtSpeechEngine::speak(const SpokenText& spoken) {
    if (spoken.language != m_language) {
        const QLocale wanted = voiceFor(spoken.language.isEmpty() ? m_interfaceLanguage : spoken.language);
        m_engine->setLocale(wanted);
        // The engine keeps its last voice for a language it has none for: the player's own says it
        // rather than the last list's.
        if (m_engine->locale().language() != wanted.language())
            m_engine->setLocale(m_playerLocale);
        m_language = spoken.language;
    }
    m_begun = false;
    m_engine->say(spoken.text);
}

void QtSpeechEngine::say(const QString& text, const QString& language) {
    const bool ready = open();
    if (!ready && !m_starting) {
        m_queue.stop();
        return;
    }
    if (const auto now = m_queue.say({text, language}, ready))
        speak(*now);
}

void QtSpeechEngine::sayAfter(const QString& text, const QString& language) {
    const bool ready = open();
    if (!ready && !m_starting)
        return;
    if (const auto now = m_queue.sayAfter({text, language}, ready))
        speak(*now);
}

void QtSpeechEngine::sayNext() {
    if (const auto now = m_queue.next())
        speak(*now);
}

void QtSpeechEngine::stop() {
    if (m_queue.stop() && m_engine)
        m_engine->stop();
}
