#pragma once

#include <QMainWindow>

class WindowChain;

// Placeholder until this window is built.
class frmSearch : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSearch(WindowChain& chain);
    bool Form_Load();

private:
    WindowChain& m_chain;
};
