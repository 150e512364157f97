// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own speech, for a player with no screen reader: the real windows played by keys,
// with what the speech engine was asked to say checked after each step.

#include "app/WindowChain.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
#include "platform/QtGameVoice.h"
#include "play/frmSearch.h"
#include "support/BoardOpening.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/FakeSpeech.h"
#include "support/KeyboardPlayer.h"
#include "support/ModalDialogs.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <QAction>
#include <QDataStream>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class OwnSpeech : public ::testing::Test {
public:
    void SetUp() override {
        fake.writeFile("animals.wds", "cat\r\ndog\r\nhorse\r\n");
        fake.random.fallback = [this] { return seeded.Rnd(); };
    }
    void TearDown() override { SettleWindows(); }

    void start(SpeechMode mode = SpeechMode::Auto) {
        program = std::make_unique<Program>(
            FakeHost(fake, speech, screenReader, mode, [this](SpeechMode kept) { remembered = kept; }));
        program->windows().onEndProgram = [] {};
        ASSERT_TRUE(program->start());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain().choose()));
        settle();
    }

    // What the keys set going has been said.
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        speech.clear();
        press(k, modifiers);
        settle();
    }
    // What was said since the last key: the texts joined, each cutting off what came before it.
    QString said() const { return speech.all(); }

    WindowChain& chain() { return program->windows(); }
    modVars& vars() { return program->vars(); }

    FakePlatform fake;
    SeededRandom seeded{7};
    FakeSpeech speech;
    FakeScreenReaderStatus screenReader;
    std::unique_ptr<Program> program;
    std::optional<SpeechMode> remembered;
};

// From the main menu through the chooser and the options dialog, each step says where the player
// is, once: the window's title as it opens, then the control with the focus and its value.
TEST_F(OwnSpeech, SaysWhereThePlayerIsThroughTheMenus) {
    start();
    EXPECT_EQ(said(), "Lexomir - Select Option, Select Option, list, Play a Puzzle, 1 of 4");
    EXPECT_TRUE(speech.said.front().cutOff);

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* said;
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, "Create Word List, 2 of 4"},
        {Qt::Key_Down, Qt::NoModifier, "Edit Existing Word List, 3 of 4"},
        {Qt::Key_Down, Qt::NoModifier, "Count Word Lists, 4 of 4"},
        // A message: its title, its text and the button Enter presses.
        {Qt::Key_Return, Qt::NoModifier, "Lexomir, You have a total of 1 word lists. OK button"},
        {Qt::Key_Up, Qt::NoModifier, "Edit Existing Word List, 3 of 4"},
        {Qt::Key_Up, Qt::NoModifier, "Create Word List, 2 of 4"},
        {Qt::Key_Up, Qt::NoModifier, "Play a Puzzle, 1 of 4"},
        {Qt::Key_Return, Qt::NoModifier, "Lexomir - Select Word List, Word Lists, animals - 3 words, 1 of 2"},
        {Qt::Key_Down, Qt::NoModifier, "Choose random list, 2 of 2"},
        {Qt::Key_Up, Qt::NoModifier, "animals - 3 words, 1 of 2"},
        {Qt::Key_Return, Qt::NoModifier, "Lexomir - Set Options, Rows of letters (20)... button"},
        {Qt::Key_Tab, Qt::NoModifier, "Columns of letters (20)... button"},
        {Qt::Key_Tab, Qt::NoModifier, "Time Limit (0)... button"},
        {Qt::Key_Tab, Qt::NoModifier, "Horizontal Words, check box, checked"},
        {Qt::Key_Space, Qt::NoModifier, "not checked"},
        {Qt::Key_Space, Qt::NoModifier, "checked"},
    };
    for (const Step& step : steps) {
        key(step.key, step.modifiers);
        EXPECT_EQ(said(), QString::fromUtf8(step.said)) << QKeySequence(step.key).toString().toStdString();
        // What a key says cuts off what the key before it was saying.
        if (!speech.said.empty()) {
            EXPECT_TRUE(speech.said.front().cutOff);
        }
    }
}

// An input box says its title, its prompt and the text it holds; typed characters are echoed.
TEST_F(OwnSpeech, SaysAnInputBoxAndEchoesTyping) {
    start();
    fake.dialogs.onInput = [this](const AskedInput&) {
        settle();
        EXPECT_EQ(said(),
                  "Rows, How many rows of letters would you like in the puzzle? The default is 20, minimum "
                  "is 5, and maximum is 50, edit, 20");
    };
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(fake.dialogs.inputs.size(), 1u);

    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    settle();
    speech.clear();
    QTest::keyClick(&edit, Qt::Key_A);
    settle();
    EXPECT_EQ(said(), "a");
    key(Qt::Key_Space);
    EXPECT_EQ(said(), "space");
    // Backspace says the character it took out.
    key(Qt::Key_Backspace);
    EXPECT_EQ(said(), "space");
    key(Qt::Key_Backspace);
    EXPECT_EQ(said(), "a");
}

