// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles for the game's own speech: a speech engine that records what it was asked to say,
// and a screen reader status the test sets.

#include "shell/modAPI.h"

#include <QString>
#include <QStringList>

#include <vector>

struct SpokenText {
    QString text;
    QString language; // empty: the player's own voice
    bool cutOff;      // said with say(), which cuts off what was being said
};

class FakeSpeech : public modAPI::Speech {
public:
    void say(const QString& text, const QString& language) override {
        said.push_back({text, language, true});
    }
    void sayAfter(const QString& text, const QString& language) override {
        said.push_back({text, language, false});
    }
    void stop() override { ++stops; }

    // The texts said, in order.
    QStringList texts() const {
        QStringList result;
        for (const SpokenText& spoken : said)
            result << spoken.text;
        return result;
    }
    // Everything said since the last clear, as one text.
    QString all() const { return texts().join(QLatin1Char('|')); }
    void clear() {
        said.clear();
        stops = 0;
    }

    std::vector<SpokenText> said;
    int stops = 0;
};

class FakeScreenReaderStatus : public modAPI::ScreenReaderStatus {
public:
    bool screenReaderRunning() override { return running; }
    // The screen reader starts or stops, and says so as the desktop does.
    void set(bool now) {
        running = now;
        if (onChanged)
            onChanged(now);
    }
    bool running = false;
};
