// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The host's parts for the program as main builds it (app/Program), taken from the fake platform,
// with the speech engine and the screen reader's status given.

#include "app/Program.h"
#include "support/FakePlatform.h"

inline HostParts FakeHost(FakePlatform& fake, modAPI::Speech& speech, modAPI::ScreenReaderStatus& status,
                          SpeechMode mode = SpeechMode::Auto, std::function<void(SpeechMode)> remember = {}) {
    return {fake.dialogs,
            fake.clock,
            fake.systemFolder,
            fake.sound,
            fake.random,
            speech,
            status,
            mode,
            std::move(remember),
            fake.folder.path(),
            &fake.saveDialog,
            &fake.printDialog};
}
