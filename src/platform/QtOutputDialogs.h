// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QHash>
#include <QStringList>

#include <memory>

class QPrinter;

// The platform's file-save dialog: the filter given, a question before replacing a file, only an
// existing folder accepted, and the last chosen name offered again until a new board opens. The
// first showing opens in the player's home folder (the game's folder when there is no home).
// Its questions and messages are the game's own boxes, which a screen reader reads whole.
class QtFileSaveDialog : public modAPI::FileSaveDialog {
public:
    // The replace and is-a-folder questions go through dialogs; what the dialog tells, through
    // announcer.
    QtFileSaveDialog(QString programFolder, modAPI::Dialogs& dialogs, modAPI::Announcer& announcer)
        : m_programFolder(std::move(programFolder))
        , m_dialogs(dialogs)
        , m_announcer(announcer) {}

    std::optional<QString> ShowSave(const QString& filter) override;
    void ForgetLastName() override {
        m_lastName.clear();
        m_lastNames.clear();
    }
    // Starts in the player's home folder; the last name chosen for that extension is offered again.
    std::optional<QString> ShowSaveWithExtension(const QString& filter, const QString& extension) override;

    // "Text Files (*.txt)|*.txt" as the dialog lists it: "Text Files (*.txt)".
    static QStringList NameFilters(const QString& filter);
    // Where a first save begins: the home folder; with HOME unset or not a folder, the home the
    // password database gives; without either, the game's folder.
    static QString StartFolder(const QString& programFolder);

private:
    std::optional<QString> show(const QString& filter, const QString& extension, QString& lastName);

    QString m_programFolder;
    modAPI::Dialogs& m_dialogs;
    modAPI::Announcer& m_announcer;
    QString m_lastName; // kept while the board is open, so the next save offers the last name
    QHash<QString, QString> m_lastNames; // the same for each extension given
};

// The platform's print dialog, without selection or page-range choices; the printer it gives
// draws with QPainter, and printing to a PDF file works like any printer. It tells the player
// which printer is chosen and what the job will do with it.
class QtPrintDialog : public modAPI::PrintDialog {
public:
    QtPrintDialog(modAPI::Dialogs& dialogs, modAPI::Announcer& announcer)
        : m_dialogs(dialogs)
        , m_announcer(announcer) {}
    std::optional<modAPI::PrinterChoice> ShowPrinter() override { return ShowPrinterFor(false); }
    std::optional<modAPI::PrinterChoice> ShowPrinterFor(bool braille) override;

    // The choice for a printer the dialog accepted: a braille queue of the printing system is
    // told apart, so that braille goes to it as a braille-ready file.
    static modAPI::PrinterChoice ChoiceFor(std::unique_ptr<QPrinter> printer);

    // What the player is told of the printer chosen in the dialog.
    static QString PrinterNews(const QString& printerName, bool toFile, const QString& fileName,
                               bool brailleQueue, bool braille);

private:
    modAPI::Dialogs& m_dialogs;
    modAPI::Announcer& m_announcer;
};
