// SPDX-License-Identifier: GPL-3.0-or-later
// Time per finished puzzle (placement plus completion), success rate and a check of every puzzle.
//
//   generation_bench [--configs a,b,...] [--runs N] [--seed S] [--histogram] [--budget UNITS] [--cpu-time]
//                    [--limit]
//       for each configuration N puzzles (default: 2000 ordinary, 200 hard, 20 that cannot fit),
//       seeds S, S+1, ...: the share placed, the refusals by proof and by the budget, median, p95
//       and slowest time, and how many puzzles
//       failed the check (every word readable from its own cells along an allowed direction, no cell
//       shared, no cell left empty), how many needed more than the first attempt of the search, and
//       the most work (in millions of the search's work units) one of them took. The check runs
//       outside the timed region.
//       --histogram adds, for the hard configurations, where the words went: reading directions
//       and the share of cells used, in bands, for puzzles placed at the first attempt and later.
//       --budget replaces the search's work budget (in every mode), to see what a larger one finds.
//       --cpu-time (in every mode) times by the processor time the search takes rather than the
//       wall clock, on a machine busy with other work.
//       --limit also times, in the same run, on the same lists and in turn with each puzzle, the bare
//       loop: every word at a random position where it fits on empty cells of a byte grid, drawn
//       again until it fits (no search, no backing up, no fill, the same random source); the
//       report adds its median and the game's median as a multiple of it, and what the game's grid
//       of texts costs alone: emptying all its cells and giving each cell of the puzzle its letter.
//   generation_bench --sweep N [--seed S]
//       N random options and lists, most of them close to the size test's limits; of those that pass
//       it: how many were placed, refused by proof and refused by the budget, how many of those
//       refusals were wrong (a search ten times longer from other seeds places the list), the
//       spread of times and the slowest options.
//   generation_bench --list FILE --size ROWSxCOLS --dirs HVD --runs N [--seed S]
//       places a word list file (loaded as the options dialog loads it) N times on that grid with
//       those directions (H horizontal, V vertical, D diagonal), seeds S, S+1, ...; its last line:
//       placed, refused by proof, refused by budget, median, p95 and worst time in ms.
//   generation_bench --digest N [--configs a,b,...] [--seed S]
//       for each configuration (default: all), and for N lists of the sweep's kind, one number that
//       sums up every puzzle of seeds S to S+N-1: the outcome, the work done and every cell's letter.
//       Two builds that print the same numbers made the same puzzles from the same draws.
//   generation_bench --plain CONFIG N [--seed S]
//       generates N puzzles of one configuration and exits, so the whole process can be timed or
//       profiled from outside.
//
// Each run draws its own word list and its own search from its seed.

#include "generation/GridFill.h"
#include "generation/Placement.h"
#include "generation/PuzzleSize.h"
#include "generation/WordLoading.h"
#include "platform/HostServices.h"
#include "shell/GridLine.h"
#include "shell/modVars.h"
#include "text/WordCharacters.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

using generation::FillGrid;
using generation::kPlacementDone;
using generation::LoadWordList;
using generation::PassesSizeTest;
using generation::Placement;
using generation::WordListLoad;

// A work budget other than the program's, from --budget.
std::int64_t gBudget = 0;
// Times taken from the thread's processor time instead of the wall clock, from --cpu-time: on a
// machine shared with other work, the measure of what the search itself costs.
bool gCpuTime = false;
// The bare loop timed beside every puzzle, from --limit.
bool gLimit = false;

