// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "platform/KeptSettings.h"
#include "platform/QtOutputDialogs.h"
#include "shell/Translations.h"

#include <QCoreApplication>

namespace {

// Builds the program from the host's parts and links the speech mode to the kept settings.
// Construction follows the order in which the class declares its members: host parts, voice,
// announcer and dialogs, then the platform made from them, and the windows last. A later change of
// speech mode comes back through the callback that remembering() supplied.
const QString kSpeechGroup = QStringLiteral("speech");
const QString kSpeechKey = QStringLiteral("mode");

// Makes an object only when none was given. own must already be constructed and must outlive the
// returned reference, which is why the class declares both owning pointers ahead of m_platform.
template <typename Dialog, typename Own>
Dialog& Chosen(Dialog* given, std::unique_ptr<Dialog>& own, Own make) {
    if (given)
        return *given;
    own = make();
    return *own;
}

} // namespace

SpeechMode KeptSpeechMode(const KeptValues& settings) {
    return SpeechModeNamed(settings.value(kSpeechGroup, kSpeechKey).value_or(QString()))
        .value_or(SpeechMode::Auto);
}

Program::Program(HostParts host)
    : m_host(std::move(host))
    , m_voice(m_host.speech, m_host.screenReader, m_host.speechMode, InterfaceLanguage(), remembering())
    , m_announcer(m_voice)
    , m_dialogs(m_host.boxes, m_announcer)
    , m_platform{m_dialogs,
                 m_host.clock,
                 m_host.systemFolder,
                 m_host.sound,
                 m_host.random,
                 Chosen(m_host.saveDialog, m_ownSaveDialog,
                        [this] {
                            return std::make_unique<QtFileSaveDialog>(m_host.programFolder, m_dialogs,
                                                                      m_announcer);
                        }),
                 Chosen(m_host.printDialog, m_ownPrintDialog,
                        [this] { return std::make_unique<QtPrintDialog>(m_dialogs, m_announcer); }),
                 m_announcer,
                 m_host.programFolder}
    , m_windows(m_vars, m_platform) {
    m_windows.keptSettings = m_host.settings;
}

// The switch itself says "Speech on" or "Speech off" at once; a choice that could not be kept says
// so as soon as the write has failed.
std::function<void(SpeechMode)> Program::remembering() {
    // Runs while m_voice is still being built, so it may read m_host but not m_voice; the lambda
    // below reads the voice only once a write has failed.
    if (!m_host.settings)
        return m_host.rememberSpeech;
    return [this](SpeechMode mode) {
        m_host.settings->setValue(kSpeechGroup, kSpeechKey, SpeechModeName(mode), [this](const QString& why) {
            const QString state = m_voice.speaking() ? QCoreApplication::translate("Program", "Speech on")
                                                     : QCoreApplication::translate("Program", "Speech off");
            // Both texts go into one arg() call, so a percent sign followed by a digit inside why
            // is not taken for a placeholder.
            m_host.speech.say(
                QCoreApplication::translate("Program", "%1, but it could not be remembered: %2.")
                    .arg(state, why),
                {});
        });
    };
}

Program::~Program() = default;