// The program as main builds it, with Qt's own boxes: each character typed into a number box is
// spoken, and the one Backspace takes out; the box emptied and answered with Enter counts as 0, so
// the time limit goes back to none.
TEST_F(OwnSpeech, RealNumberBoxesSpeakTypingAndTakeAnEmptyAnswerAsZero) {
    QtDialogs boxes;
    program = std::make_unique<Program>(HostParts{boxes,
                                                  fake.clock,
                                                  fake.systemFolder,
                                                  fake.sound,
                                                  fake.random,
                                                  speech,
                                                  screenReader,
                                                  SpeechMode::Auto,
                                                  {},
                                                  fake.folder.path(),
                                                  &fake.saveDialog,
                                                  &fake.printDialog});
    program->windows().onEndProgram = [] {};
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowActive(chain().choose()));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_NE(chain().options(), nullptr);

    // Types into the box that comes up, saying what each key said, and answers with Enter.
    QStringList heard;
    const auto answer = [&](std::vector<int> keys) {
        WhenShown<QInputDialog>([&, keys](QInputDialog* box) {
            auto* field = box->findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            settle();
            for (int k : keys) {
                speech.clear();
                QTest::keyClick(field, static_cast<Qt::Key>(k));
                settle();
                heard << said();
            }
            QTest::keyClick(field, Qt::Key_Return);
        });
    };
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    answer({Qt::Key_1, Qt::Key_5, Qt::Key_Backspace});
    key(Qt::Key_Return);
    EXPECT_EQ(heard, QStringList({"1", "5", "5"}));
    EXPECT_EQ(vars().timeLimitMinutes, 1);

    heard.clear();
    // The offscreen platform gives the focus back to no window after a box.
    chain().options()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chain().options()));
    answer({Qt::Key_Backspace});
    key(Qt::Key_Return);
    EXPECT_EQ(heard, QStringList({"0"}));
    EXPECT_EQ(vars().timeLimitMinutes, 0);
}

// A question says its text and the button Enter presses: here leaving a puzzle, which the board
// asks with Yes the default.
TEST_F(OwnSpeech, SaysAQuestionWithItsDefaultButton) {
    start();
    fake.dialogs.answers = {modAPI::Answer::No};
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return); // Rows of letters asks for the rows; the fake types the default
    key(Qt::Key_Return, Qt::AltModifier);
    speech.clear();
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return chain().search() && chain().search()->isActiveWindow(); }, 2000));
    settle();
    key(Qt::Key_Escape);
    EXPECT_TRUE(said().startsWith("Confirmation, Really exit this word search? Yes button"))
        << said().toStdString();
}

// The switch key: off says so and silences the game, on says so and speaks again; the mode is
// kept for the next run.
TEST_F(OwnSpeech, TheSwitchKeyTurnsSpeechOffAndOn) {
    start();
    key(QtGameVoice::kSwitchKey);
    EXPECT_EQ(said(), "Speech off");
    EXPECT_EQ(remembered, SpeechMode::Off);
    key(Qt::Key_Down);
    EXPECT_EQ(said(), "");
    key(QtGameVoice::kSwitchKey);
    EXPECT_EQ(said(), "Speech on");
    EXPECT_EQ(remembered, SpeechMode::Auto);
    key(Qt::Key_Down);
    EXPECT_EQ(said(), "Edit Existing Word List, 3 of 4");
}

// With a screen reader running the game says nothing itself, from the start or once it starts;
// when it stops, the game says where the player is. Switched on, it speaks alongside.
TEST_F(OwnSpeech, SilentWhileAScreenReaderRuns) {
    screenReader.running = true;
    start();
    EXPECT_EQ(said(), "");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.messages.size(), 0u);
    EXPECT_EQ(said(), "");
    key(Qt::Key_Escape);

    screenReader.set(false);
    settle();
    EXPECT_EQ(said(), "Lexomir - Select Option, Select Option, list, Edit Existing Word List, 3 of 4");
    screenReader.set(true);
    EXPECT_GE(speech.stops, 1);
    key(Qt::Key_Up);
    EXPECT_EQ(said(), "");

    key(QtGameVoice::kSwitchKey);
    EXPECT_EQ(said(), "Speech on");
    EXPECT_EQ(remembered, SpeechMode::On);
    key(Qt::Key_Up);
    EXPECT_EQ(said(), "Play a Puzzle, 1 of 4");
}

