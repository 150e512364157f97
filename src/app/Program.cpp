// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "platform/QtOutputDialogs.h"

namespace {

template <typename Dialog, typename Own>
Dialog& Chosen(Dialog* given, std::unique_ptr<Dialog>& own, Own make) {
    if (given)
        return *given;
    own = make();
    return *own;
}

} // namespace

Program::Program(HostParts host)
    : m_host(std::move(host))
    , m_voice(m_host.speech, m_host.screenReader, m_host.speechMode, m_host.rememberSpeech)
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
    , m_windows(m_vars, m_platform) {}

Program::~Program() = default;
