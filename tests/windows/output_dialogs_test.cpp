// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDialogs.h"
#include "platform/QtOutputDialogs.h"
#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "output/PuzzleOutput.h"
#include "support/FakePlatform.h"
#include "support/ModalDialogs.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

void TypeName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

class SaveDialogTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir::toNativeSeparators(folder.filePath(name)); }
    QTemporaryDir folder;
    QtFileSaveDialog dialog{QString(), QtBoxes(), ScreenReaderOnly()};
};

TEST_F(SaveDialogTest, GivesTheFullPathUnderTheOneFilter) {
    // A save dialog listing "Text Files (*.txt)", giving back the full path of the typed name.
    QStringList filters;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        filters = shown->nameFilters();
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(shown->objectName(), "cDlg");
        TypeName(shown, folder.filePath("zoo"));
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), path("zoo"));
    EXPECT_EQ(filters, QStringList{"Text Files (*.txt)"});
}

TEST_F(SaveDialogTest, EscapeCancels) {
    // Cancelling gives no name.
    WhenShown<QFileDialog>([](QFileDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
}

TEST_F(SaveDialogTest, AFolderThatDoesNotExistIsRefused) {
    // The dialog says so and stays open; nothing is chosen.
    QString said;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        WhenShown<QMessageBox>([&, shown](QMessageBox* box) {
            said = box->text();
            QTest::keyClick(box, Qt::Key_Return);
            WhenShown<QFileDialog>([](QFileDialog* still) { QTest::keyClick(still, Qt::Key_Escape); });
        });
        TypeName(shown, folder.filePath("missing/zoo.txt"));
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
    EXPECT_TRUE(said.contains("does not exist")) << said.toStdString();
}

TEST_F(SaveDialogTest, AsksBeforeReplacingAndOffersTheLastNameAgain) {
    // An existing name needs a Yes; the next showing proposes the name chosen last.
    // The question is the game's own box, read whole: its title, its text, No in focus; No
    // goes back to the dialog.
    QFile(folder.filePath("old.txt")).open(QIODevice::WriteOnly);
    QStringList asked;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        WhenShown<QMessageBox>([&, shown](QMessageBox* box) {
            asked << box->windowTitle() << box->text() << box->defaultButton()->text()
                  << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            box->button(QMessageBox::No)->click();
            WhenShown<QFileDialog>([&](QFileDialog* still) {
                WhenShown<QMessageBox>([](QMessageBox* again) { again->button(QMessageBox::Yes)->click(); });
                TypeName(still, folder.filePath("old.txt"));
            });
        });
        TypeName(shown, folder.filePath("old.txt"));
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), path("old.txt"));
    EXPECT_EQ(asked, (QStringList{"Save As", "old.txt already exists. Do you want to replace it?", "&No",
                                  "Save As: old.txt already exists. Do you want to replace it?"}));

    QString offered;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        offered = shown->selectedFiles().value(0);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    dialog.ShowSave("Text Files (*.txt)|*.txt");
    EXPECT_EQ(QDir::toNativeSeparators(offered), path("old.txt"));
}

