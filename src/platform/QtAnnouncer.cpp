// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtAnnouncer.h"

#include "platform/QtGameVoice.h"

#include <QWidget>

void QtAnnouncer::news(modAPI::NewsPlace* place, const QString& text) {
    news(place, text, m_voice.runs(text));
}

void QtAnnouncer::news(modAPI::NewsPlace* place, const QString& text,
                       const std::vector<modAPI::SpokenRun>& spoken) {
    ScreenReaderAnnouncer::news(place, text);
    // The window the news belongs to, so that news told as a box closes waits for it.
    auto* widget = dynamic_cast<QWidget*>(place);
    m_voice.news(widget ? widget->window() : nullptr, spoken);
}

void QtAnnouncer::boxOpening(const QString& title, const QString& text, const QString& control) {
    m_voice.boxOpening(title, text, control);
}

void QtAnnouncer::windowOpening(const QString& text) {
    m_voice.windowOpening(text);
}

void QtAnnouncer::afterSound(int ms, const QString& text) {
    m_voice.sayAfterPause(ms, text);
}

bool QtAnnouncer::speaksItself() const {
    return m_voice.speaking();
}
