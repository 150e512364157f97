#include "platform/QtOutputDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Waits for a modal window of type T on top, then lets the player act on it.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) {
            if (clock->elapsed() < 10000)
                return;
            ADD_FAILURE() << "no dialog came up";
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (window)
            act(window);
    });
    timer->start(10);
}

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
    QtFileSaveDialog dialog;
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
    QFile(folder.filePath("old.txt")).open(QIODevice::WriteOnly);
    bool asked = false;
    WhenShown<QFileDialog>([&](QFileDialog* shown) {
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        });
        TypeName(shown, folder.filePath("old.txt"));
    });
    EXPECT_EQ(dialog.ShowSave("Text Files (*.txt)|*.txt"), path("old.txt"));
    EXPECT_TRUE(asked);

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
    QtPrintDialog dialog;
    EXPECT_FALSE(dialog.ShowPrinter().has_value());
    EXPECT_TRUE(checked);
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

    QtFileSaveDialog fresh;
    WhenShown<QFileDialog>([&](QFileDialog* shown) { TypeName(shown, folder.filePath("zoo.txt")); });
    EXPECT_EQ(fresh.ShowSaveWithExtension("Braille Files (*.brf)|*.brf", "brf"), path("zoo.txt"));
    qputenv("HOME", oldHome);
}

} // namespace
