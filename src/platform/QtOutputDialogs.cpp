#include "platform/QtOutputDialogs.h"

#include "platform/QtBrailleQueue.h"
#include "platform/QtPrinting.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// A save dialog that stays open when the typed name lies in a folder that does not exist.
class ExistingFolderSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                QMessageBox box(this);
                box.setIcon(QMessageBox::NoIcon);
                box.setWindowTitle(windowTitle());
                box.setText(QStringLiteral("The folder %1 does not exist. Please choose an existing folder.")
                                .arg(QDir::toNativeSeparators(info.absolutePath())));
                box.setStandardButtons(QMessageBox::Ok);
                box.setAccessibleName(windowTitle());
                box.setAccessibleDescription(box.text());
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QStringList QtFileSaveDialog::NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> QtFileSaveDialog::ShowSave(const QString& filter) {
    return show(filter, QString(), m_lastName);
}

std::optional<QString> QtFileSaveDialog::ShowSaveWithExtension(const QString& filter,
                                                               const QString& extension) {
    return show(filter, extension, m_lastNames[extension]);
}

std::optional<QString> QtFileSaveDialog::show(const QString& filter, const QString& extension,
                                              QString& lastName) {
    ExistingFolderSaveDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("cDlg"));
    // Qt's own dialog, so the folder check above runs on every system.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(filter));
    if (!extension.isEmpty())
        dialog.setDefaultSuffix(extension);
    if (!lastName.isEmpty()) {
        dialog.setDirectory(QFileInfo(lastName).absolutePath());
        dialog.selectFile(lastName);
    } else {
        // Not the folder the game happened to be started from, nor one a dialog visited before.
        dialog.setDirectory(QDir::homePath());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    lastName = QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath());
    return lastName;
}

std::optional<modAPI::PrinterChoice> QtPrintDialog::ShowPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("cDlg"));
    // No selection, page-range or current-page choice; the copies stay with the printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ChoiceFor(std::move(printer));
}

modAPI::PrinterChoice QtPrintDialog::ChoiceFor(std::unique_ptr<QPrinter> printer) {
    modAPI::PrinterChoice choice;
    choice.copies = printer->copyCount();
    if (printer->outputFormat() == QPrinter::NativeFormat)
        choice.brailleQueue = QtBrailleQueue::Find(printer->printerName());
    choice.printer = std::make_unique<QtPrintingService>(std::move(printer));
    return choice;
}
