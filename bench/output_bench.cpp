// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the print command's two heavy parts: finding the words again for the solution page,
// and laying out the pages on a printer.

#include "output/PrintJob.h"
#include "output/Solution.h"

#include "../tests/support/FakePrinter.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A full 50 x 50 puzzle with 40 words, every direction allowed; half of the words are laid in it.
modVars FullPuzzle() {
    modVars vars;
    std::mt19937 engine(20240611);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(4, 15);
    vars.puzzleRows = vars.puzzleCols = 50;
    vars.allowHorizontal = vars.allowVertical = vars.allowDiagonal = true;
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 50; ++c)
            vars.grid[r][c] = QString(QChar(letter(engine)));
    vars.wordCount = 40;
    for (int i = 1; i <= 40; ++i) {
        QString word;
        for (int k = length(engine); k > 0; --k)
            word += QChar(letter(engine));
        vars.words[i] = word;
        if (i % 2 == 0) {
            const int row = i + 1;
            for (int k = 0; k < word.size(); ++k)
                vars.grid[row][1 + k] = word.mid(k, 1);
        }
    }
    return vars;
}

void BM_LocateWords40On50x50(benchmark::State& state) {
    const modVars vars = FullPuzzle();
    for (auto _ : state) {
        const output::SolutionTable table = output::LocateWords(vars, {});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LocateWords40On50x50)->Unit(benchmark::kMillisecond);

void BM_PrintJobLayout(benchmark::State& state, output::OutputKind kind) {
    modVars vars = FullPuzzle();
    vars.brailleLinesPerPage = 23;
    vars.brailleLineLength = 50;
    for (auto _ : state) {
        FakePrinter printer;
        output::PrintJob job(vars, printer, kind);
        job.Start(1);
        const bool printed = job.PrintPuzzlePages();
        printer.EndDoc();
        benchmark::DoNotOptimize(printed);
        benchmark::DoNotOptimize(printer.printed.data());
    }
}
BENCHMARK_CAPTURE(BM_PrintJobLayout, print, output::kPrintKind)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PrintJobLayout, braille, output::kBrailleKind)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