double now() {
    if (gCpuTime) {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

enum class Kind { Ordinary, Hard, CannotFit };

struct Config {
    const char* name;
    const char* title;
    Kind kind;
    int rows;
    int cols;
    bool horizontal;
    bool vertical;
    bool diagonal;
    // Word lengths for one run; the generator draws them from the run's seed.
    std::vector<int> (*lengths)(std::mt19937_64&);
};

std::vector<int> uniformLengths(std::mt19937_64& engine, int count, int low, int high) {
    std::uniform_int_distribution<int> length(low, high);
    std::vector<int> lengths;
    for (int i = 0; i < count; ++i)
        lengths.push_back(length(engine));
    return lengths;
}

std::vector<int> fixedLengths(int count, int length) {
    return std::vector<int>(count, length);
}

// Lengths 4 to 10 adding up to exactly 140 letters (so 15 x 15 passes the size test: 224 cells
// needed, and no word longer than 12).
std::vector<int> about140(std::mt19937_64& engine) {
    std::vector<int> lengths;
    int left = 140;
    while (left > 0) {
        // What is left after this word is never less than a word of 4.
        const int next =
            left <= 10 ? left : std::uniform_int_distribution<int>(4, std::min(10, left - 4))(engine);
        lengths.push_back(next);
        left -= next;
    }
    return lengths;
}

// n x n, n words (at most 50) of 0.2 n to 0.4 n letters: the growth series.
template <int N> std::vector<int> growth(std::mt19937_64& engine) {
    return uniformLengths(engine, std::min(N, 50), std::max(3, (N + 4) / 5), (2 * N + 4) / 5);
}

const Config kConfigs[] = {
    {"a", "20x20, 20 words of 4-8 letters, all directions", Kind::Ordinary, 20, 20, true, true, true,
     [](std::mt19937_64& e) { return uniformLengths(e, 20, 4, 8); }},
    {"b", "50x50, 50 words of 6-15 letters, all directions", Kind::Ordinary, 50, 50, true, true, true,
     [](std::mt19937_64& e) { return uniformLengths(e, 50, 6, 15); }},
    {"c", "15x15, 140 letters, horizontal and vertical", Kind::Ordinary, 15, 15, true, true, false, about140},
    {"d", "20x20, 12 words of 17 letters, horizontal", Kind::Ordinary, 20, 20, true, false, false,
     [](std::mt19937_64&) { return fixedLengths(12, 17); }},
    {"g10", "10x10, 10 words of 3-4 letters, all directions", Kind::Ordinary, 10, 10, true, true, true,
     growth<10>},
    {"g20", "20x20, 20 words of 4-8 letters, all directions", Kind::Ordinary, 20, 20, true, true, true,
     growth<20>},
    {"g30", "30x30, 30 words of 6-12 letters, all directions", Kind::Ordinary, 30, 30, true, true, true,
     growth<30>},
    {"g40", "40x40, 40 words of 8-16 letters, all directions", Kind::Ordinary, 40, 40, true, true, true,
     growth<40>},
    {"g50", "50x50, 50 words of 10-20 letters, all directions", Kind::Ordinary, 50, 50, true, true, true,
     growth<50>},
    {"f1", "50x50, 50 words of 15 letters, all directions", Kind::Ordinary, 50, 50, true, true, true,
     [](std::mt19937_64&) { return fixedLengths(50, 15); }},
    {"f2", "50x50, 50 words of 15 letters, horizontal", Kind::Ordinary, 50, 50, true, false, false,
     [](std::mt19937_64&) { return fixedLengths(50, 15); }},
    {"f3", "50x50, 50 words of 15 letters, diagonal", Kind::Ordinary, 50, 50, false, false, true,
     [](std::mt19937_64&) { return fixedLengths(50, 15); }},
    {"h1", "20x20, 25 words of 10 letters, all directions", Kind::Hard, 20, 20, true, true, true,
     [](std::mt19937_64&) { return fixedLengths(25, 10); }},
    {"h3", "40x40, 50 words of 10 letters, horizontal", Kind::Hard, 40, 40, true, false, false,
     [](std::mt19937_64&) { return fixedLengths(50, 10); }},
    {"h4", "20x20, 20 words of 11 letters and one of 9, horizontal", Kind::Hard, 20, 20, true, false, false,
     [](std::mt19937_64&) {
         auto lengths = fixedLengths(20, 11);
         lengths.push_back(9);
         return lengths;
     }},
    {"h5", "20x20, 25 words of 10 letters, horizontal and vertical", Kind::Hard, 20, 20, true, true, false,
     [](std::mt19937_64&) { return fixedLengths(25, 10); }},
    // As many letters as the size test lets through on 50 x 50: 12 x 32 + 38 x 31 = 1562.
    {"h6", "50x50, 12 words of 32 letters and 38 of 31, all directions", Kind::Hard, 50, 50, true, true, true,
     [](std::mt19937_64&) {
         auto lengths = fixedLengths(12, 32);
         lengths.insert(lengths.end(), 38, 31);
         return lengths;
     }},
    {"e1", "cannot fit: 5x5, six words of 5 letters, vertical", Kind::CannotFit, 5, 5, false, true, false,
     [](std::mt19937_64&) { return fixedLengths(6, 5); }},
    {"e2", "cannot fit: 20x20, 24 words of 16 letters, horizontal", Kind::CannotFit, 20, 20, true, false,
     false, [](std::mt19937_64&) { return fixedLengths(24, 16); }},
    {"e3", "cannot fit: 20x20, 20 words of 11 letters and one of 10, horizontal", Kind::CannotFit, 20, 20,
     true, false, false,
     [](std::mt19937_64&) {
         auto lengths = fixedLengths(20, 11);
         lengths.push_back(10);
         return lengths;
     }},
    {"e4", "cannot fit: 20x20, 14 words of 17 letters, diagonal", Kind::CannotFit, 20, 20, false, false, true,
     [](std::mt19937_64&) { return fixedLengths(14, 17); }},
    {"e5", "cannot fit: 30x30, 31 words of 16 letters, horizontal", Kind::CannotFit, 30, 30, true, false,
     false, [](std::mt19937_64&) { return fixedLengths(31, 16); }},
    // Nineteen columns take an 11-letter word each, and the 9 cells left beside each of them are too
    // few for a 10-letter one.
    {"e6", "cannot fit: 20x20, 19 words of 11 letters and 3 of 10, vertical", Kind::CannotFit, 20, 20, false,
     true, false,
     [](std::mt19937_64&) {
         auto lengths = fixedLengths(19, 11);
         lengths.insert(lengths.end(), 3, 10);
         return lengths;
     }},
    // Only the work budget ends this one: a diagonal keeps to one colour of the chessboard, and each
    // colour holds at most twelve such words.
    {"e7", "cannot fit: 20x20, 25 words of 10 letters, diagonal", Kind::CannotFit, 20, 20, false, false, true,
     [](std::mt19937_64&) { return fixedLengths(25, 10); }},
};

struct RunResult {
    bool placed = false;
    bool gaveUp = false; // refused because the budget ran out, not by proof
    bool restarted = false;
    std::int64_t work = 0;
    bool checked = true;
    double seconds = 0;
};

// Sets up the options as the dialog would: the words sorted longest first.
void loadRun(const Config& config, std::uint64_t seed, modVars& vars) {
    std::mt19937_64 engine(seed * 7919 + 17);
    std::vector<int> lengths = config.lengths(engine);
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    std::uniform_int_distribution<int> letter('a', 'z');
    vars.puzzleRows = static_cast<std::int16_t>(config.rows);
    vars.puzzleCols = static_cast<std::int16_t>(config.cols);
    vars.allowHorizontal = config.horizontal;
    vars.allowVertical = config.vertical;
    vars.allowDiagonal = config.diagonal;
    vars.wordCount = static_cast<std::int32_t>(std::min<std::size_t>(lengths.size(), kMaxWords));
    vars.totalLetters = 0;
    for (std::int32_t i = 0; i < vars.wordCount; ++i) {
        QString word;
        for (int k = 0; k < lengths[i]; ++k)
            word += QChar(letter(engine));
        vars.words[i + 1] = word;
        vars.totalLetters += lengths[i];
    }
}

// Every word readable from the cells it was given, along an allowed direction, no cell given twice,
// and after completion no empty cell.
bool check(const modVars& vars, const Placement& placement) {
    std::array<std::array<bool, kMaxGridSize + 1>, kMaxGridSize + 1> taken{};
    for (std::int32_t n = 1; n <= vars.wordCount; ++n) {
        const QString& word = vars.words[n];
        const PlacementCandidate at = placement.placedAt(n);
        if (!DirectionAllowed(vars, at.direction))
            return false;
        QString read;
        for (const auto [r, c] : WordCells({at.row, at.col}, at.direction, CharacterCount(word))) {
            if (r < 1 || r > vars.puzzleRows || c < 1 || c > vars.puzzleCols || taken[r][c])
                return false;
            taken[r][c] = true;
            read += vars.grid[r][c];
        }
        if (read != word && ReversedCharacters(read) != word)
            return false;
    }
    for (int r = 1; r <= vars.puzzleRows; ++r) {
        for (int c = 1; c <= vars.puzzleCols; ++c) {
            if (CharacterCount(vars.grid[r][c]) != 1)
                return false;
        }
    }
    return true;
}

// Where the words of placed puzzles went, for one group of puzzles.
struct Spread {
    static constexpr int kBands = 5;
    long puzzles = 0;
    std::array<long, 8> readings{}; // right, left, down, up, downright, upleft, downleft, upright
    std::array<std::array<long, kBands>, kBands> letters{};

    void add(const modVars& vars, const Placement& placement) {
        ++puzzles;
        for (std::int32_t n = 1; n <= vars.wordCount; ++n) {
            const QString& word = vars.words[n];
            const PlacementCandidate at = placement.placedAt(n);
            QString read;
            for (const auto [r, c] :
                 LineOfCells({at.row, at.col}, StepOf(at.direction), static_cast<int>(word.size()))) {
                read += vars.grid[r][c];
                ++letters[(r - 1) * kBands / vars.puzzleRows][(c - 1) * kBands / vars.puzzleCols];
            }
            const bool reversed = read != word;
            ++readings[2 * static_cast<int>(at.direction) + (reversed ? 1 : 0)];
        }
    }
    void print(const char* group) const {
        if (puzzles == 0)
            return;
        long words = 0;
        for (long count : readings)
            words += count;
        std::printf("    %s (%ld puzzles): ", group, puzzles);
        static const char* names[] = {"right",     "left",   "down",     "up",
                                      "downright", "upleft", "downleft", "upright"};
        for (int i = 0; i < 8; ++i) {
            if (readings[i] > 0)
                std::printf("%s %.0f%%  ", names[i],
                            100.0 * static_cast<double>(readings[i]) / static_cast<double>(words));
        }
        std::printf("\n      letters per band of rows (top to bottom) and columns, %% of the mean:\n");
        long total = 0;
        for (const auto& row : letters)
            for (long count : row)
                total += count;
        const double mean = static_cast<double>(total) / (kBands * kBands);
        for (const auto& row : letters) {
            std::printf("       ");
            for (long count : row)
                std::printf(" %4.0f", 100.0 * static_cast<double>(count) / mean);
            std::printf("\n");
        }
    }
};

// Places the loaded list and completes the grid as OK does, timed; the check runs after the clock stops.
RunResult placeLoaded(modVars& vars, std::uint64_t seed, std::int64_t budget, Spread* first = nullptr,
                      Spread* later = nullptr) {
    SeededRandom random(seed);
    RunResult result;
    const double start = now();
    Placement placement(vars, random);
    placement.setWorkBudget(budget);
    placement.ClearPuzzle();
    placement.PlaceFrom(1);
    result.placed = placement.placementState == kPlacementDone;
    result.gaveUp = placement.budgetExhausted();
    result.restarted = placement.attempts() > 1;
    result.work = placement.workDone();
    if (result.placed)
        FillGrid(vars, random);
    result.seconds = now() - start;
    if (result.placed) {
        result.checked = check(vars, placement);
        Spread* spread = placement.attempts() > 1 ? later : first;
        if (spread)
            spread->add(vars, placement);
    }
    return result;
}

// The least any generator of such puzzles does: each word, longest first, at a random position where
// it fits on empty cells, drawn again until it fits, written into a grid of bytes. No search and no
// fill. A word still without room after many draws is left out, as the simplest generators do.
class BareLoop {
public:
    // Places the loaded words on a grid of its own and says whether every one found room.
    bool place(const modVars& vars, modAPI::RandomSource& random) {
        const int rows = vars.puzzleRows;
        const int cols = vars.puzzleCols;
        for (int r = 1; r <= rows; ++r)
            m_cells[r].fill(0);
        int directions = 0;
        std::array<GridStep, 4> steps{};
        for (Direction direction : kDirections) {
            if (DirectionAllowed(vars, direction))
                steps[directions++] = StepOf(direction);
        }
        if (directions == 0)
            return vars.wordCount == 0;
        bool all = true;
        for (std::int32_t n = 1; n <= vars.wordCount; ++n) {
            const QString& word = vars.words[n];
            const int len = static_cast<int>(word.size());
            bool placed = false;
            for (int tries = 0; tries < kTries && !placed; ++tries) {
                const GridStep step = steps[pick(random, directions)];
                // Start cells from which the word stays inside the grid.
                const int rowSpan = rows - (len - 1) * step.dr;
                const int colSpan = cols - (len - 1) * (step.dc < 0 ? -step.dc : step.dc);
                if (rowSpan < 1 || colSpan < 1)
                    break;
                const int r = 1 + pick(random, rowSpan);
                const int c = 1 + pick(random, colSpan) + (step.dc < 0 ? len - 1 : 0);
                const bool reversed = pick(random, 2) == 1;
                int k = 0;
                while (k < len && m_cells[r + k * step.dr][c + k * step.dc] == 0)
                    ++k;
                if (k < len)
                    continue;
                for (k = 0; k < len; ++k) {
                    const QChar letter = word[reversed ? len - 1 - k : k];
                    m_cells[r + k * step.dr][c + k * step.dc] = static_cast<std::uint8_t>(letter.unicode());
                }
                placed = true;
            }
            all = all && placed;
        }
        return all;
    }

private:
    static constexpr int kTries = 1000;
    static int pick(modAPI::RandomSource& random, int n) {
        return std::min(static_cast<int>(random.Rnd() * n), n - 1);
    }
    std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2> m_cells{};
};

// The bare loop on the loaded list, timed.
double timeBareLoop(const modVars& vars, std::uint64_t seed, BareLoop& loop, bool& placed) {
    SeededRandom random(seed);
    const double start = now();
    placed = loop.place(vars, random);
    return now() - start;
}

// What the game's grid of texts costs by itself, whatever the search and the draws: emptying all
// of its cells, as every puzzle starts, and giving each cell of the puzzle its letter, as every
// finished puzzle ends. Timed on the puzzle just made, which it puts back.
double timeTextGrid(modVars& vars, std::vector<QString>& letters) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;
    letters.clear();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c)
            letters.push_back(vars.grid[r][c]);
    }
    SeededRandom random(0);
    const double start = now();
    Placement placement(vars, random);
    placement.ClearPuzzle();
    auto letter = letters.cbegin();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c)
            vars.grid[r][c] = QString(*letter++);
    }
    return now() - start;
}

