#include "play/frmSearch.h"

#include "shell/WindowChain.h"

frmSearch::frmSearch(WindowChain& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmSearch"));
}

bool frmSearch::Form_Load() {
    m_chain.showChoose();
    return false;
}
