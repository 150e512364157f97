#pragma once

#include <QDialog>

class WindowChain;

// Placeholder until this window is built.
class frmWords : public QDialog {
    Q_OBJECT
public:
    explicit frmWords(WindowChain& chain);
    bool Form_Load();

private:
    WindowChain& m_chain;
};