// A letter sound of 100 ms: 800 bytes of 8-bit mono at 8 kHz.
QByteArray ShortSound() {
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 data = 800;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << data;
    wave.append(QByteArray(data, char(0x80)));
    return wave;
}

class BoardSpeech : public OwnSpeech {
public:
    void open(const QStringList& rows, const QStringList& words) {
        start();
        SetGrid(vars(), rows);
        SetWords(vars(), words);
        AllowAll(vars());
        speech.clear();
        ASSERT_NE(OpenBoard(chain()), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain().search()));
        settle();
    }
    // What a key said once its letter's sound has been heard.
    QString saidAfterTheSound() {
        QTest::qWait(150);
        settle();
        return said();
    }
};

// The board by ear: a letter's sound and then its place, a letter without a sound spoken in its
// stead, the line reads, the jumps, marks, misses and finds as the news line and the messages say
// them, and the Puzzle menu's Ctrl+T and Ctrl+W.
TEST_F(BoardSpeech, SaysTheBoardAsTheNewsLineAndTheMessagesTellIt) {
    fake.writeFile("c.wav", ShortSound());
    fake.writeFile("a.wav", ShortSound());
    fake.writeFile("t.wav", ShortSound());
    open({"cat", "dog"}, {"cat"});
    EXPECT_EQ(said(), "Lexomir, Puzzle, table, c, row 1, column 1, 2 by 3, 1 word");

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* said;  // at once
        const char* after; // once the letter's sound is over
        const char* sound; // played by the key, if any
    };
    const Step steps[] = {
        // The place follows the letter's sound; it is not said over it.
        {Qt::Key_Right, Qt::NoModifier, "", "row 1, column 2", "a.wav"},
        {Qt::Key_Down, Qt::NoModifier, "o, row 2, column 2", "o, row 2, column 2", ""},
        {Qt::Key_Up, Qt::ShiftModifier, "o, a", "o, a", ""},
        {Qt::Key_Q, Qt::NoModifier, "No q in this puzzle", "No q in this puzzle", ""},
        {Qt::Key_C, Qt::NoModifier, "", "row 1, column 1", "c.wav"},
        {Qt::Key_Space, Qt::NoModifier, "c, row 1, column 1, marked", "c, row 1, column 1, marked",
         "mark.wav"},
        {Qt::Key_Right, Qt::ShiftModifier, "c marked, a, t", "c marked, a, t", ""},
        {Qt::Key_D, Qt::NoModifier, "d, row 2, column 1", "d, row 2, column 1", ""},
        {Qt::Key_Space, Qt::NoModifier, "No word found there.", "No word found there.", "wrong.wav"},
        {Qt::Key_T, Qt::ControlModifier,
         "Lexomir, You have as much time as necessary to complete this puzzle. OK button",
         "Lexomir, You have as much time as necessary to complete this puzzle. OK button", ""},
        {Qt::Key_C, Qt::NoModifier, "", "row 1, column 1", "c.wav"},
        {Qt::Key_Space, Qt::NoModifier, "c, row 1, column 1, marked", "c, row 1, column 1, marked",
         "mark.wav"},
        {Qt::Key_T, Qt::NoModifier, "", "row 1, column 3", "t.wav"},
        {Qt::Key_Space, Qt::NoModifier,
         "Lexomir, Correct! You found the word cat! OK button, Lexomir, You found all the words! Nice work! "
         "You "
         "may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, "
         "or braille this puzzle. Thanks for playing! OK button",
         "Lexomir, Correct! You found the word cat! OK button, Lexomir, You found all the words! Nice work! "
         "You "
         "may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, "
         "or braille this puzzle. Thanks for playing! OK button",
         "cheer1.wav"},
        {Qt::Key_Left, Qt::NoModifier, "", "row 1, column 2, found", "a.wav"},
        {Qt::Key_W, Qt::ControlModifier, "Lexomir, You've found all the words! OK button",
         "Lexomir, You've found all the words! OK button", ""},
    };
    for (const Step& step : steps) {
        const QString where = QKeySequence(step.key | step.modifiers).toString();
        fake.sound.played.clear();
        key(step.key, step.modifiers);
        EXPECT_EQ(said(), QString::fromUtf8(step.said)) << where.toStdString();
        EXPECT_EQ(saidAfterTheSound(), QString::fromUtf8(step.after)) << where.toStdString();
        // A letter without a sound is spoken in place of the beep.
        const QStringList sounds = fake.sound.names();
        EXPECT_EQ(sounds.join(' '), QString::fromLatin1(step.sound)) << where.toStdString();
    }
}

