#pragma once

#include "shell/modAPI.h"

// The platform's file-save dialog.
class QtFileSaveDialog : public modAPI::FileSaveDialog {
public:
    std::optional<QString> ShowSave(const QString& filter) override;

private:
    QString m_lastName; // kept while the program runs, so the next save offers the last name
};

// The platform's print dialog; the printer it gives draws with QPainter.
class QtPrintDialog : public modAPI::PrintDialog {
public:
    std::optional<modAPI::PrinterChoice> ShowPrinter() override;
};
