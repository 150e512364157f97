// The game's own speech, for a player with no screen reader: the real windows played by keys,
// with what the speech engine was asked to say checked after each step.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtGameVoice.h"
#include "play/frmSearch.h"
#include "support/FakePlatform.h"
#include "support/FakeSpeech.h"
#include "support/KeyboardPlayer.h"
#include "support/PrintTo.h"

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
        chain.onEndProgram = [] {};
    }
    void TearDown() override { SettleWindows(); }

    void start(SpeechMode mode = SpeechMode::Auto) {
        voice = std::make_unique<QtGameVoice>(speech, screenReader, mode,
                                              [this](SpeechMode kept) { remembered = kept; });
        ASSERT_TRUE(chain.start());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain.choose()));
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

    FakePlatform fake;
    SpokenDialogs dialogs{fake.dialogs};
    Platform platform{dialogs,     fake.clock,      fake.systemFolder, fake.sound,
                      fake.random, fake.saveDialog, fake.printDialog,  fake.folder.path()};
    SeededRandom seeded{7};
    modVars vars;
    WindowChain chain{vars, platform};
    FakeSpeech speech;
    FakeScreenReaderStatus screenReader;
    std::unique_ptr<QtGameVoice> voice;
    std::optional<SpeechMode> remembered;
};

// From the main menu through the chooser and the options dialog, each step says where the player
// is, once: the window's title as it opens, then the control with the focus and its value.
TEST_F(OwnSpeech, SaysWhereThePlayerIsThroughTheMenus) {
    start();
    EXPECT_EQ(said(), "Lexomir - Select Option, Select Option, list, Play a Puzzle");
    EXPECT_TRUE(speech.said.front().cutOff);

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* said;
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, "Create Word List"},
        {Qt::Key_Down, Qt::NoModifier, "Edit Existing Word List"},
        {Qt::Key_Down, Qt::NoModifier, "Count Word Lists"},
        // A message: its title, its text and the button Enter presses.
        {Qt::Key_Return, Qt::NoModifier, "Lexomir, You have a total of 1 word lists. OK button"},
        {Qt::Key_Up, Qt::NoModifier, "Edit Existing Word List"},
        {Qt::Key_Up, Qt::NoModifier, "Create Word List"},
        {Qt::Key_Up, Qt::NoModifier, "Play a Puzzle"},
        {Qt::Key_Return, Qt::NoModifier, "Lexomir - Select Word List, Word Lists, animals - 3 words"},
        {Qt::Key_Down, Qt::NoModifier, "Choose random list"},
        {Qt::Key_Up, Qt::NoModifier, "animals - 3 words"},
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
    settle();
    speech.clear();
    QTest::keyClick(&edit, Qt::Key_A);
    settle();
    EXPECT_EQ(said(), "a");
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 2000));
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
    EXPECT_EQ(said(), "Edit Existing Word List");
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
    EXPECT_EQ(said(), "Lexomir - Select Option, Select Option, list, Edit Existing Word List");
    screenReader.set(true);
    EXPECT_GE(speech.stops, 1);
    key(Qt::Key_Up);
    EXPECT_EQ(said(), "");

    key(QtGameVoice::kSwitchKey);
    EXPECT_EQ(said(), "Speech on");
    EXPECT_EQ(remembered, SpeechMode::On);
    key(Qt::Key_Up);
    EXPECT_EQ(said(), "Play a Puzzle");
}

} // namespace
