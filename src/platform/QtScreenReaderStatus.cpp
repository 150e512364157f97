// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtScreenReaderStatus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// This one string is both the service name and, for GetAddress, the interface name.
const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatusInterface = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// A call that gets no answer in this time counts as no screen reader, so a stuck bus cannot hang
// the game.
constexpr int kCallTimeoutMs = 500;
// How often a screen reader started or stopped by hand is looked for.
constexpr int kPollMs = 1500;

} // namespace

// Without a session bus there is neither subscription nor polling. Otherwise it subscribes before
// the first question, so a change in between is not missed. The first answer goes straight into
// m_running, not through setRunning, so onChanged is not called for it; no answer counts as false
// here.
QtScreenReaderStatus::QtScreenReaderStatus(QObject* parent)
    : QObject(parent)
    , m_session(QDBusConnection::sessionBus()) {
    if (!m_session.isConnected())
        return;
    m_session.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    m_running = answer().value_or(false);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &QtScreenReaderStatus::lookAgain);
    m_poll.start();
}

QtScreenReaderStatus::~QtScreenReaderStatus() {
    // Qt keeps a named connection open until it is disconnected by name; an empty name means none
    // is held.
    if (!m_accessibilityBus.isEmpty())
        QDBusConnection::disconnectFromBus(m_accessibilityBus);
}

void QtScreenReaderStatus::propertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                             const QStringList&) {
    if (interfaceName != kStatusInterface)
        return;
    // The values sent with the signal are not used: ScreenReaderEnabled turning false does not
    // settle the matter, since key listeners may still make the answer true.
    if (changed.contains(QStringLiteral("ScreenReaderEnabled")) ||
        changed.contains(QStringLiteral("IsEnabled")))
        lookAgain();
}

// Nothing while a bus does not answer in time (a busy machine): the last answer holds until one
// comes, so a slow bus never sets the game speaking over a screen reader.
std::optional<bool> QtScreenReaderStatus::answer() {
    const std::optional<bool> enabled = statusProperty("ScreenReaderEnabled");
    if (!enabled)
        return std::nullopt;
    // True settles it at once; false leads on to the key listeners. With ScreenReaderEnabled
    // false, IsEnabled true and one listener, the answer is true.
    if (*enabled)
        return true;
    return keysListenedTo();
}

void QtScreenReaderStatus::lookAgain() {
    if (const std::optional<bool> running = answer())
        setRunning(*running);
}

std::optional<bool> QtScreenReaderStatus::statusProperty(const char* name) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties, QStringLiteral("Get"));
    get << kStatusInterface << QString::fromLatin1(name);
    const QDBusMessage reply = m_session.call(get, QDBus::Block, kCallTimeoutMs);
    // An unknown service is a definite no; any other error, a timeout included, is no answer.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        return false; // no accessibility bus at all
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Properties.Get wraps its value in a variant, which is taken out before it is read as a bool.
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

// Only while the accessibility bus is on can anyone listen on it.
std::optional<bool> QtScreenReaderStatus::keysListenedTo() {
    const std::optional<bool> enabled = statusProperty("IsEnabled");
    // Passes on both cases as they are: no answer stays empty, off stays false.
    if (!enabled || !*enabled)
        return enabled;
    // The name is set only while a connection is held, so the address is asked for once and later
    // looks reuse the connection.
    if (m_accessibilityBus.isEmpty()) {
        const QDBusMessage address = m_session.call(
            QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("GetAddress")),
            QDBus::Block, kCallTimeoutMs);
        if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
            return std::nullopt;
        m_accessibilityBus = QStringLiteral("lexomir-screen-reader-status");
        QDBusConnection::connectToBus(address.arguments().first().toString(), m_accessibilityBus);
    }
    QDBusConnection bus(m_accessibilityBus);
    // Dropping a dead connection and its name makes the next look ask for the address afresh.
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(m_accessibilityBus);
        m_accessibilityBus.clear();
        return std::nullopt;
    }
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                       QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
                                       QStringLiteral("org.a11y.atspi.DeviceEventController"),
                                       QStringLiteral("GetKeystrokeListeners")),
        QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant first = reply.arguments().first();
    // QtDBus hands over an array of structures still packed, as a QDBusArgument.
    if (!first.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument listeners = first.value<QDBusArgument>();
    if (listeners.currentType() != QDBusArgument::ArrayType)
        return false;
    listeners.beginArray();
    // One element is enough for a yes, so none of them is unpacked.
    const bool any = !listeners.atEnd();
    listeners.endArray();
    return any;
}

void QtScreenReaderStatus::setRunning(bool running) {
    if (running == m_running)
        return;
    // Stored before the call, so that a handler asking for the state gets the new one. The poll
    // and the signal both end here, and a repeated answer stays silent.
    m_running = running;
    if (onChanged)
        onChanged(running);
}
