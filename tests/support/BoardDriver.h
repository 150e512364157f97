// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player on the board: the arrow keys walk the cursor to a cell, the spacebar marks it.

#include "support/KeyboardPlayer.h"

#include <QTableWidget>

#include <gtest/gtest.h>

// For a fixture whose flex() is the board's grid.
class BoardDriver {
protected:
    virtual ~BoardDriver() = default;
    virtual QTableWidget* flex() = 0;

    // Walks the cursor to a cell with the arrow keys.
    void moveTo(GridCell cell) {
        for (int i = 0; i <= kMaxGridSize && flex()->currentRow() != cell.row; ++i)
            press(flex()->currentRow() < cell.row ? Qt::Key_Down : Qt::Key_Up);
        for (int i = 0; i <= kMaxGridSize && flex()->currentColumn() != cell.col; ++i)
            press(flex()->currentColumn() < cell.col ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(flex()->currentRow(), cell.row);
        ASSERT_EQ(flex()->currentColumn(), cell.col);
    }

    // Marks the first cell and then the second, as the player marks a word's ends.
    void markLine(GridCell first, GridCell second) {
        moveTo(first);
        press(Qt::Key_Space);
        moveTo(second);
        press(Qt::Key_Space);
    }
};
