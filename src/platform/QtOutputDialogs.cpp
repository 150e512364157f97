// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtOutputDialogs.h"

#include "platform/QtBrailleQueue.h"
#include "platform/QtHeldBackNotices.h"
#include "platform/QtNewsLine.h"
#include "platform/QtPrinting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <functional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif

using modAPI::Answer;
using modAPI::Buttons;

namespace {

// Qt's own texts of its save and print dialogs as they show with a PDF file. Qt looks them up under
// its own contexts in every catalogue loaded, so the game's catalogue holds them too: for a language
// Qt has no catalogue of (Greek), or a system without Qt's catalogues. It is asked before Qt's, as
// Qt's translations of the print dialog give two of its controls one access key in some languages.
[[maybe_unused]] const char* const kQtDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Save As"),
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Kind"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Save"), // its Cancel is among the boxes' buttons (QtDialogs)
    QT_TRANSLATE_NOOP("QPrintDialog", "Print"),
    QT_TRANSLATE_NOOP("QPrintDialog", "&Print"),
    QT_TRANSLATE_NOOP("QPrintDialog", "Print to File (PDF)"),
    QT_TRANSLATE_NOOP("QPrintDialog", "Local file"),
    QT_TRANSLATE_NOOP("QPrintDialog", "Write PDF file"),
    QT_TRANSLATE_NOOP("QPrintDialog", "&Options >>"),
    QT_TRANSLATE_NOOP("QPrintDialog", "&Options <<"),
    QT_TRANSLATE_NOOP("QPrintWidget", "Printer"),
    QT_TRANSLATE_NOOP("QPrintWidget", "&Name:"),
    QT_TRANSLATE_NOOP("QPrintWidget", "P&roperties"),
    QT_TRANSLATE_NOOP("QPrintWidget", "Location:"),
    QT_TRANSLATE_NOOP("QPrintWidget", "Type:"),
    QT_TRANSLATE_NOOP("QPrintWidget", "Output &file:"),
    // Behind the print dialog's Options button.
    QT_TRANSLATE_NOOP("QPrintDialog", "All Pages"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Copies"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Print range"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Print all"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages from"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "to"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are "
                                              "specified by two numbers separated by a hyphen. E.g: 3,5-7,9 "
                                              "prints pages 3, 5, 6, 7 and 9."),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Page Set:"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Output Settings"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Copies:"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Collate"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Reverse"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Options"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color Mode"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Grayscale"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding"),
};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString ReplaceQuestion(const QString& name) {
    return QCoreApplication::translate("OutputDialogs", "%1 already exists. Do you want to replace it?")
        .arg(name);
}

// Qt's own dialogs name some of their children only in private. Each lookup of one says in the
// log when this Qt no longer has it, and what the player goes without then.
template <typename Child> Child* PrivateChild(QObject* dialog, const char* name, const char* without) {
    auto* child = dialog->findChild<Child*>(QLatin1String(name));
    if (!child)
        qWarning("Qt's %s has no %s named \"%s\" any more: %s", dialog->metaObject()->className(),
                 Child::staticMetaObject.className(), name, without);
    return child;
}

enum class NameProblem { None, TooLong, RefusedCharacter };

// Whether the file system takes a name for a new file: the only sure answer is to create it, so
// the file is made and removed again at once.
NameProblem ProblemWithNewName(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        return NameProblem::None;
    }
    if (errno == ENAMETOOLONG)
        return NameProblem::TooLong;
    if (errno == EINVAL || errno == EILSEQ)
        return NameProblem::RefusedCharacter;
    return NameProblem::None; // any other failure is the save's to report
#else
    const QString name = QFileInfo(path).fileName();
    if (name.size() > 255)
        return NameProblem::TooLong;
    for (const QChar ch : name) {
        if (ch.unicode() < 32 || QStringLiteral("<>:\"|?*").contains(ch))
            return NameProblem::RefusedCharacter;
    }
    return NameProblem::None;
#endif
}

