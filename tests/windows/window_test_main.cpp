// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtAccessKeys.h"
#include "support/MachineIntact.h"
#include "support/TemporaryHome.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests run headless; the test runner sets the platform, and a direct run gets the same.
int main(int argc, char* argv[]) {
    TemporaryHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // As the game does.
    MakeAccessKeysInstant(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RunAllTestsWatchingTheMachine();
}
