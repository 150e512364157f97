// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "platform/GameFolder.h"
#include "platform/HostServices.h"
#include "platform/KeptSettings.h"
#include "platform/QtAccessKeys.h"
#include "platform/QtDialogs.h"
#include "platform/QtScreenReaderStatus.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtSpeech.h"
#include "shell/CommandLine.h"
#include "shell/SpeechChoice.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    // --help, --version and a bad --speech need no display, so they are answered before the
    // application is made; an argument the game does not know may still be one of Qt's.
    if (const CommandLine asked = ReadCommandLine(ArgumentList(argc, argv));
        asked.action != CommandAction::Play && !asked.unknownArgument)
        return AnswerCommandLineInLanguage(argc, argv);
    // Before any thread starts: the sound client's threads write files too.
    IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    InstallTranslations(QCoreApplication::arguments());
    application.setApplicationName(QStringLiteral("Lexomir"));
    application.setApplicationVersion(ProgramVersion());
    // The desktop ties the windows to the menu entry of this id, and shows its icon on them.
    application.setDesktopFileName(QStringLiteral("org.lexomir.lexomir"));
    application.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("lexomir"), QIcon(QStringLiteral(":/icons/lexomir.png"))));
    // The main menu is hidden while another window is in use; the program ends only through it.
    application.setQuitOnLastWindowClosed(false);
    MakeAccessKeysInstant(application);

    // Qt has taken its own options off the line by now; what is left must be the game's.
    const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
    if (commandLine.action != CommandAction::Play)
        return AnswerCommandLine(commandLine);
    KeptSettings settings(KeptSettings::PlayerFile());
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
    // The interface's texts are said in its language, not in the desktop's.
    QtSpeech speech(InterfaceLanguage());
    QtScreenReaderStatus screenReader;
    HostParts host{boxes,        clock,
                   systemFolder, sound,
                   random,       speech,
                   screenReader, commandLine.speech.value_or(KeptSpeechMode(settings)),
                   {},           gameFolder.folder};
    host.settings = &settings;
    Program program(std::move(host));
    if (!PrepareGameFolder(gameFolder, program.dialogs()))
        return 1;
    program.windows().onEndProgram = [] { QCoreApplication::exit(0); };
    if (!program.start())
        return 1;
    return application.exec();
}
