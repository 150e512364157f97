// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "platform/GameFolder.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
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

    const SpeechOption speechOption = SpeechOptionIn(QCoreApplication::arguments());
    if (!speechOption.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(speechOption.error));
        return 2;
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexomir"),
                       QStringLiteral("Lexomir"));
    // Installed, the stock lists and sounds stand at this path from the program's folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const GameFolderPlace gameFolder = ChooseGameFolder(
        programFolder, FolderIsWritable(programFolder),
        QDir::cleanPath(programFolder + QStringLiteral("/" LEXOMIR_STOCK_FOLDER_FROM_PROGRAM)),
        PlayerDataHome());

    QtDialogs boxes;
    SteadyTickClock clock;
    HostSystemFolder systemFolder;
    QtSoundPlayer sound;
    SeededRandom random = SeededRandom::fromTimeOfDay();
    QtSpeech speech;
    QtScreenReaderStatus screenReader;
    Program program({boxes, clock, systemFolder, sound, random, speech, screenReader,
                     speechOption.mode.value_or(StoredSpeechMode(settings)),
                     [&settings](SpeechMode mode) { StoreSpeechMode(settings, mode); }, gameFolder.folder});
    if (!PrepareGameFolder(gameFolder, program.dialogs()))
        return 1;
    program.windows().onEndProgram = [] { QCoreApplication::exit(0); };
    if (!program.start())
        return 1;
    return application.exec();
}
