// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardState.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A letter's sound lies beside the program, named after the cell's text without its outer spaces,
// case and punctuation kept.
TEST(LetterSoundPath, IsTheCellTextWithoutOuterSpacesThenWav) {
    const struct {
        QString cell;
        QString file;
    } cases[] = {
        {"a", "a.wav"}, {"A", "A.wav"}, {" a ", "a.wav"}, {"  b", "b.wav"}, {"7 ", "7.wav"},
        {"'", "'.wav"}, {"-", "-.wav"}, {".", "..wav"},   {" ", ".wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::LetterSoundPath(QStringLiteral("/games/lexomir"), c.cell), "/games/lexomir/" + c.file)
            << c.cell.toStdString();
}

} // namespace
