#pragma once

#include <QDialog>

class WindowChain;

// Placeholder until this window is built.
class frmCreate : public QDialog {
    Q_OBJECT
public:
    explicit frmCreate(WindowChain& chain);
    bool Form_Load();

private:
    WindowChain& m_chain;
};
