// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixture of the board's window tests: the program as main builds it, on a fake platform with a
// screen reader running, started on the main menu; the board opened on the puzzle in vars; its
// grid, walked by the player's keys.

#include "app/Program.h"
#include "play/frmSearch.h"
#include "shell/modVars.h"
#include "support/BoardDriver.h"
#include "support/BoardOpening.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/FakeSpeech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A 5 x 5 grid whose every letter is different, so the letters of a line tell where it runs.
inline const QStringList kDistinctLetters = {
    QStringLiteral("ABCDE"), QStringLiteral("FGHIJ"), QStringLiteral("KLMNO"),
    QStringLiteral("PQRST"), QStringLiteral("UVWXY"),
};

class BoardWindowTest : public ::testing::Test, protected BoardDriver {
protected:
    void SetUp() override { ASSERT_TRUE(program->start()); }

    void TearDown() override {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the board on the puzzle in vars, as the options dialog does once the puzzle is made,
    // and waits for it to be the active window; null when it did not open.
    frmSearch* openBoard() {
        frmSearch* board = OpenBoard(*chain);
        if (board) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(board));
        }
        return board;
    }

    QTableWidget* flex() override {
        return chain->search()->findChild<QTableWidget*>(QStringLiteral("flex"));
    }

    static FakeScreenReaderStatus ScreenReaderRunning() {
        FakeScreenReaderStatus status;
        status.running = true;
        return status;
    }

    FakePlatform fake;
    FakeSpeech speech;
    FakeScreenReaderStatus screenReader = ScreenReaderRunning();
    std::unique_ptr<Program> program = std::make_unique<Program>(FakeHost(fake, speech, screenReader));
    modVars& vars = program->vars();
    WindowChain* chain = &program->windows();
};
