// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the game's own speech starts after a key: from the key reaching the game to the speech
// engine's say call, through the real windows (headless) and the real voice, with a speech engine
// that only notes the time of the call. The engine's own time to sound comes after and is not the
// game's.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtGameVoice.h"
#include "play/frmSearch.h"
#include "support/BoardOpening.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/FakeSpeech.h"
#include "support/PuzzleFixture.h"
#include "support/WindowBenchMain.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

class TimedSpeech : public FakeSpeech {
public:
    void say(const QString& text, const QString& language) override {
        if (!saidAt)
            saidAt = Clock::now();
        FakeSpeech::say(text, language);
    }
    std::optional<Clock::time_point> saidAt;
};

struct Game {
    explicit Game(int side) {
        fake.random.fallback = [this] { return seeded.Rnd(); };
        fake.writeFile("animals.wds", "cat\r\ndog\r\nhorse\r\n");
        chain.onEndProgram = [] {};
        chain.start();
        (void)QTest::qWaitForWindowActive(chain.choose());
        if (side > 0) {
            SetFilledGrid(vars, side, side, QLatin1Char('x'));
            vars.grid[1][2] = QStringLiteral("a");
            SetWords(vars, {QStringLiteral("xa")});
            AllowAll(vars);
            OpenBoard(chain);
            (void)QTest::qWaitForWindowActive(chain.search());
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The time from the key to the engine's say call.
    double timeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        speech.saidAt.reset();
        QWidget* target = QApplication::focusWidget();
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        while (!speech.saidAt && Clock::now() - pressed < std::chrono::seconds(2))
            QCoreApplication::processEvents();
        const Clock::time_point said = speech.saidAt.value_or(Clock::now());
        speech.clear();
        return std::chrono::duration<double>(said - pressed).count();
    }

    FakePlatform fake;
    SeededRandom seeded{5};
    TimedSpeech speech;
    FakeScreenReaderStatus screenReader;
    Program program{FakeHost(fake, speech, screenReader)};
    WindowChain& chain = program.windows();
    modVars& vars = program.vars();
};

// Down and Up in the main menu, each saying the entry reached.
void BM_MainMenuMove(benchmark::State& state) {
    Game game(0);
    bool down = true;
    for (auto _ : state) {
        state.SetIterationTime(game.timeKey(down ? Qt::Key_Down : Qt::Key_Up));
        down = !down;
    }
}
BENCHMARK(BM_MainMenuMove)->UseManualTime()->Unit(benchmark::kMillisecond);

// A move on the board onto a letter without a sound file, which is spoken at once.
void BM_BoardMove(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    bool right = true;
    for (auto _ : state) {
        state.SetIterationTime(game.timeKey(right ? Qt::Key_Right : Qt::Key_Left));
        right = !right;
    }
}
BENCHMARK(BM_BoardMove)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);

// A line read along the whole row.
void BM_LineRead(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(game.timeKey(Qt::Key_Right, Qt::ShiftModifier));
}
BENCHMARK(BM_LineRead)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
