#pragma once

#include "shell/modAPI.h"

#include <QStringList>

// The platform's file-save dialog: the filter given, a question before replacing a file, only an
// existing folder accepted, and the last chosen name offered again until a new board opens. The
// first showing opens in the player's home folder.
class QtFileSaveDialog : public modAPI::FileSaveDialog {
public:
    std::optional<QString> ShowSave(const QString& filter) override;
    void ForgetLastName() override { m_lastName.clear(); }

    // "Text Files (*.txt)|*.txt" as the dialog lists it: "Text Files (*.txt)".
    static QStringList NameFilters(const QString& filter);

private:
    QString m_lastName; // kept while the board is open, so the next save offers the last name
};

// The platform's print dialog, without selection or page-range choices; the printer it gives
// draws with QPainter, and printing to a PDF file works like any printer.
class QtPrintDialog : public modAPI::PrintDialog {
public:
    std::optional<modAPI::PrinterChoice> ShowPrinter() override;
};
