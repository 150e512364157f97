// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of reading and loading the worst lists the game accepts (each at most 1 MiB), with the
// words-to-find entries built from them as Ctrl+W does: each must stay far under a quarter second,
// whatever the lines and letters hold.

#include "generation/WordLoading.h"
#include "play/WordsToFind.h"
#include "text/WordCharacters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kListBytes = 1024 * 1024 - 64;

// A letter of n accents, those above first and those below after, as normalizing likes least.
QByteArray stackedLetter(int accents) {
    QByteArray letter = "a";
    for (int i = 0; i < accents; ++i)
        letter += i < accents / 2 ? "\xCC\x81" : "\xCC\x96";
    return letter;
}

// Lines of line bytes repeated to fill the list.
QByteArray filled(const QByteArray& line) {
    QByteArray list;
    while (list.size() + line.size() + 2 <= kListBytes)
        list += line + "\r\n";
    return list;
}

void BM_LoadList(benchmark::State& state, const QByteArray& list, bool hidden) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("worst.wds"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size()) {
        state.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    for (auto _ : state) {
        modVars vars;
        vars.wordListName = path;
        vars.hideWords = hidden;
        generation::LoadWordList(vars);
        play::BoardState board;
        benchmark::DoNotOptimize(play::WordsToFindEntries(board, vars));
    }
}

// One line of 1 MiB of a single letter with its accents: refused before it is normalized.
BENCHMARK_CAPTURE(BM_LoadList, one_huge_letter, stackedLetter(kListBytes / 2 - 8), false)
    ->Unit(benchmark::kMillisecond);
// Two huge letters on two lines.
BENCHMARK_CAPTURE(BM_LoadList, two_huge_letters,
                  stackedLetter(kListBytes / 4 - 8) + "\r\n" + stackedLetter(kListBytes / 4 - 8), false)
    ->Unit(benchmark::kMillisecond);
// Lines of the longest accepted length, each of 50 letters of the longest accepted size.
BENCHMARK_CAPTURE(BM_LoadList, longest_letters, filled(stackedLetter(kMaxLetterUnits - 1).repeated(50)), true)
    ->Unit(benchmark::kMillisecond);
// Lines one letter too long, every one left out.
BENCHMARK_CAPTURE(BM_LoadList, lines_just_too_long, filled(QByteArray(kMaxLineUnits + 1, 'a')), false)
    ->Unit(benchmark::kMillisecond);
// A million one-letter lines, every one left out.
BENCHMARK_CAPTURE(BM_LoadList, one_letter_lines, filled("a"), false)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
