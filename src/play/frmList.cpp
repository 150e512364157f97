#include "play/frmList.h"

#include "shell/WindowChain.h"

frmList::frmList(WindowChain& chain)
    : m_chain(chain) {
    setObjectName(QStringLiteral("frmList"));
}

bool frmList::Form_Load() {
    m_chain.showChoose();
    return false;
}
