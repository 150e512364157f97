// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MachineIntact.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Stands before GoogleTest starts and is destroyed only after the run's result is in.
    TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RunAllTestsWatchingTheMachine();
}