// Qt's own save dialog with the game's questions and messages, the folder it saves in shown and
// told, and Save always in the tab order: a button that greys out says nothing to a player who
// cannot see it, so Save answers every name it is given.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, modAPI::Dialogs& dialogs, modAPI::Announcer& announcer)
        : QFileDialog(parent)
        , m_dialogs(dialogs)
        , m_announcer(announcer) {
        setObjectName(QStringLiteral("cDlg"));
        // Qt's own dialog, so the checks below run on every system.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);

        m_folder = new QLabel(this);
        m_folder->setObjectName(QStringLiteral("lblFolder"));
        m_news = new QtScreenReader::NewsLine(this);
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            const int row = grid->rowCount();
            grid->addWidget(m_folder, row, 0, 1, grid->columnCount());
            grid->addWidget(m_news, row + 1, 0, 1, grid->columnCount());
        }
        connect(this, &QFileDialog::directoryEntered, this,
                [this](const QString& folder) { showFolder(folder); });
        if (auto* buttons = PrivateChild<QDialogButtonBox>(this, "buttonBox", "Save may grey out"))
            m_save = buttons->button(QDialogButtonBox::Save);
        if (m_save)
            m_save->installEventFilter(this);
        m_name = PrivateChild<QLineEdit>(this, "fileNameEdit", "an empty name is not refused");
    }

    // Called once the start folder is set, before the dialog is shown.
    void opening() {
        m_told = directory().absolutePath();
        m_folder->setText(folderText(m_told));
        // Read with the dialog as it opens, as a screen reader reads its labels.
        m_announcer.windowOpening(folderText(m_told));
        if (m_save)
            m_save->setEnabled(true);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        const QString typed = m_name ? m_name->text() : QString();
        if (files.isEmpty() || typed.trimmed().isEmpty()) {
            tell(QCoreApplication::translate("OutputDialogs", "Please type a name for the file."));
            return;
        }
        const QFileInfo info(files.first());
        if (info.isDir()) {
            // The name of a folder: the dialog goes into it, and says so.
            setDirectory(QDir::cleanPath(info.absoluteFilePath()));
            if (m_name) {
                // The list of names matching what was typed would take the next key, unheard.
                if (QCompleter* completer = m_name->completer())
                    completer->popup()->hide();
                m_name->clear();
            }
            showFolder(directory().absolutePath());
            return;
        }
        if (!info.absoluteDir().exists()) {
            message(QCoreApplication::translate(
                        "OutputDialogs", "The folder %1 does not exist. Please choose an existing folder.")
                        .arg(native(info.absolutePath())));
            return;
        }
        if (info.exists() || info.isSymLink()) {
            if (!m_dialogs.AskYesNo(ReplaceQuestion(info.fileName()), windowTitle(), Answer::No))
                return;
        } else {
            switch (ProblemWithNewName(info.absoluteFilePath())) {
            case NameProblem::TooLong:
                message(QCoreApplication::translate(
                            "OutputDialogs", "The name %1 is too long for the file system. Please choose a "
                                             "shorter name.")
                            .arg(info.fileName()));
                return;
            case NameProblem::RefusedCharacter:
                message(QCoreApplication::translate(
                            "OutputDialogs", "The name %1 has a character the file system does not allow. "
                                             "Please choose another name.")
                            .arg(info.fileName()));
                return;
            case NameProblem::None:
                break;
            }
        }
        QFileDialog::accept();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_save && event->type() == QEvent::EnabledChange && !m_save->isEnabled())
            m_save->setEnabled(true);
        return QFileDialog::eventFilter(watched, event);
    }

private:
    static QString folderText(const QString& folder) {
        return QCoreApplication::translate("OutputDialogs", "Saving in the folder %1.").arg(native(folder));
    }
    void showFolder(const QString& folder) {
        m_folder->setText(folderText(folder));
        if (folder == m_told)
            return;
        m_told = folder;
        tell(QCoreApplication::translate("OutputDialogs", "Now in the folder %1.").arg(native(folder)));
    }
    void tell(const QString& news) {
        m_announcer.news(m_news, news);
        if (m_name)
            m_name->setFocus();
    }
    void message(const QString& text) {
        m_dialogs.MsgBox(text, windowTitle(), Buttons::OK, Answer::OK);
        if (m_name)
            m_name->setFocus();
    }

    modAPI::Dialogs& m_dialogs;
    modAPI::Announcer& m_announcer;
    QLabel* m_folder = nullptr;
    QtScreenReader::NewsLine* m_news = nullptr;
    QPushButton* m_save = nullptr;
    QLineEdit* m_name = nullptr;
    QString m_told; // the folder last told
};

