// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Acting on the modal dialogs a call brings up, and hearing what Qt says in the log meanwhile.

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Waits for a modal window of type T on top, then lets the player act on it.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) {
            if (clock->elapsed() < 10000)
                return;
            ADD_FAILURE() << "no dialog came up";
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (window)
            act(window);
    });
    timer->start(10);
}

// While it lives, the warnings written to Qt's log are kept here (and not printed).
class LoggedWarnings {
public:
    LoggedWarnings() { m_before = qInstallMessageHandler(&LoggedWarnings::keep); }
    ~LoggedWarnings() { qInstallMessageHandler(m_before); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    static QStringList& texts() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            texts() << text;
    }
    QtMessageHandler m_before = nullptr;
};
