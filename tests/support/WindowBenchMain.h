// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main of a benchmark that opens the game's windows: headless unless a display is asked for,
// in a home of its own, with the application kept when its last window closes.

#include "support/TemporaryHome.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int RunWindowBenchmarks(int argc, char** argv) {
    TemporaryHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