// While the save dialog builds, fills and shows itself (its buttons, its folder list, its history
// of folders, its filter), its controls tell the screen reader of every change, some hundred
// notices, and the screen reader goes through each before it reads the dialog, which so opens a
// second late. Until the dialog is the active window none of that is news: it is read whole as it
// becomes so. After that, only the control in focus has news for the player; the others are read
// when the player reaches them. Notices of controls made or destroyed always pass, so that the
// screen reader's picture of the window stays whole.
bool IsBackgroundNotice(const QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    auto* dialog = widget ? qobject_cast<QFileDialog*>(widget->window()) : nullptr;
    if (!dialog || widget == dialog)
        return false;
    switch (event->type()) {
    case QAccessible::Focus:
        if (widget == dialog->focusWidget())
            return false;
        [[fallthrough]];
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        return !dialog->isActiveWindow();
    case QAccessible::ValueChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        return widget != QApplication::focusWidget();
    default:
        return false;
    }
}

// Runs once, as the window is about to be shown for the first time.
class OnShow : public QObject {
public:
    OnShow(QWidget* window, std::function<void()> act)
        : QObject(window)
        , m_act(std::move(act)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && m_act) {
            m_act();
            m_act = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_act;
};

// Watches a completer's list: Enter with no entry picked closes it and answers the name typed.
class EnterAnswersTheName : public QObject {
public:
    EnterAnswersTheName(QAbstractItemView* list, std::function<void()> answer)
        : QObject(list)
        , m_list(list)
        , m_answer(std::move(answer)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_list->currentIndex().isValid()) {
                m_list->hide();
                // Once the list has let go of the keyboard.
                QTimer::singleShot(0, this, m_answer);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* m_list;
    std::function<void()> m_answer;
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

QString QtFileSaveDialog::StartFolder(const QString& programFolder) {
#ifdef Q_OS_UNIX
    // Without HOME, Qt's home is the root folder, where a save should not land unasked; a HOME that
    // is a file or is missing is no home either (the dialog would open elsewhere than it says).
    if (qEnvironmentVariableIsEmpty("HOME") || !QFileInfo(qEnvironmentVariable("HOME")).isDir()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir && *user->pw_dir && QFileInfo(QFile::decodeName(user->pw_dir)).isDir())
            return QFile::decodeName(user->pw_dir);
        return programFolder.isEmpty() ? QDir::currentPath() : programFolder;
    }
#endif
    Q_UNUSED(programFolder);
    return QDir::homePath();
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
    const QtScreenReader::HeldBackNotices quiet(IsBackgroundNotice);
    SaveDialog dialog(QApplication::activeWindow(), m_dialogs, m_announcer);
    dialog.setNameFilters(NameFilters(filter));
    if (!extension.isEmpty())
        dialog.setDefaultSuffix(extension);
    if (!lastName.isEmpty() && QFileInfo(QFileInfo(lastName).absolutePath()).isDir()) {
        dialog.setDirectory(QFileInfo(lastName).absolutePath());
        dialog.selectFile(lastName);
    } else {
        // Not the folder the game happened to be started from, nor one a dialog visited before.
        dialog.setDirectory(StartFolder(m_programFolder));
    }
    dialog.opening();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    lastName = native(QFileInfo(files.first()).absoluteFilePath());
    return lastName;
}

QString QtPrintDialog::PrinterNews(const QString& printerName, bool toFile, const QString& fileName,
                                   bool brailleQueue, bool braille) {
    if (toFile)
        return QCoreApplication::translate("OutputDialogs", "%1: the puzzle is written to the PDF file %2.")
            .arg(printerName, native(fileName));
    if (braille && brailleQueue)
        return QCoreApplication::translate("OutputDialogs",
                                           "%1, a braille queue: the puzzle is sent to it as braille.")
            .arg(printerName);
    if (braille)
        return QCoreApplication::translate("OutputDialogs",
                                           "%1, a printer: the braille pages are printed on it as text.")
            .arg(printerName);
    return QCoreApplication::translate("OutputDialogs", "%1, a printer: the puzzle is printed on it.")
        .arg(printerName);
}

std::optional<modAPI::PrinterChoice> QtPrintDialog::ShowPrinterFor(bool braille) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("cDlg"));
    // No selection, page-range or current-page choice; the copies stay with the printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);

