#include "play/Selection.h"
#include "support/FakePlatform.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        vars.puzzleRows = 3;
        vars.puzzleCols = 3;
        const QStringList rows = {QStringLiteral("Cat"), QStringLiteral("ogx"), QStringLiteral("wyz")};
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c)
                vars.grid[r][c] = rows[r - 1].mid(c - 1, 1);
        }
    }

    void setWords(const QStringList& words) {
        vars.wordCount = static_cast<std::int32_t>(words.size());
        for (int i = 1; i <= vars.wordCount; ++i)
            vars.words[i] = words[i - 1];
        state = {};
        state.wordsRemaining = vars.wordCount;
    }

    void mark(std::int16_t r1, std::int16_t c1, std::int16_t r2, std::int16_t c2) {
        MarkCell(state, vars, fake.platform, r1, c1);
        MarkCell(state, vars, fake.platform, r2, c2);
    }

    FakePlatform fake;
    modVars vars;
    BoardState state;
};

// Letters match a word only exactly, in upper and lower case as stored, read either way.
TEST_F(SelectionTest, MatchesExactlyInEitherReading) {
    setWords({QStringLiteral("cat"), QStringLiteral("taC"), QStringLiteral("zz")});
    mark(1, 1, 1, 3);
    EXPECT_EQ(fake.dialogs.messageTexts(), QStringList{QStringLiteral("Correct! You found the word taC!")});
    EXPECT_FALSE(state.foundFlags[1]);
    EXPECT_TRUE(state.foundFlags[2]);
    EXPECT_EQ(state.wordsRemaining, 2);
    EXPECT_FALSE(state.firstMarkSet);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("mark.wav")});
    EXPECT_EQ(fake.sound.played.first(), fake.path(QStringLiteral("mark.wav")));
}

// The marks are stored in reading order, the upper (or left) one first.
TEST_F(SelectionTest, MarksEndInReadingOrder) {
    setWords({QStringLiteral("zz")});
    mark(3, 1, 1, 3); // up and to the right
    EXPECT_EQ(state.firstRow, 1);
    EXPECT_EQ(state.firstCol, 3);
    EXPECT_EQ(state.secondRow, 3);
    EXPECT_EQ(state.secondCol, 1);
    mark(2, 3, 2, 1);
    EXPECT_EQ(state.firstCol, 1);
    EXPECT_EQ(state.secondCol, 3);
    EXPECT_EQ(fake.sound.names().count(QStringLiteral("wrong.wav")), 2);
}

// Once every word is found, selections are checked no more: no buzzer, no message.
TEST_F(SelectionTest, ACompletePuzzleIgnoresSelections) {
    setWords({QStringLiteral("og")});
    CheckSelection(state, vars, fake.platform, QStringLiteral("go"));
    EXPECT_EQ(state.wordsRemaining, 0);
    EXPECT_EQ(fake.sound.names(), QStringList{QStringLiteral("cheer1.wav")});
    const auto shown = fake.dialogs.messages.size();
    CheckSelection(state, vars, fake.platform, QStringLiteral("go"));
    CheckSelection(state, vars, fake.platform, QStringLiteral("xyz"));
    EXPECT_EQ(fake.dialogs.messages.size(), shown);
    EXPECT_EQ(fake.sound.names().size(), 1);
}

// A letter outside the basic plane stays whole when the selection is read backwards.
TEST_F(SelectionTest, ReversesWholeCharacters) {
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    setWords({QStringLiteral("a") + clef, QStringLiteral("zz")});
    CheckSelection(state, vars, fake.platform, clef + QStringLiteral("a"));
    EXPECT_TRUE(state.foundFlags[1]);
}

} // namespace
