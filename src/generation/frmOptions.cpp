#include "generation/frmOptions.h"

#include "shell/WindowChain.h"

frmOptions::frmOptions(WindowChain& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmOptions"));
}

bool frmOptions::Form_Load() {
    m_chain.showChoose();
    return false;
}