TEST_F(SaveDialogTest, RemembersItsFoldersOnlyInTheTestsOwnHome) {
    // Qt's dialog keeps its recent folders in the user's settings; in a test those belong to a
    // temporary home, never to whoever runs the tests.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_TRUE(config.startsWith(QDir::tempPath() + "/")) << config.toStdString();
    EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath() + "/")) << QDir::homePath().toStdString();
    WhenShown<QFileDialog>([](QFileDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    dialog.ShowSave("Text Files (*.txt)|*.txt");
    EXPECT_TRUE(QFile::exists(QDir(config).filePath("QtProject.conf")));
}

TEST_F(SaveDialogTest, OpensInTheHomeFolderAndForgetsTheNameOfAnEarlierBoard) {
    // The first save of a board opens in the player's home folder, wherever the game was started
    // from and whatever folder a dialog showed before; the name chosen for the last board is not
    // offered for a new one.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString savedCurrent = QDir::currentPath();
    QDir::setCurrent(QDir::rootPath());

    QString opened;
    QString offered;
    const auto look = [&] {
        WhenShown<QFileDialog>([&](QFileDialog* shown) {
            opened = shown->directory().absolutePath();
            offered = shown->selectedFiles().value(0);
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        dialog.ShowSave("Text Files (*.txt)|*.txt");
    };
    look();
    EXPECT_EQ(opened, QDir(home.path()).absolutePath());

    WhenShown<QFileDialog>([&](QFileDialog* shown) { TypeName(shown, folder.filePath("zoo.txt")); });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), path("zoo.txt"));
    look();
    EXPECT_EQ(QDir::toNativeSeparators(offered), path("zoo.txt"));

    dialog.ForgetLastName();
    look();
    EXPECT_EQ(opened, QDir(home.path()).absolutePath());
    EXPECT_FALSE(offered.endsWith("zoo.txt")) << offered.toStdString();

    QDir::setCurrent(savedCurrent);
    qputenv("HOME", savedHome);
}

TEST(PrintDialog, OffersNoSelectionOrPageRangeAndCancels) {
    // The print dialog without selection, page-range or current-page choices; Escape prints nothing.
    bool checked = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* shown) {
        EXPECT_FALSE(shown->testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(shown->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(shown->testOption(QAbstractPrintDialog::PrintCurrentPage));
        EXPECT_TRUE(shown->testOption(QAbstractPrintDialog::PrintToFile));
        checked = true;
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QtPrintDialog dialog(QtBoxes(), ScreenReaderOnly());
    EXPECT_FALSE(dialog.ShowPrinter().has_value());
    EXPECT_TRUE(checked);
}

TEST(QtPrivateNames, TheSaveAndPrintDialogsFindEveryChildTheyLookFor) {
    // The dialogs find Qt's children by names Qt keeps private; a Qt without one says so in the log.
    LoggedWarnings::texts().clear();
    const LoggedWarnings warnings;
    WhenShown<QFileDialog>([](QFileDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QtFileSaveDialog save({}, QtBoxes(), ScreenReaderOnly());
    EXPECT_FALSE(save.ShowSave("Text Files (*.txt)|*.txt").has_value());
    WhenShown<QPrintDialog>([](QPrintDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QtPrintDialog print(QtBoxes(), ScreenReaderOnly());
    EXPECT_FALSE(print.ShowPrinterFor(false).has_value());
    EXPECT_EQ(LoggedWarnings::texts().filter("any more"), QStringList());
}

TEST(SaveDialogFilters, DialogFormOfTheFilter) {
    // "description|pattern" pairs become the dialog's own filter texts.
    EXPECT_EQ(QtFileSaveDialog::NameFilters("Text Files (*.txt)|*.txt"), QStringList{"Text Files (*.txt)"});
    EXPECT_EQ(QtFileSaveDialog::NameFilters("Text|*.txt;*.text|All|*.*"),
              (QStringList{"Text (*.txt *.text)", "All (*.*)"}));
}

TEST_F(SaveDialogTest, BrailleFileDialogStartsAtHomeAndAddsTheExtension) {
    // The .brf dialog begins in the player's home, adds ".brf" to a bare name (and asks before
    // replacing the file of that full name), offers its own last name again, and keeps a name
    // with an extension as typed.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QFile(folder.filePath("old.brf")).open(QIODevice::WriteOnly);

    QString startedIn;
    QStringList filters;
    bool asked = false;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        startedIn = shown->directory().absolutePath();
        filters = shown->nameFilters();
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        });
        TypeName(shown, folder.filePath("old"));
    });
    EXPECT_EQ(dialog.ShowSaveWithExtension("Braille Files (*.brf)|*.brf", "brf"), path("old.brf"));
    EXPECT_EQ(startedIn, QDir(home.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{"Braille Files (*.brf)"});
    EXPECT_TRUE(asked);

    QString offered;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        offered = shown->selectedFiles().value(0);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    dialog.ShowSaveWithExtension("Braille Files (*.brf)|*.brf", "brf");
    EXPECT_EQ(QDir::toNativeSeparators(offered), path("old.brf"));

    QtFileSaveDialog fresh({}, QtBoxes(), ScreenReaderOnly());
    WhenShown<QFileDialog>([&](QFileDialog* shown) { TypeName(shown, folder.filePath("zoo.txt")); });
    EXPECT_EQ(fresh.ShowSaveWithExtension("Braille Files (*.brf)|*.brf", "brf"), path("zoo.txt"));
    qputenv("HOME", oldHome);
}

// The news line and the folder line of a save dialog.
QString News(QWidget* dialog) {
    auto* news = dialog->findChild<QLabel*>("lblNews");
    return news && news->isVisible() ? news->text() : QString();
}
QString Folder(QWidget* dialog) {
    auto* folder = dialog->findChild<QLabel*>("lblFolder");
    return folder ? folder->text() : QString();
}

TEST_F(SaveDialogTest, SaysItsFolderKeepsSaveInReachAndTellsAMoveIntoAFolder) {
    // The folder is shown as the dialog opens; Save stays enabled with no name, and pressing it
    // asks for a name; the name of a folder and Enter go into it and say so, naming nothing yet.
    QDir(folder.path()).mkdir("sub");
    QStringList seen;
    bool saveEnabled = false;
    const auto showIn = [&](const QString& start) {
        WhenShown<QFileDialog>([&, start](QFileDialog* shown) {
            shown->setDirectory(start);
            auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
            edit->clear();
            QApplication::processEvents();
            auto* save = shown->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
            saveEnabled = save->isEnabled();
            save->click();
            seen << News(shown);
            TypeName(shown, "sub");
            seen << News(shown) << Folder(shown) << edit->text()
                 << QDir::toNativeSeparators(shown->directory().absolutePath());
            // A name of spaces alone is no name: asked for again, and the dialog stays.
            TypeName(shown, "   ");
            seen << News(shown) << (shown->isVisible() ? "still open" : "closed");
            QTest::keyClick(shown, Qt::Key_Escape);
        });
    };
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        seen << Folder(shown);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QtFileSaveDialog opening(folder.path(), QtBoxes(), ScreenReaderOnly());
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(folder.path()));
    opening.ShowSave("Text Files (*.txt)|*.txt");
    qputenv("HOME", savedHome);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], "Saving in the folder " + QDir::toNativeSeparators(folder.path()) + ".");

    seen.clear();
    showIn(folder.path());
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
    EXPECT_TRUE(saveEnabled);
    EXPECT_EQ(seen, (QStringList{"Please type a name for the file.", "Now in the folder " + path("sub") + ".",
                                 "Saving in the folder " + path("sub") + ".", "", path("sub"),
                                 "Please type a name for the file.", "still open"}))
        << seen.join("|").toStdString();
}

// The notices that got past a save dialog's hold-back, by object name and type.
std::vector<std::pair<QString, QAccessible::Event>>& PassedNotices() {
    static std::vector<std::pair<QString, QAccessible::Event>> passed;
    return passed;
}
void RecordPassedNotice(QAccessibleEvent* event) {
    PassedNotices().emplace_back(event->object() ? event->object()->objectName() : QString(), event->type());
}

TEST_F(SaveDialogTest, ItsNewsAndItsFocusReachTheScreenReaderAndTheRestWaits) {
    // Once the dialog is the active window, its news line ("Please type a name for the file.",
    // "Now in the folder ...") and the control in focus reach the screen reader; what the other
    // controls say about their contents waits until the player reaches them. Without a screen
    // reader Qt sends no notices, so they are handed to the dialog's hold-back here as Qt would.
    QDir(folder.path()).mkdir("sub");
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(RecordPassedNotice);
    QStringList passed;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        // The handler the dialog put in front of ours.
        const QAccessible::UpdateHandler holdBack = QAccessible::installUpdateHandler(RecordPassedNotice);
        QAccessible::installUpdateHandler(holdBack);
        const auto tell = [&](QObject* object, QAccessible::Event type, const char* what) {
            PassedNotices().clear();
            QAccessibleEvent event(object, type);
            if (holdBack)
                holdBack(&event);
            passed << QString("%1: %2").arg(what, PassedNotices().empty() ? "held back" : "passed");
        };
        shown->setDirectory(folder.path());
        auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
        auto* news = shown->findChild<QLabel*>("lblNews");
        auto* files = shown->findChild<QAbstractItemView*>("listView");
        if (!QTest::qWaitForWindowActive(shown) || !edit || !news || !files) {
            ADD_FAILURE() << "the dialog is not active, or lacks its name box, news line or list";
            shown->reject();
            return;
        }
        edit->clear();
        shown->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        passed << News(shown);
        tell(news, QAccessible::ObjectShow, "the news shown");
        tell(news, QAccessible::NameChanged, "the news changed");
        TypeName(shown, "sub");
        passed << News(shown);
        tell(news, QAccessible::ObjectShow, "the news shown");
        tell(edit, QAccessible::Focus, "the focus");
        tell(edit, QAccessible::TextCaretMoved, "the caret in focus");
        tell(files, QAccessible::Selection, "a list not in focus");
        tell(files, QAccessible::ObjectCreated, "a control made");
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
    // Closed, the dialog holds nothing back any more.
    EXPECT_EQ(QAccessible::installUpdateHandler(before), &RecordPassedNotice);
    EXPECT_EQ(passed,
              (QStringList{"Please type a name for the file.", "the news shown: passed",
                           "the news changed: passed", "Now in the folder " + path("sub") + ".",
                           "the news shown: passed", "the focus: passed", "the caret in focus: passed",
                           "a list not in focus: held back", "a control made: passed"}));
}

TEST_F(SaveDialogTest, AfterAMoveIntoAFolderTheFirstEscapeCloses) {
    // The folder's name typed key by key, as the player types it, opens the name box's list of
    // matching names; once Enter has gone into the folder no such list is left open to take the
    // next Escape unheard.
    QDir(folder.path()).mkdir("sub");
    bool popupOpen = false;
    QString inFolder;
    bool stillOpen = false; // after the Escape
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        shown->setDirectory(folder.path());
        auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "sub");
        QTest::qWait(100);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(100);
        QWidget* popup = QApplication::activePopupWidget();
        popupOpen = popup != nullptr;
        inFolder = shown->directory().absolutePath();
        QTimer::singleShot(2000, shown, [shown, &stillOpen] {
            stillOpen = true;
            shown->reject();
        });
        // The Escape goes where the keys go: to a list left open, else to the dialog's control.
        QTest::keyClick(popup ? popup : shown->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
    EXPECT_EQ(inFolder, QDir(folder.filePath("sub")).absolutePath());
    EXPECT_FALSE(popupOpen);
    EXPECT_FALSE(stillOpen);
}

TEST_F(SaveDialogTest, ANameTheFileSystemRefusesIsToldAndTheDialogStaysOpen) {
    // A name of 300 bytes is longer than the file system takes: a message says so, nothing is
    // created, and the dialog waits for another name.
    const QString longName = QString(296, QLatin1Char('a')) + ".txt";
    QString said;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
            WhenShown<QFileDialog>([](QFileDialog* still) { QTest::keyClick(still, Qt::Key_Escape); });
        });
        TypeName(shown, folder.filePath(longName));
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), std::nullopt);
    EXPECT_EQ(said,
              "The name " + longName + " is too long for the file system. Please choose a shorter name.");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SaveDialogTest, WithoutHomeTheDialogStartsInTheHomeOfThePasswordDatabase) {
    // HOME unset, set but empty, a file or a folder that is not there: not the root folder nor the
    // current one, but the user's home as the system records it, and the dialog says so.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString recorded = QDir(QFile::decodeName(user->pw_dir)).absolutePath();
    const QByteArray savedHome = qgetenv("HOME");
    QFile(folder.filePath("homefile")).open(QIODevice::WriteOnly);
    const struct {
        const char* name;
        std::optional<QByteArray> home;
    } cases[] = {
        {"HOME unset", std::nullopt},
        {"HOME set but empty", QByteArray()},
        {"HOME a file", QFile::encodeName(folder.filePath("homefile"))},
        {"HOME missing", QFile::encodeName(folder.filePath("gone"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.home)
            qputenv("HOME", *c.home);
        else
            qunsetenv("HOME");
        QString opened;
        QString said;
        WhenShown<QFileDialog>([&](QFileDialog* shown) {
            opened = shown->directory().absolutePath();
            said = shown->findChild<QLabel*>("lblFolder")->text();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        QtFileSaveDialog fresh(folder.path(), QtBoxes(), ScreenReaderOnly());
        fresh.ShowSave("Text Files (*.txt)|*.txt");
        qputenv("HOME", savedHome);
        EXPECT_EQ(opened, recorded);
        EXPECT_EQ(said, "Saving in the folder " + QDir::toNativeSeparators(recorded) + ".");
    }
}

TEST_F(SaveDialogTest, TextAndBrailleSavesOfOneBoardEachOfferOnlyTheirOwnName) {
    // Save Puzzle, then Save Braille File, on one board: the braille dialog does not offer the
    // text file's name, so Enter there cannot write braille over the text puzzle; each dialog
    // then offers its own last name.
    FakePlatform fake;
    Platform platform{fake.dialogs, fake.clock,       fake.systemFolder, fake.sound,        fake.random,
                      dialog,       fake.printDialog, fake.announcer,    fake.folder.path()};
    modVars vars;
    vars.wordCount = 1;
    vars.words[1] = "cat";
    vars.puzzleRows = vars.puzzleCols = 5;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            vars.grid[r][c] = "c";
    output::BoardHooks hooks{[] { return 12; }, [] {}};
    fake.dialogs.answers = {modAPI::Answer::No, modAPI::Answer::No};

    // Notes the name offered, then types the name given, or else presses Enter on the offered
    // one (which an empty offer does not take) or Escape.
    QStringList offered;
    enum Then { TypeIt, EnterThenEscape, Escape };
    const auto offerThenType = [&](const QString& name, Then then = TypeIt) {
        WhenShown<QFileDialog>([&, name, then](QFileDialog* shown) {
            auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
            offered << QFileInfo(edit->text()).fileName();
            if (then == TypeIt) {
                TypeName(shown, folder.filePath(name));
                return;
            }
            // An offered name would be taken by Enter (and its question wait for an answer): the
            // list of offers tells that fault.
            if (then == EnterThenEscape && edit->text().isEmpty())
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(shown, Qt::Key_Escape);
        });
    };
    // A question to replace a file has no place here: it is noted and answered No.
    QStringList questions;
    QTimer answerNo;
    QObject::connect(&answerNo, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->button(QMessageBox::No)) {
            questions << box->text();
            box->button(QMessageBox::No)->click();
            WhenShown<QFileDialog>([](QFileDialog* still) { QTest::keyClick(still, Qt::Key_Escape); });
        }
    });
    answerNo.start(20);

    offerThenType("zoo.txt");
    output::SavePuzzle(vars, platform);
    const QByteArray text = [&] {
        QFile file(folder.filePath("zoo.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_TRUE(text.startsWith("***Lexomir Word List:"));

    // Enter on whatever the braille dialog offers first.
    offerThenType(QString(), EnterThenEscape);
    output::SaveBrailleFile(vars, platform, hooks);
    offerThenType("zoo");
    output::SaveBrailleFile(vars, platform, hooks);
    offerThenType(QString(), Escape);
    output::SavePuzzle(vars, platform);
    offerThenType(QString(), Escape);
    output::SaveBrailleFile(vars, platform, hooks);

    answerNo.stop();
    EXPECT_EQ(offered, (QStringList{"", "", "", "zoo.txt", "zoo.brf"})) << offered.join("|").toStdString();
    EXPECT_TRUE(questions.isEmpty()) << questions.join("|").toStdString();
    QFile file(folder.filePath("zoo.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
    EXPECT_TRUE(QFile::exists(folder.filePath("zoo.brf")));
}

TEST(PrintDialog, NamesThePrinterAsItOpensAndAsksBeforeReplacingAPdf) {
    // The news line names the printer chosen as the dialog opens and after each change; a PDF
    // file that exists is replaced only after the game's own question, whose No goes back.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("old.pdf");
    QFile(pdf).open(QIODevice::WriteOnly);
    QStringList told;
    QStringList asked;
    QString browse;
    WhenShown<QPrintDialog>([&](QPrintDialog* shown) {
        auto* printers = shown->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        told << News(shown);
        printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        QApplication::processEvents();
        told << News(shown);
        shown->findChild<QLineEdit*>("filename")->setText(pdf);
        QApplication::processEvents();
        told << News(shown);
        for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (button->text() == "...")
                browse = button->accessibleName();
        }
        WhenShown<QMessageBox>([&, shown](QMessageBox* box) {
            asked << box->windowTitle() << box->text() << box->defaultButton()->text();
            box->button(QMessageBox::No)->click();
            WhenShown<QPrintDialog>([&](QPrintDialog* still) {
                WhenShown<QMessageBox>([](QMessageBox* again) { again->button(QMessageBox::Yes)->click(); });
                QTest::keyClick(still, Qt::Key_Return);
            });
        });
        QTest::keyClick(shown, Qt::Key_Return);
    });
    QtPrintDialog dialog(QtBoxes(), ScreenReaderOnly());
    const auto choice = dialog.ShowPrinterFor(true);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->printer->OutputFile(), QDir::toNativeSeparators(pdf));
    ASSERT_EQ(told.size(), 3);
    EXPECT_FALSE(told[0].isEmpty());
    EXPECT_TRUE(told[1].startsWith("Print to File (PDF): the puzzle is written to the PDF file "))
        << told[1].toStdString();
    // The news follows the file typed, and the button that browses for it has a name.
    EXPECT_EQ(told[2], "Print to File (PDF): the puzzle is written to the PDF file " +
                           QDir::toNativeSeparators(pdf) + ".");
    EXPECT_EQ(browse, "Browse");
    EXPECT_EQ(
        asked,
        (QStringList{"Print", QDir::toNativeSeparators(pdf) + " already exists. Do you want to replace it?",
                     "&No"}));
}

TEST(PrintDialog, ANameOfSpacesIsNoNameAndEnterOnAnExistingPdfAsksAtOnce) {
    // Print to File with a name of nothing but spaces is answered as the save dialog answers it;
    // Enter on the name of a PDF that exists, with the list of matching names open, asks the
    // question at once, not only at a second Enter.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("old.pdf");
    QFile(pdf).open(QIODevice::WriteOnly);
    QStringList told;
    QStringList asked;
    bool listWasOpen = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* shown) {
        auto* printers = shown->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        QApplication::processEvents();
        auto* name = shown->findChild<QLineEdit*>("filename");
        name->setText(folder.filePath("   "));
        QTest::keyClick(shown, Qt::Key_Return);
        told << News(shown);

        name->clear();
        name->setFocus();
        QTest::keyClicks(name, folder.filePath("old.p"));
        QCompleter* completer = name->completer();
        ASSERT_NE(completer, nullptr);
        QElapsedTimer waited;
        waited.start();
        while (!completer->popup()->isVisible() && waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (completer->completionCount() > 0 && !completer->popup()->isVisible())
                completer->complete();
        }
        listWasOpen = completer->popup()->isVisible();
        QTest::keyClicks(name, "df");
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            asked << box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(completer->popup()->isVisible() ? static_cast<QWidget*>(completer->popup())
                                                        : static_cast<QWidget*>(name),
                        Qt::Key_Return);
    });
    QtPrintDialog dialog(QtBoxes(), ScreenReaderOnly());
    const auto choice = dialog.ShowPrinterFor(false);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(told, QStringList{"Please type a name for the file."});
    EXPECT_TRUE(listWasOpen);
    EXPECT_EQ(asked,
              QStringList{QDir::toNativeSeparators(pdf) + " already exists. Do you want to replace it?"});
    EXPECT_EQ(choice->printer->OutputFile(), QDir::toNativeSeparators(pdf));
    EXPECT_FALSE(QFile::exists(folder.filePath("   ")));
}

} // namespace
