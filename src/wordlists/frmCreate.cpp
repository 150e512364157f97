#include "wordlists/frmCreate.h"

#include "shell/WindowChain.h"

frmCreate::frmCreate(WindowChain& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmCreate"));
}

bool frmCreate::Form_Load() {
    m_chain.showChoose();
    return false;
}
