// Time per finished puzzle (placement plus completion) and success rate, over many seeded runs.
//
//   generation_bench                         the Google Benchmark report for every configuration
//   generation_bench --plain CONFIG N [SEED] generates N puzzles of one configuration and exits,
//                                            so the whole process can be timed from outside
//
// Each run draws its own word list and its own search from one seed. The counters give the
// success rate, the median and the slowest run, and whether any placed words shared a cell.

#include "generation/GridFill.h"
#include "generation/Placement.h"
#include "shell/SystemServices.h"
#include "shell/modVars.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Config {
    const char* name;
    const char* title;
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

// Lengths 4 to 10 adding up to exactly 140 letters.
std::vector<int> about140(std::mt19937_64& engine) {
    std::uniform_int_distribution<int> length(4, 10);
    std::vector<int> lengths;
    int total = 0;
    while (total < 140) {
        int next = std::min(length(engine), 140 - total);
        if (140 - total - next > 0 && 140 - total - next < 4)
            next = 140 - total - 4;
        if (next < 4) {
            lengths.back() += next;
            total += next;
            break;
        }
        lengths.push_back(next);
        total += next;
    }
    return lengths;
}

const Config kConfigs[] = {
    {"a", "20x20, 20 words of 4-8 letters, all directions", 20, 20, true, true, true,
     [](std::mt19937_64& e) { return uniformLengths(e, 20, 4, 8); }},
    {"b", "50x50, 50 words of 6-15 letters, all directions", 50, 50, true, true, true,
     [](std::mt19937_64& e) { return uniformLengths(e, 50, 6, 15); }},
    {"c", "15x15, 140 letters, horizontal and vertical", 15, 15, true, true, false, about140},
    {"d", "20x20, 12 words of 17 letters, horizontal", 20, 20, true, false, false,
     [](std::mt19937_64&) { return fixedLengths(12, 17); }},
    {"e1", "infeasible: 5x5, six words of 5 letters, vertical", 5, 5, false, true, false,
     [](std::mt19937_64&) { return fixedLengths(6, 5); }},
    {"e2", "infeasible: 20x20, 24 words of 16 letters, horizontal", 20, 20, true, false, false,
     [](std::mt19937_64&) { return fixedLengths(24, 16); }},
    // Passes the size test and every quick proof: only the work budget ends it.
    {"e3", "infeasible: 20x20, 20 words of 11 letters and one of 10, horizontal", 20, 20, true, false, false,
     [](std::mt19937_64&) {
         auto lengths = fixedLengths(20, 11);
         lengths.push_back(10);
         return lengths;
     }},
};

struct RunResult {
    bool placed = false;
    bool sharedCell = false;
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
    vars.wordCount = static_cast<std::int32_t>(lengths.size());
    vars.totalLetters = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        QString word;
        for (int k = 0; k < lengths[i]; ++k)
            word += QChar(letter(engine));
        vars.words[i + 1] = word;
        vars.totalLetters += lengths[i];
    }
}

RunResult generate(const Config& config, std::uint64_t seed, modVars& vars) {
    loadRun(config, seed, vars);
    SeededRandom random(seed);
    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    Placement placement(vars, random);
    placement.ClearPuzzle();
    placement.PlaceFrom(1);
    result.placed = placement.placementState == kPlacementDone;
    if (result.placed) {
        int letters = 0;
        for (int r = 1; r <= vars.puzzleRows; ++r) {
            for (int c = 1; c <= vars.puzzleCols; ++c)
                letters += vars.grid[r][c].isEmpty() ? 0 : 1;
        }
        // Every letter on a cell of its own: exactly as many filled cells as letters.
        result.sharedCell = letters != vars.totalLetters;
        FillGrid(vars, random);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void BM_Generate(benchmark::State& state, const Config* config) {
    modVars vars;
    std::vector<double> times;
    std::int64_t placed = 0;
    std::int64_t shared = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const RunResult result = generate(*config, seed++, vars);
        times.push_back(result.seconds);
        placed += result.placed ? 1 : 0;
        shared += result.sharedCell ? 1 : 0;
        benchmark::DoNotOptimize(vars.grid[1][1]);
    }
    std::sort(times.begin(), times.end());
    state.counters["success_%"] = 100.0 * static_cast<double>(placed) / static_cast<double>(times.size());
    state.counters["median_ms"] = 1000 * times[times.size() / 2];
    state.counters["max_ms"] = 1000 * times.back();
    state.counters["shared_cells"] = static_cast<double>(shared);
    state.SetLabel(config->title);
}

const Config* findConfig(const char* name) {
    for (const Config& config : kConfigs) {
        if (std::strcmp(config.name, name) == 0)
            return &config;
    }
    return nullptr;
}

int plainMode(int argc, char** argv) {
    const Config* config = argc > 2 ? findConfig(argv[2]) : nullptr;
    if (!config || argc < 4) {
        std::fprintf(stderr, "usage: %s --plain a|b|c|d|e1|e2|e3 N [SEED]\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[3], nullptr, 10);
    const std::uint64_t firstSeed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    modVars vars;
    long placed = 0;
    long shared = 0;
    for (long i = 0; i < count; ++i) {
        const RunResult result = generate(*config, firstSeed + static_cast<std::uint64_t>(i), vars);
        placed += result.placed ? 1 : 0;
        shared += result.sharedCell ? 1 : 0;
    }
    std::printf("%s: %ld of %ld placed, %ld with shared cells\n", config->name, placed, count, shared);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--plain") == 0)
        return plainMode(argc, argv);
    for (const Config& config : kConfigs) {
        auto* bench = benchmark::RegisterBenchmark((std::string("generate/") + config.name).c_str(),
                                                   BM_Generate, &config);
        bench->Unit(benchmark::kMillisecond);
        if (config.name[0] == 'e')
            bench->Iterations(config.name[1] == '3' ? 3 : 200);
        else
            bench->Iterations(2000);
    }
    // A few hundred puzzles first, so the first configuration is not timed on a cold machine.
    modVars warmUp;
    for (std::uint64_t seed = 1; seed <= 300; ++seed)
        generate(kConfigs[0], seed, warmUp);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
