// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixture of the board's window tests: the window chain on a fake platform, started on the
// main menu; the board opened on the puzzle in vars; its grid, walked by the player's keys.

#include "app/WindowChain.h"
#include "play/frmSearch.h"
#include "shell/modVars.h"
#include "support/BoardDriver.h"
#include "support/BoardOpening.h"
#include "support/FakePlatform.h"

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
    void SetUp() override {
        chain = std::make_unique<WindowChain>(vars, fake.platform);
        ASSERT_TRUE(chain->start());
    }

    void TearDown() override {
        chain.reset();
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

    FakePlatform fake;
    modVars vars;
    std::unique_ptr<WindowChain> chain;
};
