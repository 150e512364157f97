#include "app/WindowChain.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
#include "platform/QtOutputDialogs.h"
#include "platform/QtSoundPlayer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Lexomir"));
    // The main menu is hidden while another window is in use; the program ends only through it.
    application.setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    SteadyTickClock clock;
    HostSystemFolder systemFolder;
    QtSoundPlayer sound;
    SeededRandom random = SeededRandom::fromTimeOfDay();
    QtFileSaveDialog saveDialog(QCoreApplication::applicationDirPath());
    QtPrintDialog printDialog;
    Platform platform{dialogs, clock,      systemFolder, sound,
                      random,  saveDialog, printDialog,  QCoreApplication::applicationDirPath()};

    modVars vars;
    WindowChain windows(vars, platform);
    windows.onEndProgram = [] { QCoreApplication::exit(0); };
    if (!windows.start())
        return 1;
    return application.exec();
}
