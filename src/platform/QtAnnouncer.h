// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

class QtGameVoice;

// The program's announcer: the screen reader's back end (news shown on the news line or the grid
// it belongs to, where the screen reader reads it) and the game's own speech, each thing told
// once to both.
class QtAnnouncer : public modAPI::ScreenReaderAnnouncer {
public:
    explicit QtAnnouncer(QtGameVoice& voice)
        : m_voice(voice) {}

    void news(modAPI::NewsPlace* place, const QString& text) override;
    void news(modAPI::NewsPlace* place, const QString& text,
              const std::vector<modAPI::SpokenRun>& spoken) override;
    void boxOpening(const QString& title, const QString& text, const QString& control) override;
    void windowOpening(const QString& text) override;
    void afterSound(int ms, const QString& text) override;
    bool speaksItself() const override;

private:
    QtGameVoice& m_voice;
};