    auto* printers = PrivateChild<QComboBox>(&dialog, "printers", "the printer chosen is not told");
    auto* fileName =
        PrivateChild<QLineEdit>(&dialog, "filename", "a PDF file is replaced without the game's question");
    auto* news = new QtScreenReader::NewsLine(&dialog);
    if (dialog.layout())
        dialog.layout()->addWidget(news);
    // The button that browses for the PDF file shows only "...".
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == QLatin1String("..."))
            button->setAccessibleName(QCoreApplication::translate("OutputDialogs", "Browse"));
    }
    // The file name box is in use exactly while the choice is the PDF file.
    const auto toFile = [fileName] { return fileName && fileName->isEnabled(); };
    const auto printerNews = [=] {
        const QString name = printers->currentText();
        const bool file = toFile();
        const bool queue = !file && braille && QtBrailleQueue::Find(name) != nullptr;
        return PrinterNews(name, file, fileName ? fileName->text() : QString(), queue, braille);
    };
    const auto tellPrinter = [=, this] {
        if (printers)
            m_announcer.news(news, printerNews());
    };
    // The news shown anew without being told: the dialog is read with it where it stands.
    const auto showPrinter = [=] {
        if (!printers || news->text() == printerNews())
            return;
        const QtScreenReader::HeldBackNotices quiet(
            [news](const QAccessibleEvent* event) { return event->object() == news; });
        news->setText(printerNews());
        news->show();
    };
    if (printers) {
        // Shown from the start, the news is read once, with the dialog as it opens; told as news
        // as well, it would be heard two more times.
        new OnShow(&dialog, showPrinter);
        m_announcer.windowOpening(printerNews());
        QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, [=, &dialog] {
            // Qt updates the file name box for the new choice after this signal. A choice Qt makes
            // itself as the dialog opens is read with the dialog; only the player's own is news.
            QTimer::singleShot(0, news, [=, &dialog] {
                if (dialog.isActiveWindow())
                    tellPrinter();
                else
                    showPrinter();
            });
        });
        if (fileName) {
            // The player hears the file as it is typed or chosen; the news follows it, so that the
            // braille display never shows a file that is no longer the one.
            QObject::connect(fileName, &QLineEdit::textChanged, news,
                             [=] { QTimer::singleShot(0, news, showPrinter); });
        }
    }

    // The question before a PDF file is replaced is the game's own, which a screen reader reads
    // whole; Qt's own checks stay for every other printer.
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        qWarning("Qt's print dialog has no buttons of its own any more: a PDF file is replaced without the "
                 "game's question");
    if (buttons) {
        const auto accept = [&, fileName, toFile, news] {
            if (!toFile()) {
                // Qt's check of the printer's settings, which accepts the dialog when they hold.
                if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) {
                    qWarning("Qt's print dialog has no _q_checkFields any more: the printer's settings "
                             "are taken unchecked");
                    dialog.accept();
                }
                return;
            }
            // As in the save dialog: a name of nothing but spaces is no name.
            if (QFileInfo(fileName->text()).fileName().trimmed().isEmpty()) {
                m_announcer.news(
                    news, QCoreApplication::translate("OutputDialogs", "Please type a name for the file."));
                fileName->setFocus();
                return;
            }
            const QFileInfo target(fileName->text());
            if (target.isDir()) {
                m_dialogs.MsgBox(QCoreApplication::translate(
                                     "OutputDialogs", "%1 is a folder. Please choose a different file name.")
                                     .arg(native(fileName->text())),
                                 dialog.windowTitle(), Buttons::OK, Answer::OK);
                fileName->setFocus();
                return;
            }
            if (target.exists() && !m_dialogs.AskYesNo(ReplaceQuestion(native(fileName->text())),
                                                       dialog.windowTitle(), Answer::No)) {
                fileName->setFocus();
                return;
            }
            dialog.accept();
        };
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, accept);
        // Enter while the list of names matching the one typed is open would only close the list:
        // unless the player moved into the list to pick a name, it answers the name as typed.
        if (QCompleter* completer = fileName ? fileName->completer() : nullptr)
            new EnterAnswersTheName(completer->popup(), [accept] { accept(); });
    }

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
