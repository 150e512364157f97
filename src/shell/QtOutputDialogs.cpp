/*
 * Both dialogs answer at once with no choice, showing no window.
 */
#include "shell/QtOutputDialogs.h"

std::optional<QString> QtFileSaveDialog::ShowSave(const QString&) {
    return std::nullopt;
}

std::optional<modAPI::PrinterChoice> QtPrintDialog::ShowPrinter() {
    return std::nullopt;
}
