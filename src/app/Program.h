// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowChain.h"
#include "platform/QtAnnouncer.h"
#include "platform/QtGameVoice.h"
#include "shell/SpeechChoice.h"
#include "shell/TellingDialogs.h"
#include "shell/modVars.h"

#include <functional>
#include <memory>

class KeptSettings;
class KeptValues;

// What the host gives the program: the system's services, real in the game and fakes in tests.
struct HostParts {
    modAPI::Dialogs& boxes; // the message and input boxes as shown
    modAPI::TickClock& clock;
    modAPI::SystemFolder& systemFolder;
    modAPI::SoundPlayer& sound;
    modAPI::RandomSource& random;
    modAPI::Speech& speech;
    modAPI::ScreenReaderStatus& screenReader;
    SpeechMode speechMode;
    std::function<void(SpeechMode)> rememberSpeech; // keeps a mode the player switched to
    QString programFolder;
    // Nothing: Qt's own dialogs, asking through the program's one set of boxes.
    modAPI::FileSaveDialog* saveDialog = nullptr;
    modAPI::PrintDialog* printDialog = nullptr;
    // Where the player's choices are kept between runs; none in a run that keeps nothing. With it,
    // a speech mode the player switches to is kept there (in place of rememberSpeech), and told when
    // it cannot be.
    KeptSettings* settings = nullptr;
};

// The speech mode kept in the settings; auto when none is.
SpeechMode KeptSpeechMode(const KeptValues& settings);

// The whole program as main builds it, and as the tests that drive the program build it: the
// game's own speech and the announcer in front of it, every box through one set of dialogs, the
// platform the windows see, the shared state and the window chain.
class Program {
public:
    explicit Program(HostParts host);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the main menu; false when the program has to end at once.
    bool start() { return m_windows.start(); }

    Platform& platform() { return m_platform; }
    modAPI::Dialogs& dialogs() { return m_dialogs; }
    QtGameVoice& voice() { return m_voice; }
    modVars& vars() { return m_vars; }
    WindowChain& windows() { return m_windows; }

private:
    std::function<void(SpeechMode)> remembering();

    HostParts m_host;
    QtGameVoice m_voice;
    QtAnnouncer m_announcer;
    TellingDialogs m_dialogs;
    std::unique_ptr<modAPI::FileSaveDialog> m_ownSaveDialog;
    std::unique_ptr<modAPI::PrintDialog> m_ownPrintDialog;
    Platform m_platform;
    modVars m_vars;
    WindowChain m_windows;
};
