// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the board is there after Alt+O in the options dialog, on a 20 x 20 puzzle of the
// animals list: from the key reaching the game to the board shown with the cursor on its first
// letter, through the real windows (headless). Arg 1 with access keys acting at once, as the
// game has them; arg 0 with Qt's own button press, which waits 100 ms before it acts.

#include "app/WindowChain.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtAccessKeys.h"
#include "play/frmSearch.h"
#include "support/FakePlatform.h"
#include "support/WindowBenchMain.h"

#include <QFile>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_AltOToBoard(benchmark::State& state) {
    QtAccessKeys accessKeys;
    if (state.range(0))
        qApp->installEventFilter(&accessKeys);
    FakePlatform fake;
    SeededRandom seeded{3};
    fake.random.fallback = [&] { return seeded.Rnd(); };
    QFile animals(QStringLiteral(LEXOMIR_SOURCE_DIR "/data/wordlists/animals.wds"));
    if (!animals.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no animals list");
        return;
    }
    fake.writeFile("animals.wds", animals.readAll());
    modVars vars;
    WindowChain chain{vars, fake.platform};
    chain.onEndProgram = [] {};
    chain.start();
    chain.choose()->hide();
    for (auto _ : state) {
        vars.wordListName = fake.path("animals.wds");
        chain.showOptions();
        (void)QTest::qWaitForWindowActive(chain.options());
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(chain.options(), Qt::Key_O, Qt::AltModifier);
        while (!(chain.search() && chain.search()->isVisible()) &&
               Clock::now() - pressed < std::chrono::seconds(5))
            QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - pressed).count());
        chain.search()->close();
        QTest::qWait(20);
        chain.choose()->hide();
    }
}
BENCHMARK(BM_AltOToBoard)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