std::int64_t budget() {
    return gBudget > 0 ? gBudget : Placement::kDefaultWorkBudget;
}

RunResult generate(const Config& config, std::uint64_t seed, modVars& vars, Spread* first = nullptr,
                   Spread* later = nullptr) {
    loadRun(config, seed, vars);
    return placeLoaded(vars, seed, budget(), first, later);
}

const Config* findConfig(const std::string& name) {
    for (const Config& config : kConfigs) {
        if (name == config.name)
            return &config;
    }
    return nullptr;
}

int defaultRuns(const Config& config) {
    switch (config.kind) {
    case Kind::Ordinary:
        return 2000;
    case Kind::Hard:
        return 200;
    case Kind::CannotFit:
        return 20;
    }
    return 20;
}

double at(const std::vector<double>& sorted, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

void runConfig(const Config& config, int runs, std::uint64_t firstSeed, bool histogram) {
    modVars vars;
    Spread first;
    Spread later;
    const bool spread = histogram && config.kind == Kind::Hard;
    std::vector<double> times;
    long placed = 0;
    long gaveUp = 0;
    long failedChecks = 0;
    long restarted = 0;
    std::int64_t mostWork = 0;
    long tooBig = 0;
    BareLoop bareLoop;
    std::vector<double> limitTimes;
    long limitPlaced = 0;
    std::vector<double> textTimes;
    std::vector<QString> letters;
    for (int i = 0; i < runs; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        loadRun(config, seed, vars);
        // The bare loop goes first on every other list, so neither is always timed on a warmer cache.
        bool limitAll = false;
        if (gLimit && i % 2 == 0)
            limitTimes.push_back(1000 * timeBareLoop(vars, seed, bareLoop, limitAll));
        const RunResult result =
            placeLoaded(vars, seed, budget(), spread ? &first : nullptr, spread ? &later : nullptr);
        if (gLimit && result.placed)
            textTimes.push_back(1000 * timeTextGrid(vars, letters));
        if (gLimit && i % 2 == 1)
            limitTimes.push_back(1000 * timeBareLoop(vars, seed, bareLoop, limitAll));
        limitPlaced += limitAll ? 1 : 0;
        tooBig += PassesSizeTest(vars) ? 0 : 1;
        times.push_back(1000 * result.seconds);
        placed += result.placed ? 1 : 0;
        gaveUp += result.gaveUp ? 1 : 0;
        failedChecks += result.checked ? 0 : 1;
        restarted += result.restarted ? 1 : 0;
        mostWork = std::max(mostWork, result.work);
    }
    std::sort(times.begin(), times.end());
    const std::string note = tooBig == 0 ? "" : " (" + std::to_string(tooBig) + " fail the size test)";
    std::printf("%-4s %6d %8.1f%% %7ld %7ld %10.4f %10.4f %10.4f %7ld %9ld %10.2f  %s%s\n", config.name, runs,
                100.0 * static_cast<double>(placed) / runs, runs - placed - gaveUp, gaveUp, at(times, 0.5),
                at(times, 0.95), times.back(), failedChecks, restarted, static_cast<double>(mostWork) / 1e6,
                config.title, note.c_str());
    if (gLimit) {
        std::sort(limitTimes.begin(), limitTimes.end());
        std::printf(
            "     limit: median %.4f ms, p95 %.4f ms, all words placed in %.1f%%; the game's median is "
            "%.2f times the limit's\n",
            at(limitTimes, 0.5), at(limitTimes, 0.95), 100.0 * static_cast<double>(limitPlaced) / runs,
            at(times, 0.5) / at(limitTimes, 0.5));
        if (!textTimes.empty()) {
            std::sort(textTimes.begin(), textTimes.end());
            std::printf(
                "     the grid of texts alone (emptying its %d cells, a letter into each of the puzzle's): "
                "median %.4f ms, %.2f times the limit's\n",
                kMaxGridSize * kMaxGridSize, at(textTimes, 0.5), at(textTimes, 0.5) / at(limitTimes, 0.5));
        }
    }
    if (spread) {
        first.print("placed at the first attempt");
        later.print("placed after a restart");
    }
    std::fflush(stdout);
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A list refused on the budget is searched again this many times longer, from as many other seeds.
constexpr std::int64_t kRecheckFactor = 10;
constexpr std::uint64_t kRecheckSeeds = 2;

// One random list of the sweep, with its options, loaded into vars: mostly close to the size test's
// limits. Its word lengths, longest first.
std::vector<int> loadSweepList(std::uint64_t seed, modVars& vars) {
    std::mt19937_64 engine(seed * 104729 + 3);
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    const int rows = draw(5, 50);
    const int cols = draw(5, 50);
    int directions = 0;
    while (directions == 0)
        directions = draw(0, 7);
    const int longest = std::min(rows, cols) - 3;
    const int maxLetters = rows * cols * 10 / 16;
    // Mostly near the size limit, in letters or in length; now and then anything.
    const int letters = draw(0, 3) == 0 ? draw(1, maxLetters) : draw(maxLetters * 8 / 10, maxLetters);
    const int low = draw(1, longest);
    const int high = draw(low, longest);
    std::vector<int> lengths;
    int total = 0;
    while (static_cast<int>(lengths.size()) < kMaxWords) {
        const int len = draw(low, high);
        if (total + len > letters)
            break;
        lengths.push_back(len);
        total += len;
    }
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    vars.puzzleRows = static_cast<std::int16_t>(rows);
    vars.puzzleCols = static_cast<std::int16_t>(cols);
    vars.allowHorizontal = (directions & 1) != 0;
    vars.allowVertical = (directions & 2) != 0;
    vars.allowDiagonal = (directions & 4) != 0;
    vars.wordCount = static_cast<std::int32_t>(lengths.size());
    vars.totalLetters = total;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        QString word;
        for (int j = 0; j < lengths[k]; ++j)
            word += QChar(static_cast<char16_t>(u'a' + draw(0, 25)));
        vars.words[k + 1] = word;
    }
    return lengths;
}

// Random options and lists that pass the size test, most of them close to its limits: how long the
// slowest answer took, and the options that gave it.
void sweep(long count, std::uint64_t firstSeed) {
    struct Slow {
        double ms;
        std::string what;
    };
    std::vector<Slow> slowest;
    std::vector<double> times;
    long placed = 0;
    long givenUp = 0;
    long wrongRefusals = 0;
    long failedChecks = 0;
    std::vector<std::string> wrongs;
    modVars vars;
    for (long i = 0; i < count; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        const std::vector<int> lengths = loadSweepList(seed, vars);
        const int rows = vars.puzzleRows;
        const int cols = vars.puzzleCols;
        if (!PassesSizeTest(vars))
            continue;
        const RunResult result = placeLoaded(vars, seed, budget());
        const double ms = 1000 * result.seconds;
        times.push_back(ms);
        placed += result.placed ? 1 : 0;
        givenUp += result.gaveUp ? 1 : 0;
        failedChecks += result.checked ? 0 : 1;
        // A refusal on the budget is wrong when a longer search places the same list.
        bool wrong = false;
        if (result.gaveUp) {
            for (std::uint64_t retry = 0; retry < kRecheckSeeds && !wrong; ++retry)
                wrong = placeLoaded(vars, seed + (retry + 1) * 1'000'003, budget() * kRecheckFactor).placed;
            wrongRefusals += wrong ? 1 : 0;
        }
        std::string what = std::to_string(rows) + "x" + std::to_string(cols) + " " +
                           (vars.allowHorizontal ? "H" : "") + (vars.allowVertical ? "V" : "") +
                           (vars.allowDiagonal ? "D" : "") +
                           (result.placed    ? " placed"
                            : !result.gaveUp ? " proven"
                            : wrong          ? " given up, placed by a longer search"
                                             : " given up, not placed by a longer search either") +
                           ", lengths";
        for (int len : lengths) {
            what += ' ';
            what += std::to_string(len);
        }
        if (wrong)
            wrongs.push_back(what);
        slowest.push_back({ms, what});
        std::sort(slowest.begin(), slowest.end(), [](const Slow& a, const Slow& b) { return a.ms > b.ms; });
        if (slowest.size() > 8)
            slowest.pop_back();
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return;
    std::printf("slowest:\n");
    for (const Slow& slow : slowest)
        std::printf("  %9.3f ms  %s\n", slow.ms, slow.what.c_str());
    for (const std::string& what : wrongs)
        std::printf("wrong refusal: %s\n", what.c_str());
    const long refused = static_cast<long>(times.size()) - placed;
    std::printf(
        "%zu puzzles passing the size test: %ld placed, %ld refused by proof, %ld refused by the budget "
        "(%ld wrong: placed by a search %lld times longer), %ld failed the check; median %.4f ms, "
        "p95 %.4f ms, worst %.4f ms\n",
        times.size(), placed, refused - givenUp, givenUp, wrongRefusals,
        static_cast<long long>(kRecheckFactor), failedChecks, at(times, 0.5), at(times, 0.95), times.back());
}

// --digest: a number for each configuration and for the sweep's lists that changes with any
// difference in the puzzles made: outcome, work, and every cell.
class Digest {
public:
    void add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (value >> (8 * i)) & 0xff;
            m_hash *= 1099511628211ULL;
        }
    }
    void addPuzzle(const modVars& vars, const Placement& placement) {
        add(static_cast<std::uint64_t>(placement.placementState));
        add(static_cast<std::uint64_t>(placement.workDone()));
        add(static_cast<std::uint64_t>(placement.attempts()));
        for (int r = 1; r <= kMaxGridSize; ++r) {
            for (int c = 1; c <= kMaxGridSize; ++c) {
                const QString& cell = vars.grid[r][c];
                add(static_cast<std::uint64_t>(cell.size()));
                for (const QChar unit : cell)
                    add(unit.unicode());
            }
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ULL;
};

// Whether the puzzle was placed.
bool digestPuzzle(modVars& vars, std::uint64_t seed, Digest& digest) {
    SeededRandom random(seed);
    Placement placement(vars, random);
    placement.ClearPuzzle();
    placement.PlaceFrom(1);
    const bool placed = placement.placementState == kPlacementDone;
    if (placed)
        FillGrid(vars, random);
    digest.addPuzzle(vars, placement);
    // What the draws left, so a build that draws more or fewer times is told apart too.
    digest.add(static_cast<std::uint64_t>(random.Rnd() * 4294967296.0));
    return placed;
}

void digests(const std::vector<const Config*>& configs, long count, std::uint64_t firstSeed) {
    modVars vars;
    for (const Config* config : configs) {
        Digest digest;
        for (long i = 0; i < count; ++i) {
            const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
            loadRun(*config, seed, vars);
            digestPuzzle(vars, seed, digest);
        }
        std::printf("%-6s %016llx\n", config->name, static_cast<unsigned long long>(digest.value()));
    }
    // Config a's lists spelled in other scripts and cases, so the fill's tables per script are
    // compared too: each letter a to z becomes the letter of the same place in the variant's own
    // letters (every word of the mixed variant takes its script from its number).
    const Config& ordinary = *findConfig("a");
    const struct {
        const char* name;
        QStringList alphabets;
    } variants[] = {
        {"capitals", {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}},
        {"greek", {QStringLiteral(u"αβγδεζηθικλμνξοπρστυφχψω")}},
        {"ukrainian", {QStringLiteral(u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя")}},
        {"mixed",
         {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral(u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"),
          QStringLiteral(u"абвгдежзийклмнопрстуфхцчшщыэюя")}},
        {"signs", {QStringLiteral(u"0123456789-'.éàçñ\U0001D49C")}},
    };
    for (const auto& variant : variants) {
        Digest digest;
        for (long i = 0; i < count; ++i) {
            const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
            loadRun(ordinary, seed, vars);
            vars.totalLetters = 0;
            for (std::int32_t n = 1; n <= vars.wordCount; ++n) {
                const QStringList letters = Characters(variant.alphabets[n % variant.alphabets.size()]);
                QString word;
                for (const QChar unit : vars.words[n])
                    word += letters[(unit.unicode() - u'a') % letters.size()];
                vars.words[n] = word;
                vars.totalLetters += CharacterCount(word);
            }
            digestPuzzle(vars, seed, digest);
        }
        std::printf("%-9s %016llx\n", variant.name, static_cast<unsigned long long>(digest.value()));
    }
    // The lists placed apart, so that a new proof, which changes only the lists that cannot fit,
    // shows as such.
    Digest digest;
    Digest placedDigest;
    long passed = 0;
    long placed = 0;
    for (long i = 0; i < count; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        loadSweepList(seed, vars);
        if (!PassesSizeTest(vars))
            continue;
        ++passed;
        Digest one;
        if (digestPuzzle(vars, seed, one)) {
            ++placed;
            placedDigest.add(one.value());
        }
        digest.add(one.value());
    }
    std::printf("sweep  %016llx (%ld lists)\n", static_cast<unsigned long long>(digest.value()), passed);
    std::printf("placed %016llx (%ld of them placed)\n",
                static_cast<unsigned long long>(placedDigest.value()), placed);
}

// --list: a list file loaded as the options dialog loads it, placed and completed runs times with the
// given size and directions. The last line sums it up.
int runList(const std::string& file, const std::string& size, const std::string& directions, int runs,
            std::uint64_t firstSeed) {
    modVars vars;
    int rows = 0;
    int cols = 0;
    char by = 0;
    if (std::sscanf(size.c_str(), "%d%c%d", &rows, &by, &cols) != 3 || (by != 'x' && by != 'X') || rows < 5 ||
        rows > 50 || cols < 5 || cols > 50) {
        std::fprintf(stderr, "--size wants ROWSxCOLS, each 5 to 50\n");
        return 2;
    }
    if (directions.empty() || directions.find_first_not_of("HVDhvd") != std::string::npos) {
        std::fprintf(stderr, "--dirs wants one or more of H, V and D\n");
        return 2;
    }
    vars.puzzleRows = static_cast<std::int16_t>(rows);
    vars.puzzleCols = static_cast<std::int16_t>(cols);
    vars.allowHorizontal = directions.find_first_of("Hh") != std::string::npos;
    vars.allowVertical = directions.find_first_of("Vv") != std::string::npos;
    vars.allowDiagonal = directions.find_first_of("Dd") != std::string::npos;
    vars.wordListName = QString::fromLocal8Bit(file.c_str());
    switch (LoadWordList(vars)) {
    case WordListLoad::Unreadable:
    case WordListLoad::TooLarge:
        std::fprintf(stderr, "%s: the options dialog could not load this list\n", file.c_str());
        return 2;
    case WordListLoad::NoWords:
        std::fprintf(stderr, "%s: no words to place\n", file.c_str());
        return 2;
    case WordListLoad::Cut:
    case WordListLoad::Loaded:
        break;
    }
    std::printf("%s: %d words, %d letters, longest %d; %dx%d %s\n", file.c_str(), vars.wordCount,
                vars.totalLetters, CharacterCount(vars.words[1]), rows, cols, directions.c_str());
    if (!PassesSizeTest(vars)) {
        std::printf("the options dialog refuses this list at this size before placing it (size test)\n");
        return 1;
    }
    std::vector<double> times;
    long placed = 0;
    long gaveUp = 0;
    long failedChecks = 0;
    for (int i = 0; i < runs; ++i) {
        const RunResult result = placeLoaded(vars, firstSeed + static_cast<std::uint64_t>(i), budget());
        times.push_back(1000 * result.seconds);
        placed += result.placed ? 1 : 0;
        gaveUp += result.gaveUp ? 1 : 0;
        failedChecks += result.checked ? 0 : 1;
    }
    std::sort(times.begin(), times.end());
    if (failedChecks > 0)
        std::printf("%ld placed puzzles failed the check\n", failedChecks);
    std::printf("placed %ld, refused by proof %ld, refused by budget %ld, median %.3f ms, p95 %.3f ms, "
                "worst %.3f ms\n",
                placed, runs - placed - gaveUp, gaveUp, at(times, 0.5), at(times, 0.95), times.back());
    return failedChecks == 0 ? 0 : 1;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--configs a,b,...] [--runs N] [--seed S] [--histogram] [--budget UNITS] "
                 "[--cpu-time] [--limit]\n"
                 "       %s --digest N [--configs a,b,...] [--seed S]\n"
                 "       %s --plain CONFIG N [--seed S]\n"
                 "       %s --sweep N [--seed S]\n"
                 "       %s --list FILE --size ROWSxCOLS --dirs HVD --runs N [--seed S]\n"
                 "configurations:",
                 program, program, program, program, program);
    for (const Config& config : kConfigs)
        std::fprintf(stderr, " %s", config.name);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<const Config*> configs;
    int runs = 0;
    std::uint64_t seed = 1;
    bool histogram = false;
    const Config* plain = nullptr;
    long plainCount = 0;
    long sweepCount = 0;
    long digestCount = 0;
    std::string listFile;
    std::string listSize;
    std::string listDirections;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--plain" && i + 2 < argc) {
            plain = findConfig(argv[i + 1]);
            plainCount = std::strtol(argv[i + 2], nullptr, 10);
            if (!plain)
                return usage(argv[0]);
            i += 2;
        } else if (arg == "--configs" && hasValue) {
            for (const std::string& name : split(argv[++i])) {
                const Config* config = findConfig(name);
                if (!config)
                    return usage(argv[0]);
                configs.push_back(config);
            }
        } else if (arg == "--runs" && hasValue) {
            runs = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--digest" && hasValue) {
            digestCount = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--sweep" && hasValue) {
            sweepCount = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--budget" && hasValue) {
            gBudget = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg == "--list" && hasValue) {
            listFile = argv[++i];
        } else if (arg == "--size" && hasValue) {
            listSize = argv[++i];
        } else if (arg == "--dirs" && hasValue) {
            listDirections = argv[++i];
        } else if (arg == "--cpu-time") {
            gCpuTime = true;
        } else if (arg == "--limit") {
            gLimit = true;
        } else if (arg == "--histogram") {
            histogram = true;
        } else {
            return usage(argv[0]);
        }
    }

    if (!listFile.empty()) {
        if (listSize.empty() || listDirections.empty() || runs <= 0)
            return usage(argv[0]);
        return runList(listFile, listSize, listDirections, runs, seed);
    }

    modVars vars;
    if (plain) {
        long placed = 0;
        long failedChecks = 0;
        for (long i = 0; i < plainCount; ++i) {
            const RunResult result = generate(*plain, seed + static_cast<std::uint64_t>(i), vars);
            placed += result.placed ? 1 : 0;
            failedChecks += result.checked ? 0 : 1;
        }
        std::printf("%s: %ld of %ld placed, %ld failed the check\n", plain->name, placed, plainCount,
                    failedChecks);
        return failedChecks == 0 ? 0 : 1;
    }

    if (sweepCount > 0) {
        sweep(sweepCount, seed);
        return 0;
    }
    if (configs.empty()) {
        for (const Config& config : kConfigs)
            configs.push_back(&config);
    }
    if (digestCount > 0) {
        digests(configs, digestCount, seed);
        return 0;
    }
    // A few hundred puzzles first, so the first configuration is not timed on a cold machine.
    for (std::uint64_t warmUp = 1; warmUp <= 300; ++warmUp)
        generate(kConfigs[0], warmUp + 1'000'000, vars);
    std::printf("%-4s %6s %9s %7s %7s %10s %10s %10s %7s %9s %10s  %s\n", "cfg", "runs", "placed", "proof",
                "budget", "median ms", "p95 ms", "max ms", "bad", "restarted", "max Mwork", "configuration");
    for (const Config* config : configs)
        runConfig(*config, runs > 0 ? runs : defaultRuns(*config), seed, histogram);
    return 0;
}
