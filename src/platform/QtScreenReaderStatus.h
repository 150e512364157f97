// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <optional>

// Whether a screen reader runs, as the desktop tells it: the accessibility bus's status property
// ScreenReaderEnabled, which the desktop sets when it starts the screen reader. A screen reader
// started by hand may leave that property alone and only turn the accessibility bus on, as other
// tools do; it is told apart from them by the keys it takes: it listens to every key on the
// accessibility bus. The answer is followed as the property changes and as listeners come and go.
class QtScreenReaderStatus : public QObject, public modAPI::ScreenReaderStatus {
    Q_OBJECT
public:
    explicit QtScreenReaderStatus(QObject* parent = nullptr);
    ~QtScreenReaderStatus() override;

    bool screenReaderRunning() override { return m_running; }

private slots:
    void propertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void lookAgain();
    std::optional<bool> answer();
    std::optional<bool> statusProperty(const char* name);
    std::optional<bool> keysListenedTo();
    void setRunning(bool running);

    QDBusConnection m_session;
    QString m_accessibilityBus; // the name of the connection to the accessibility bus, once made
    QTimer m_poll;
    bool m_running = false;
};
