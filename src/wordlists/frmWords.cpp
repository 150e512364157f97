#include "wordlists/frmWords.h"

#include "shell/WindowChain.h"

frmWords::frmWords(WindowChain& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmWords"));
}

bool frmWords::Form_Load() {
    m_chain.showChoose();
    return false;
}
