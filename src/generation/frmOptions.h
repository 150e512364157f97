#pragma once

#include <QDialog>

class WindowChain;

// Placeholder until this window is built.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(WindowChain& chain);
    bool Form_Load();

private:
    WindowChain& m_chain;
};
