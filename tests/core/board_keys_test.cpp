// SPDX-License-Identifier: GPL-3.0-or-later
// The board's table of commands: its keys are the ones the README's tables of keys name, and a key
// the board takes itself gives its command.

#include "play/BoardKeys.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The first cells of the README's table rows, each a key or a list of keys.
QStringList ReadmeKeyCells() {
    QFile file(QStringLiteral(LEXOMIR_FIXTURES "/../../README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList cells;
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+) \\|"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            cells << match.captured(1);
    }
    return cells;
}

// Every command of the table has its keys in a row of the README's tables, named as the table names them.
TEST(BoardKeys, TheReadmeNamesEveryCommandsKeys) {
    const QStringList cells = ReadmeKeyCells();
    ASSERT_FALSE(cells.isEmpty()) << "README.md not found";
    for (const play::BoardCommandRow& row : play::BoardCommands()) {
        const QString keys = play::KeysText(row);
        EXPECT_TRUE(cells.contains(keys)) << "README has no row for " << keys.toStdString();
    }
}

// The keys the board takes itself, and keys that are the menu's or nobody's.
TEST(BoardKeys, TheBoardsOwnKeysGiveTheirCommands) {
    using play::BoardCommand;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<BoardCommand> command;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, BoardCommand::Mark},
        {Qt::Key_Space, Qt::ShiftModifier, BoardCommand::Mark},
        {Qt::Key_Backspace, Qt::NoModifier, BoardCommand::TakeBackMark},
        {Qt::Key_Escape, Qt::NoModifier, BoardCommand::ExitPuzzle},
        {Qt::Key_Space, Qt::ControlModifier, std::nullopt},
        {Qt::Key_W, Qt::ControlModifier, std::nullopt}, // the menu's shortcut
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play::BoardKeyCommand(c.key, c.modifiers), c.command) << c.key;
    }
}

} // namespace
