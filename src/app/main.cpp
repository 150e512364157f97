// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChain.h"
#include "platform/GameFolder.h"
#include "platform/HostServices.h"
#include "platform/QtAccessKeys.h"
#include "platform/QtDialogs.h"
#include "platform/QtGameVoice.h"
#include "platform/QtOutputDialogs.h"
#include "platform/QtScreenReaderStatus.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtSpeech.h"
#include "shell/SpeechChoice.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Before any thread starts: the sound client's threads write files too.
    IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Lexomir"));
    // The main menu is hidden while another window is in use; the program ends only through it.
    application.setQuitOnLastWindowClosed(false);
    MakeAccessKeysInstant(application);

    const SpeechOption speechOption = SpeechOptionIn(QCoreApplication::arguments());
    if (!speechOption.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(speechOption.error));
        return 2;
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexomir"),
                       QStringLiteral("Lexomir"));
    QtSpeech speech;
    QtScreenReaderStatus screenReader;
    QtGameVoice voice(speech, screenReader, speechOption.mode.value_or(StoredSpeechMode(settings)),
                      [&settings](SpeechMode mode) { StoreSpeechMode(settings, mode); });

    QtDialogs shownDialogs;
    SpokenDialogs dialogs(shownDialogs);
    // Installed, the stock lists and sounds stand at this path from the program's folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const GameFolderPlace gameFolder = ChooseGameFolder(
        programFolder, FolderIsWritable(programFolder),
        QDir::cleanPath(programFolder + QStringLiteral("/" LEXOMIR_STOCK_FOLDER_FROM_PROGRAM)),
        PlayerDataHome());
    if (!PrepareGameFolder(gameFolder, dialogs))
        return 1;
    SteadyTickClock clock;
    HostSystemFolder systemFolder;
    QtSoundPlayer sound;
    SeededRandom random = SeededRandom::fromTimeOfDay();
    QtFileSaveDialog saveDialog(gameFolder.folder);
    QtPrintDialog printDialog;
    Platform platform{dialogs, clock,      systemFolder, sound,
                      random,  saveDialog, printDialog,  gameFolder.folder};

    modVars vars;
    WindowChain windows(vars, platform);
    windows.onEndProgram = [] { QCoreApplication::exit(0); };
    if (!windows.start())
        return 1;
    return application.exec();
}
