#pragma once

#include <QDialog>

class WindowChain;

// Placeholder until this window is built.
class frmList : public QDialog {
    Q_OBJECT
public:
    explicit frmList(WindowChain& chain);
    bool Form_Load();

private:
    WindowChain& m_chain;
};