// A key that says nothing itself (a lone Ctrl, an arrow at the grid's edge) cuts nothing off: the
// place that waits for a letter's sound is still said, and what is being said goes on.
TEST_F(BoardSpeech, AKeyThatSaysNothingCutsNothingOff) {
    fake.writeFile("a.wav", ShortSound());
    open({"cat", "dog"}, {"cat"});
    key(Qt::Key_Right);
    key(Qt::Key_Control);
    EXPECT_EQ(saidAfterTheSound(), "row 1, column 2");
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(said(), "a, o");
    key(Qt::Key_Control);
    key(Qt::Key_Up); // at the top edge
    EXPECT_EQ(said(), "");
    EXPECT_EQ(speech.stops, 0);
}

// The words to find, from the board: the list window says its title and first entry.
TEST_F(BoardSpeech, SaysTheWordsToFind) {
    open({"cat", "dog"}, {"cat", "dog"});
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(said(), "Word List - Words Remaining, cat, 1 of 2");
    key(Qt::Key_Down);
    EXPECT_EQ(said(), "dog, 2 of 2");
}

// Brief moves: the game's own speech says only the row or the column an arrow changed; a
// diagonal move both.
TEST_F(BoardSpeech, BriefMovesSayWhatChanged) {
    open({"αβγ", "δεζ"}, {"αβ"});
    auto* choice = chain().search()->findChild<QAction*>(QStringLiteral("mnuBriefMoves"));
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* place;
    } steps[] = {{Qt::Key_Right, Qt::NoModifier, "column 2"},
                 {Qt::Key_Down, Qt::NoModifier, "row 2"},
                 {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "row 1, column 1"}};
    for (const auto& step : steps) {
        key(step.key, step.modifiers);
        ASSERT_EQ(speech.said.size(), 2u) << said().toStdString();
        EXPECT_EQ(speech.said[1].text, QString::fromLatin1(step.place));
    }
}

// A list in Greek with no sound files: each letter is spoken in Greek, in place of the beep, and
// the words about it in the player's own voice. With a screen reader running only the sound plays.
TEST_F(BoardSpeech, SpeaksLettersWithoutASoundInTheListsLanguage) {
    open({"αβ", "γδ"}, {"αβ"});
    key(Qt::Key_Right);
    ASSERT_EQ(speech.said.size(), 2u) << said().toStdString();
    EXPECT_EQ(speech.said[0].text, "β");
    EXPECT_EQ(speech.said[0].language, "el");
    EXPECT_EQ(speech.said[1].text, "row 1, column 2");
    EXPECT_EQ(speech.said[1].language, "");
    EXPECT_TRUE(fake.sound.played.isEmpty());

    key(Qt::Key_Space);
    key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(speech.said.size(), 3u) << said().toStdString();
    EXPECT_EQ(speech.said[0].text, "β");
    EXPECT_EQ(speech.said[1].text, "marked");
    EXPECT_EQ(speech.said[1].language, "");
    EXPECT_EQ(speech.said[2].text, "α");
    EXPECT_EQ(speech.said[2].language, "el");

    screenReader.set(true);
    fake.sound.played.clear();
    key(Qt::Key_Down);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(fake.sound.names(), QStringList{"δ.wav"});
}

} // namespace

namespace {

// Without a sound output the letters are spoken in place of their sounds, and the player is told
// why, once each time the output goes; once it is back, the sounds play again.
TEST_F(BoardSpeech, SpeaksTheLettersWhileNoSoundCanBePlayed) {
    fake.writeFile("c.wav", ShortSound());
    fake.writeFile("a.wav", ShortSound());
    fake.writeFile("t.wav", ShortSound());
    fake.sound.canPlay = false;
    open({"cat", "dog"}, {"cat"});
    EXPECT_EQ(
        said(),
        "Lexomir, Puzzle, table, c, row 1, column 1, 2 by 3, 1 word, No sound output: letters are spoken.");

    key(Qt::Key_Right);
    EXPECT_EQ(said(), "a, row 1, column 2");
    EXPECT_TRUE(fake.sound.played.isEmpty());
    key(Qt::Key_Left);
    EXPECT_EQ(said(), "c, row 1, column 1") << "told once, not at every key";

    fake.sound.setCanPlay(true);
    key(Qt::Key_Right);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(saidAfterTheSound(), "row 1, column 2");
    EXPECT_EQ(fake.sound.names(), QStringList{"a.wav"});

    // The server goes mid-game: told at once, and the letters are spoken again.
    fake.sound.played.clear();
    speech.clear();
    fake.sound.setCanPlay(false);
    settle();
    EXPECT_EQ(said(), "No sound output: letters are spoken.");
    key(Qt::Key_Right);
    EXPECT_EQ(said(), "t, row 1, column 3");
    EXPECT_TRUE(fake.sound.played.isEmpty());

    // Leaving the board lets its sound stream go.
    chain().search()->close();
    settle();
    EXPECT_EQ(fake.sound.released, 1);
}

} // namespace
