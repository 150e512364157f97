// SPDX-License-Identifier: GPL-3.0-or-later
// A short game through a real speech-dispatcher (started by run_speech_dispatcher_check.sh, whose
// output module writes each text it gets to the file LEXOMIR_SAID_FILE): the main menu, the count,
// the chooser, the options, the board, a line read, a message, a Greek and a Russian board; then the screen
// reader's status property set on the test's own session bus, and silence.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtGameVoice.h"
#include "platform/QtScreenReaderStatus.h"
#include "platform/QtSpeech.h"
#include "play/LineReading.h"
#include "play/frmSearch.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/KeyboardPlayer.h"
#include "support/PrintTo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Everything the speech service has been given so far, a line a text: language, tab, text.
QStringList SaidLines() {
    QFile file(qEnvironmentVariable("LEXOMIR_SAID_FILE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class ThroughSpeechDispatcher : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("LEXOMIR_SAID_FILE"))
            << "run through run_speech_dispatcher_check.sh";
        fake.writeFile("animals.wds", "cat\r\ndog\r\nhorse\r\n");
        fake.writeFile("greek.wds", QStringLiteral("γάτα\r\nσκύλος\r\nάλογο\r\n").toUtf8());
        fake.writeFile("russian.wds", QStringLiteral("кошка\r\nсобака\r\nлошадь\r\n").toUtf8());
        fake.random.fallback = [this] { return seeded.Rnd(); };
        chain.onEndProgram = [] {};
    }
    void TearDown() override { SettleWindows(); }

    // Waits until the speech service has been given a text holding `text` (in `language`, when
    // given), after the lines heard before.
    void hear(const QString& text, const QString& language = {}) {
        const bool heard = QTest::qWaitFor(
            [&] {
                const QStringList lines = SaidLines();
                for (int i = m_heard; i < lines.size(); ++i) {
                    const QString line = lines[i];
                    const QString lineLanguage = line.section(QLatin1Char('\t'), 0, 0);
                    if (line.section(QLatin1Char('\t'), 1).contains(text) &&
                        (language.isEmpty() || lineLanguage == language)) {
                        m_heard = i + 1;
                        return true;
                    }
                }
                return false;
            },
            10000);
        ASSERT_TRUE(heard) << "not heard: " << text.toStdString() << "\nheard:\n"
                           << SaidLines().mid(m_heard).join('\n').toStdString();
    }
    // Sets a status property of the accessibility bus, as the desktop does.
    static void setStatus(const char* property) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QString::fromLatin1(property)
            << QVariant::fromValue(QDBusVariant(true));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { press(k, modifiers); }

    FakePlatform fake;
    SeededRandom seeded{11};
    QtSpeech speech;
    QtScreenReaderStatus screenReader;
    Program program{FakeHost(fake, speech, screenReader)};
    WindowChain& chain = program.windows();
    modVars& vars = program.vars();
    int m_heard = 0;
};

TEST_F(ThroughSpeechDispatcher, AShortGameIsHeardAndAScreenReaderSilencesIt) {
    ASSERT_FALSE(screenReader.screenReaderRunning());
    ASSERT_TRUE(chain.start());
    hear("Lexomir - Select Option, Select Option, list, Play a Puzzle");
    key(Qt::Key_Down);
    hear("Create Word List");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    hear("Count Word Lists");
    key(Qt::Key_Return);
    hear("You have a total of 3 word lists. OK button");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up);
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("Lexomir - Select Word List, Word Lists, animals - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options, Rows of letters (20)... button");
    key(Qt::Key_Tab);
    hear("Columns of letters (20)... button");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear(QStringLiteral("Puzzle, table, %1, row 1, column 1").arg(vars.grid[1][1]));

    std::vector<play::HeardCell> row;
    for (int c = 1; c <= vars.puzzleCols; ++c)
        row.push_back({vars.grid[1][c]});
    key(Qt::Key_Right, Qt::ShiftModifier);
    hear(play::LineText(row));
    key(Qt::Key_T, Qt::ControlModifier);
    hear("You have as much time as necessary to complete this puzzle. OK button");
    key(Qt::Key_Escape);
    hear("Confirmation, Really exit this word search? Yes button");

    // A Greek list: its letters, which have no sound files, are spoken whole, in Greek.
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("animals - 3 words");
    key(Qt::Key_Down);
    hear("greek - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear("Puzzle, table");
    key(Qt::Key_Right);
    hear(vars.grid[1][2], "el");
    hear("row 1, column 2");

    // And a Russian one, in Russian.
    key(Qt::Key_Escape);
    hear("Really exit this word search?");
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("animals - 3 words");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    hear("russian - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear("Puzzle, table");
    key(Qt::Key_Right, Qt::ShiftModifier);
    hear(vars.grid[1][1], "ru");

    // The accessibility bus on, as tools other than screen readers turn it on: the game speaks on.
    setStatus("IsEnabled");
    QTest::qWait(2000);
    ASSERT_FALSE(screenReader.screenReaderRunning());
    key(Qt::Key_Down);
    hear("row 2, column 1");

    // The desktop says a screen reader runs: the game falls silent.
    setStatus("ScreenReaderEnabled");
    ASSERT_TRUE(QTest::qWaitFor([this] { return screenReader.screenReaderRunning(); }, 5000));
    const int before = static_cast<int>(SaidLines().size());
    key(Qt::Key_Down);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    QTest::qWait(1500);
    EXPECT_EQ(SaidLines().mid(before), QStringList{});
}

} // namespace
