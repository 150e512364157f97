#include "generation/Placement.h"

#include "generation/CellTexts.h"
#include "generation/DiagonalPacking.h"
#include "generation/Draws.h"
#include "shell/GridLine.h"
#include "text/WordCharacters.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LEXOMIR_COUNT_WITH_SSE2 1
#else
#define LEXOMIR_COUNT_WITH_SSE2 0
#endif

// Where the processor has AVX2 (asked once, at run time), 32 runs are counted at a time.
#if LEXOMIR_COUNT_WITH_SSE2 && defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define LEXOMIR_COUNT_WITH_AVX2 1
#else
#define LEXOMIR_COUNT_WITH_AVX2 0
#endif

namespace generation {

namespace {

// What one draw costs in steps of work: about as long as looking at eight cells.
constexpr std::int64_t kDrawCost = 8;

} // namespace

Placement::Placement(modVars& vars, modAPI::RandomSource& random)
    : m_vars(vars)
    , m_random(random) {}

void Placement::ClearPuzzle() {
    placementState = kPlacementUndecided;
    // The whole table, whatever the size of this puzzle, so nothing of a larger one survives.
    for (int row = 1; row <= kMaxGridSize; ++row) {
        for (int col = 1; col <= kMaxGridSize; ++col) {
            QString& cell = m_vars.grid[row][col];
            if (!cell.isNull())
                cell.clear();
        }
    }
    for (int n = 1; n <= kMaxWords; ++n)
        m_vars.placementCandidates[n].clear();
}

bool Placement::allowed(Direction direction) const {
    return DirectionAllowed(m_vars, direction);
}

void Placement::AddCandidate(int row, int col, std::int32_t n, int len, Direction direction) {
    const int lastRow = row + len - 1;
    switch (direction) {
    case Direction::Right:
        if (col + len - 1 > m_vars.puzzleCols)
            return;
        break;
    case Direction::Down:
        if (lastRow > m_vars.puzzleRows)
            return;
        break;
    case Direction::DownRight:
        if (lastRow > m_vars.puzzleRows || col + len - 1 > m_vars.puzzleCols)
            return;
        break;
    case Direction::DownLeft:
        if (lastRow > m_vars.puzzleRows || col - len + 1 < 1)
            return;
        break;
    }
    for (const GridCell cell : LineOfCells({row, col}, StepOf(direction), len)) {
        if (!m_vars.grid[cell.row][cell.col].isEmpty())
            return;
    }
    m_vars.placementCandidates[n].push_back(
        {static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), direction});
}

const QString& Placement::cellText(QChar letter) {
    // Cells share one text per letter instead of each allocating its own.
    const char16_t code = letter.unicode();
    if (code < 128)
        return AsciiCellText(code);
    m_otherCellText = QString(letter);
    return m_otherCellText;
}

void Placement::WriteWord(const QString& text, int row, int col, Direction direction, bool erase) {
    const GridStep step = StepOf(direction);
    const int len = CharacterCount(text);
    if (!erase)
        writeLetters(text, row, col, step);
    // Emptied from the last cell back, so the run tables mend in one step per cell.
    for (int i = 0; i < len; ++i) {
        const int k = erase ? len - 1 - i : i;
        const auto [r, c] = CellAlong({row, col}, step, k);
        if (r < 1 || r > kMaxGridSize || c < 1 || c > kMaxGridSize)
            continue;
        if (erase)
            m_vars.grid[r][c].clear();
        setOccupied(r, c, !erase);
    }
}

void Placement::writeLetters(const QString& text, int row, int col, GridStep step) {
    // One whole character a cell, a character outside the basic plane included; a word of the
    // basic plane alone, nearly every word, takes its cells' texts from the shared ones.
    const int len = CharacterCount(text);
    const bool basicPlane = len == text.size();
    const QStringList characters = basicPlane ? QStringList() : Characters(text);
    for (int k = 0; k < len; ++k) {
        const auto [r, c] = CellAlong({row, col}, step, k);
        if (r < 1 || r > kMaxGridSize || c < 1 || c > kMaxGridSize)
            continue;
        m_vars.grid[r][c] = basicPlane ? cellText(text[k]) : characters[k];
    }
}

void Placement::occupyWord(const PlacementCandidate& at, int len, bool occupied) {
    // As WriteWord does it, cell for cell, so the search's work is counted the same.
    const GridStep step = StepOf(at.direction);
    for (int i = 0; i < len; ++i) {
        const int k = occupied ? i : len - 1 - i;
        setOccupied(at.row + k * step.dr, at.col + k * step.dc, occupied);
    }
}

void Placement::writePlacedWords(std::int32_t n) {
    // The search only marks which cells are taken; the letters go into the grid once, at the end.
    for (std::int32_t k = n; k <= m_vars.wordCount; ++k) {
        const QString& word = m_vars.words[k];
        const PlacementCandidate at = m_placed[k];
        const GridStep step = StepOf(at.direction);
        const int len = m_lengths[k];
        if (len != word.size()) {
            writeLetters(m_reversed[k] ? ReversedCharacters(word) : word, at.row, at.col, step);
            continue;
        }
        for (int i = 0; i < len; ++i)
            m_vars.grid[at.row + i * step.dr][at.col + i * step.dc] =
                cellText(word[m_reversed[k] ? len - 1 - i : i]);
    }
}

namespace {

// Mends one direction's runs after the cell at (row, col) was taken or emptied: its own run, and the
// cells before it on its line up to the first taken one, each one longer than the next. A cell's run
// is 0 exactly when it is taken or outside the puzzle (the padding is never written), so the run
// table alone tells where the line ends. The length of the last run mended.
template <int DR, int DC>
int mendRuns(std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2>& run, int row, int col, bool taken) {
    int length = taken ? 0 : 1 + run[row + DR][col + DC];
    run[row][col] = static_cast<std::uint8_t>(length);
    for (int r = row - DR, c = col - DC; run[r][c] != 0; r -= DR, c -= DC)
        run[r][c] = static_cast<std::uint8_t>(++length);
    return length;
}

} // namespace

void Placement::setOccupied(int row, int col, bool occupied) {
    m_occupied[row][col] = occupied ? 1 : 0;
    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    if (row > rows || col > cols)
        return;
    // Only the cells before this one on each of its lines see a different run; the runs of
    // directions not tried are never read. Each direction costs the cells it mended and one more.
    std::int64_t units = 0;
    if (m_tryDirection[0])
        units += mendRuns<0, 1>(m_run[0], row, col, occupied) + 1;
    if (m_tryDirection[1])
        units += mendRuns<1, 0>(m_run[1], row, col, occupied) + 1;
    if (m_tryDirection[2])
        units += mendRuns<1, 1>(m_run[2], row, col, occupied) + 1;
    if (m_tryDirection[3])
        units += mendRuns<1, -1>(m_run[3], row, col, occupied) + 1;
    charge(units);
}

void Placement::loadOccupied() {
    m_tryDirection = triedDirections();
    // Outside the puzzle nothing is ever looked at but the padding, which stays 0.
    for (auto& row : m_occupied)
        row = {};
    for (int row = 1; row <= m_vars.puzzleRows; ++row) {
        for (int col = 1; col <= m_vars.puzzleCols; ++col)
            m_occupied[row][col] = m_vars.grid[row][col].isEmpty() ? 0 : 1;
    }
}

namespace {

// One direction's runs from the bottom right up, so the next cell along is always known already; the
// padding around the puzzle reads 0. Each row needs only the row below it (or, for runs to the
// right, the cell after it).
template <int DR, int DC>
void computeDirectionRuns(std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2>& run,
                          const std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2>& occupied,
                          int rows, int cols) {
#if LEXOMIR_COUNT_WITH_SSE2
    if constexpr (DR == 1) {
        // A whole row at a time, 16 cells a step: a free cell of the puzzle gets one more than the
        // cell after it on the row below, every other cell 0. Only the puzzle's own columns are
        // written, so the padding stays 0.
        const int chunks = (cols + 16) / 16;
        __m128i inPuzzle[4] = {};
        for (int chunk = 0; chunk < chunks; ++chunk) {
            alignas(16) std::array<std::uint8_t, 16> lanes{};
            for (int lane = 0; lane < 16; ++lane) {
                const int c = 16 * chunk + lane;
                lanes[static_cast<std::size_t>(lane)] = c >= 1 && c <= cols ? 0xff : 0;
            }
            inPuzzle[chunk] = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.data()));
        }
        const __m128i one = _mm_set1_epi8(1);
        const __m128i zero = _mm_setzero_si128();
        for (int r = rows; r >= 1; --r) {
            __m128i below[5] = {};
            for (int chunk = 0; chunk < chunks; ++chunk)
                below[chunk] =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(run[r + 1].data() + 16 * chunk));
            for (int chunk = 0; chunk < chunks; ++chunk) {
                const auto k = static_cast<std::size_t>(chunk);
                __m128i next = below[k];
                if constexpr (DC == 1)
                    next = _mm_or_si128(_mm_srli_si128(next, 1), _mm_slli_si128(below[k + 1], 15));
                else if constexpr (DC == -1)
                    next = _mm_or_si128(_mm_slli_si128(next, 1),
                                        k == 0 ? zero : _mm_srli_si128(below[k - 1], 15));
                const __m128i taken =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(occupied[r].data() + 16 * chunk));
                const __m128i free = _mm_and_si128(_mm_cmpeq_epi8(taken, zero), inPuzzle[k]);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(run[r].data() + 16 * chunk),
                                 _mm_and_si128(_mm_add_epi8(next, one), free));
            }
        }
        return;
    }
#endif
    for (int r = rows; r >= 1; --r) {
        std::uint8_t* const out = run[r].data();
        const std::uint8_t* const next = run[r + DR].data();
        const std::uint8_t* const taken = occupied[r].data();
        if constexpr (DR == 0) {
            for (int c = cols; c >= 1; --c)
                out[c] = taken[c] ? 0 : static_cast<std::uint8_t>(1 + out[c + 1]);
        } else {
            for (int c = 1; c <= cols; ++c)
                out[c] = taken[c] ? 0 : static_cast<std::uint8_t>(1 + next[c + DC]);
        }
    }
}

} // namespace

void Placement::computeRuns() {
    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    // Only the tried directions, and only the rows a run is ever read from or mended in; the
    // padding rows below and the columns beside stay 0.
    for (std::size_t d = 0; d < m_run.size(); ++d) {
        if (!m_tryDirection[d])
            continue;
        std::fill(m_run[d].begin(), m_run[d].begin() + rows + 2, std::array<std::uint8_t, kRowWidth>{});
        switch (kDirections[d]) {
        case Direction::Right:
            computeDirectionRuns<0, 1>(m_run[d], m_occupied, rows, cols);
            break;
        case Direction::Down:
            computeDirectionRuns<1, 0>(m_run[d], m_occupied, rows, cols);
            break;
        case Direction::DownRight:
            computeDirectionRuns<1, 1>(m_run[d], m_occupied, rows, cols);
            break;
        case Direction::DownLeft:
            computeDirectionRuns<1, -1>(m_run[d], m_occupied, rows, cols);
            break;
        }
    }
}

void Placement::CollectCandidates(std::int32_t n) {
    loadOccupied();
    computeRuns();
    collectFromRuns(n);
}

std::array<bool, 4> Placement::triedDirections() const {
    std::array<bool, 4> tryDirection{};
    for (std::size_t d = 0; d < kDirections.size(); ++d)
        tryDirection[d] = allowed(kDirections[d]) && m_attemptDirections[d];
    return tryDirection;
}

void Placement::collectFromRuns(std::int32_t n) {
    auto& candidates = m_vars.placementCandidates[n];
    candidates.clear();
    const int len = CharacterCount(m_vars.words[n]);
    const auto tryDirection = triedDirections();
    for (int r = 1; r <= m_vars.puzzleRows; ++r) {
        for (int c = 1; c <= m_vars.puzzleCols; ++c) {
            for (std::size_t d = 0; d < kDirections.size(); ++d) {
                if (tryDirection[d] && m_run[d][r][c] >= len)
                    candidates.push_back(
                        {static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), kDirections[d]});
            }
        }
    }
}

#if LEXOMIR_COUNT_WITH_SSE2
template <int Chunks>
int Placement::runsInRow(int row, int len, const std::array<bool, 4>& tryDirection) const {
    // Sixteen runs at a time: a run is at most 51, so a signed comparison with len - 1 tells the
    // runs of len or more; each byte counts at most one a chunk of each direction, 16 in all.
    const __m128i shorter = _mm_set1_epi8(static_cast<char>(len - 1));
    __m128i fits = _mm_setzero_si128();
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
        if (!tryDirection[d])
            continue;
        const std::uint8_t* run = m_run[d][row].data();
        for (int chunk = 0; chunk < Chunks; ++chunk) {
            const __m128i runs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + 16 * chunk));
            fits = _mm_sub_epi8(fits, _mm_cmpgt_epi8(runs, shorter));
        }
    }
    const __m128i sums = _mm_sad_epu8(fits, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
}
#endif

#if LEXOMIR_COUNT_WITH_AVX2
namespace {

// The runs of len or more in rows 1 to rows, over the directions tried (below lastRowDown across
// only), a padded row being Halves times 32 cells; each row's count goes into rowCounts.
template <int Halves>
__attribute__((target("avx2"))) int
countRunsWithAvx2(const std::array<std::array<std::array<std::uint8_t, 64>, kMaxGridSize + 2>, 4>& runs,
                  int rows, int len, const std::array<bool, 4>& tryDirection, int lastRowDown,
                  std::array<int, kMaxGridSize + 1>& rowCounts) {
    const __m256i shorter = _mm256_set1_epi8(static_cast<char>(len - 1));
    int count = 0;
    for (int r = 1; r <= rows; ++r) {
        __m256i fits = _mm256_setzero_si256();
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (!tryDirection[d] || (d > 0 && r > lastRowDown))
                continue;
            const std::uint8_t* run = runs[d][r].data();
            for (int half = 0; half < Halves; ++half) {
                const __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(run + 32 * half));
                fits = _mm256_sub_epi8(fits, _mm256_cmpgt_epi8(values, shorter));
            }
        }
        const __m256i sums = _mm256_sad_epu8(fits, _mm256_setzero_si256());
        const int inRow = static_cast<int>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                           _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
        rowCounts[r] = inRow;
        count += inRow;
    }
    return count;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

} // namespace
#endif

int Placement::countCandidates(int len, RowCounts& rowCounts) const {
    const auto& tryDirection = m_tryDirection;
    const int directions = static_cast<int>(std::count(tryDirection.begin(), tryDirection.end(), true));
    const int rows = m_vars.puzzleRows;
    int count = 0;
    if (len == 0) {
        // Fits everywhere, also where the padding would not tell.
        for (int r = 1; r <= rows; ++r)
            count += rowCounts[r] = m_vars.puzzleCols * directions;
        return count;
    }
    if (len > kMaxGridSize) {
        for (int r = 1; r <= rows; ++r)
            rowCounts[r] = 0;
        return 0;
    }
    // Half a padded row is enough for up to 31 columns.
    const int width = m_vars.puzzleCols < kRowWidth / 2 ? kRowWidth / 2 : kRowWidth;
    // A word going down from below this row would leave the puzzle: there only the runs across
    // can hold one, and the other directions' runs need not be looked at.
    const int lastRowDown = rows - len + 1;
    const std::array<bool, 4> acrossOnly{tryDirection[0], false, false, false};
#if LEXOMIR_COUNT_WITH_AVX2
    // Only rows of 64: on rows of 32, one wider step gains nothing over two of 16 (measured).
    if (width == kRowWidth && HasAvx2())
        return countRunsWithAvx2<kRowWidth / 32>(m_run, rows, len, tryDirection, lastRowDown, rowCounts);
#endif
    for (int r = 1; r <= rows; ++r) {
        int inRow = 0;
        const auto& directions = r <= lastRowDown ? tryDirection : acrossOnly;
#if LEXOMIR_COUNT_WITH_SSE2
        inRow = width == kRowWidth ? runsInRow<kRowWidth / 16>(r, len, directions)
                                   : runsInRow<kRowWidth / 32>(r, len, directions);
#else
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (!directions[d])
                continue;
            const auto& run = m_run[d][r];
            for (int c = 0; c < width; ++c)
                inRow += run[c] >= len ? 1 : 0;
        }
#endif
        rowCounts[r] = inRow;
        count += inRow;
    }
    return count;
}

PlacementCandidate Placement::candidateAt(int len, const RowCounts& rowCounts, int index) const {
    // Candidates are numbered row by row, within a row column by column, within a cell by direction.
    int r = 1;
    while (index >= rowCounts[r])
        index -= rowCounts[r++];
    const auto& tryDirection = m_tryDirection;
    for (int c = 1;; ++c) {
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (tryDirection[d] && m_run[d][r][c] >= len && index-- == 0)
                return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), kDirections[d]};
        }
    }
}

namespace {

// Walks every line of one direction a run of empty cells at a time, from the line's first cell:
// onRun(row, col, length) for each run. The steps taken, one for each run and each taken cell.
template <int DR, int DC, typename OnRun>
std::int64_t walkRuns(const OccupiedCells& run, int rows, int cols, OnRun&& onRun) {
    std::int64_t steps = 0;
    auto walk = [&](int r, int c) {
        while (r <= rows && c >= 1 && c <= cols) {
            ++steps;
            const int length = run[r][c];
            if (length == 0) {
                r += DR;
                c += DC;
                continue;
            }
            onRun(r, c, length);
            r += length * DR;
            c += length * DC;
        }
    };
    if constexpr (DR == 0) {
        for (int r = 1; r <= rows; ++r)
            walk(r, 1);
    } else {
        for (int c = 1; c <= cols; ++c)
            walk(1, c);
        if constexpr (DC == 1) {
            for (int r = 2; r <= rows; ++r)
                walk(r, 1);
        } else if constexpr (DC == -1) {
            for (int r = 2; r <= rows; ++r)
                walk(r, cols);
        }
    }
    return steps;
}

template <typename OnRun>
std::int64_t forEachRun(const OccupiedCells& run, Direction direction, int rows, int cols, OnRun&& onRun) {
    switch (direction) {
    case Direction::Right:
        return walkRuns<0, 1>(run, rows, cols, onRun);
    case Direction::Down:
        return walkRuns<1, 0>(run, rows, cols, onRun);
    case Direction::DownRight:
        return walkRuns<1, 1>(run, rows, cols, onRun);
    case Direction::DownLeft:
        return walkRuns<1, -1>(run, rows, cols, onRun);
    }
    return 0;
}

} // namespace

// remainingCanFit: tells whether words n to wordCount could still all find room, by counting alone.
//
// A word lies inside one run of empty cells (a stretch of a line in an allowed direction, ended by
// the border or a letter) at least as long as the word. So for the words of length L or more,
// for every L: their letters cannot outnumber the cells lying on runs of length L or more, and a run
// of length R holds at most as many of them side by side as their shortest ones, added up, fit into
// R; over all runs of all allowed directions that has to make room for every one of them.
//
// Failing either test proves that no way of placing the remaining words exists, so the search cuts
// that branch off instead of trying its candidates one by one. The outcome is the same as without
// the cut, and so is its spread: a branch that must fail never places anything. What can differ is
// which grid a given seed gives, as the cut skips the draws the branch would have made.
// Thorough: also the bin-packing bound below, which costs more and pays off on the empty grid.
bool Placement::remainingCanFit(std::int32_t n, bool thorough) {
    const std::span<const int> lengths(m_remainingLengths[n].data(),
                                       static_cast<std::size_t>(m_remainingCount[n]));
    if (lengths.empty() || lengths.front() == 0)
        return true;
    if (lengths.front() > kMaxGridSize)
        return false;

    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    std::array<int, kMaxGridSize + 1> runsOfLength{};
    // For each direction, the cells on its runs of each length; then for each length L the most
    // cells one direction has on runs of length L or more.
    std::array<std::array<int, kMaxGridSize + 2>, 4> cellsAlong{};
    std::int64_t steps = 0;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
        if (!m_tryDirection[d])
            continue;
        steps += forEachRun(m_run[d], kDirections[d], rows, cols, [&](int, int, int length) {
            ++runsOfLength[length];
            cellsAlong[d][length] += length;
        });
    }
    charge(steps * 2 + static_cast<std::int64_t>(lengths.size()) * 8);
    std::array<int, kMaxGridSize + 2> cellsOnRunsOf{};
    for (auto& along : cellsAlong) {
        for (int length = kMaxGridSize - 1; length >= 0; --length)
            along[length] += along[length + 1];
    }
    for (int length = 0; length <= kMaxGridSize; ++length) {
        for (const auto& along : cellsAlong)
            cellsOnRunsOf[length] = std::max(cellsOnRunsOf[length], along[length]);
    }
    // That is at most the number of cells on runs of length L or more in any direction, which is
    // counted cell by cell only when the letters of the remaining words come to more.
    bool exact = false;
    auto countCellsOnRuns = [&] {
        exact = true;
        Table longestRun{};
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (!m_tryDirection[d])
                continue;
            const GridStep step = StepOf(kDirections[d]);
            forEachRun(m_run[d], kDirections[d], rows, cols, [&](int row, int col, int length) {
                for (int k = 0; k < length; ++k) {
                    auto& cell = longestRun[row + k * step.dr][col + k * step.dc];
                    cell = std::max<std::uint8_t>(cell, static_cast<std::uint8_t>(length));
                }
            });
        }
        cellsOnRunsOf = {};
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c)
                ++cellsOnRunsOf[longestRun[r][c]];
        }
        for (int length = kMaxGridSize - 1; length >= 0; --length)
            cellsOnRunsOf[length] += cellsOnRunsOf[length + 1];
        charge(static_cast<std::int64_t>(rows) * cols * 6);
    };

    // The run lengths there are, shortest first.
    std::array<int, kMaxGridSize> present{};
    int kinds = 0;
    for (int length = 1; length <= kMaxGridSize; ++length) {
        if (runsOfLength[length] > 0)
            present[kinds++] = length;
    }

    int letters = 0;
    const int count = static_cast<int>(lengths.size());
    for (int i = 0; i < count; ++i) {
        // Words 0 to i of the remaining ones, longest first: all of length len or more.
        const int len = lengths[i];
        if (len == 0)
            break;
        letters += len;
        if (letters > cellsOnRunsOf[len]) {
            if (!exact)
                countCellsOnRuns();
            if (letters > cellsOnRunsOf[len])
                return false;
        }
        const int words = i + 1;
        int room = 0;
        int fitting = 0; // how many of the shortest of them fit side by side into the run at hand
        int used = 0;
        for (int kind = 0; kind < kinds && room < words; ++kind) {
            const int length = present[kind];
            if (length < len)
                continue;
            while (fitting < words && used + lengths[i - fitting] <= length)
                used += lengths[i - fitting++];
            room += runsOfLength[length] * fitting;
        }
        if (room < words)
            return false;
    }
    if (!thorough)
        return true;
    if (!binsCanHold(lengths, runsOfLength, present, kinds))
        return false;
    // Words along the diagonals alone split between the two colours of the chessboard; counting out
    // each colour costs up to a millisecond, so only the first attempt does it. It charges nothing:
    // a list that fits is searched exactly as without it.
    const bool diagonalOnly =
        !m_tryDirection[0] && !m_tryDirection[1] && m_tryDirection[2] && m_tryDirection[3];
    return !diagonalOnly || m_restarted || DiagonalWordsMayFit(m_occupied, rows, cols, lengths);
}

// The words of length L or more all lie on runs of length L or more. Making every such run as long
// as the longest one only makes room, so if even those equal runs, taken as bins, are too few for
// these words by the bin-packing bound of Martello and Toth, no placement exists. For a size K up to
// half the bin, no two words longer than the bin less K share a bin, nor such a word and one of K or
// more; words over half the bin take a bin each; the words of K to half the bin fill what those
// leave over, and more bins after that.
bool Placement::binsCanHold(std::span<const int> lengths,
                            const std::array<int, kMaxGridSize + 1>& runsOfLength,
                            const std::array<int, kMaxGridSize>& present, int kinds) const {
    if (kinds == 0)
        return false;
    const int capacity = present[kinds - 1];
    const int count = static_cast<int>(lengths.size());
    std::array<int, kMaxGridSize + 2> binsOfAtLeast{};
    for (int length = kMaxGridSize; length >= 1; --length)
        binsOfAtLeast[length] = binsOfAtLeast[length + 1] + runsOfLength[length];
    // letterSum[i]: the letters of words 0 to i - 1.
    std::array<int, kMaxWords + 2> letterSum{};
    for (int i = 0; i < count; ++i)
        letterSum[i + 1] = letterSum[i] + lengths[i];
    for (int last = 0; last < count; ++last) {
        // Words 0 to last, all of length threshold or more; only the last of a group of equal ones.
        const int threshold = lengths[last];
        if (threshold == 0)
            break;
        if (last + 1 < count && lengths[last + 1] == threshold)
            continue;
        const int bins = binsOfAtLeast[threshold];
        const auto first = lengths.begin();
        const auto end = lengths.begin() + last + 1;
        // How many of these words are longer than limit (they come first).
        auto longerThan = [&](int limit) {
            return static_cast<int>(std::lower_bound(first, end, limit, std::greater<>()) - first);
        };
        const int overHalf = longerThan(capacity / 2);
        for (int k = 0; k <= last + 1; ++k) {
            // K is 0 or the length of one of these words, up to half the bin.
            const int size = k == 0 ? 0 : lengths[k - 1];
            if (2 * size > capacity || (k > 1 && size == lengths[k - 2]))
                continue;
            const int alone = longerThan(capacity - size);
            const int large = overHalf - alone;
            const int largeLetters = letterSum[overHalf] - letterSum[alone];
            const int smallLetters = letterSum[longerThan(size - 1)] - letterSum[overHalf];
            const int leftBeside = large * capacity - largeLetters;
            const int spill = std::max(0, smallLetters - leftBeside);
            if (alone + large + (spill + capacity - 1) / capacity > bins)
                return false;
        }
    }
    return true;
}

std::int64_t Placement::countedCells() const {
    // Counting looks at whole padded rows, so a narrow grid costs more than its cells.
    const int width = m_vars.puzzleCols < kRowWidth / 2 ? kRowWidth / 2 : kRowWidth;
    return static_cast<std::int64_t>(m_vars.puzzleRows) * width;
}

std::int64_t Placement::luby(int i) {
    // The i-th term, from 1: a run of 2^k - 1 terms ends in 2^(k-1) and repeats the run before it twice.
    for (;;) {
        int k = 1;
        while ((1 << k) - 1 < i)
            ++k;
        if (i == (1 << k) - 1)
            return std::int64_t{1} << (k - 1);
        i -= (1 << (k - 1)) - 1;
    }
}

void Placement::charge(std::int64_t units) {
    m_work += units;
    if (m_work > m_attemptEnd)
        m_aborted = true;
}

void Placement::TriedCandidates::reset(int count) {
    m_count = count;
    m_listed = 0;
    m_flags.clear();
}

bool Placement::TriedCandidates::mark(int i) {
    if (m_flags.empty()) {
        const auto listed = m_list.begin() + m_listed;
        if (std::find(m_list.begin(), listed, i) != listed)
            return false;
        if (m_listed < static_cast<int>(m_list.size())) {
            m_list[static_cast<std::size_t>(m_listed++)] = i;
            return true;
        }
        m_flags.assign(static_cast<std::size_t>(m_count), 0);
        for (const int j : m_list)
            m_flags[static_cast<std::size_t>(j)] = 1;
    }
    auto& flag = m_flags[static_cast<std::size_t>(i)];
    if (flag != 0)
        return false;
    flag = 1;
    return true;
}

int Placement::drawCandidate(int count, TriedCandidates& tried) {
    // Untried candidates are equally likely: draw again whenever the pick was tried already.
    for (;;) {
        const int i = Choice(m_random.Rnd(), count) - 1;
        charge(kDrawCost);
        if (tried.mark(i))
            return i;
        if (m_aborted)
            return -1;
    }
}

void Placement::PlaceFrom(std::int32_t n) {
    m_work = 0;
    m_aborted = false;
    m_budgetSpent = false;
    m_firstLevel = n;
    m_attempts = 0;
    m_restarted = false;
    loadOccupied();
    computeRuns();
    const std::int32_t count = m_vars.wordCount;
    for (std::int32_t k = n; k <= count; ++k)
        m_lengths[k] = CharacterCount(m_vars.words[k]);
    for (std::int32_t first = n; first <= count + 1; ++first) {
        auto& lengths = m_remainingLengths[first];
        const auto end = std::copy(m_lengths.begin() + first, m_lengths.begin() + count + 1, lengths.begin());
        std::sort(lengths.begin(), end, std::greater<>());
        m_remainingCount[first] = static_cast<int>(end - lengths.begin());
    }

    // The first attempt is the plain search, and it settles every ordinary list within half a
    // descent's worth of work. A list it cannot settle gets more attempts from scratch, each with
    // fresh draws, so its candidates are tried in another order, and cutting every branch that must
    // fail at every level: a search that started badly can spend any budget low in the tree, and a
    // new start is as likely as the first one to need only little backing up. The attempts are
    // allowed three quarters of a descent times 1, 1, 2, 1, 1, 2, 4, ... (the sequence of Luby,
    // Sinclair and Zuckerman), whatever the budget: mostly short ones, which suit the hardest lists
    // that fit, and now and then one twice as long as any before, should a list need that. Any
    // attempt that runs to its end has tried every candidate that could lead anywhere, which proves
    // that the words cannot all be placed.
    const std::int64_t descent =
        std::max<std::int64_t>(count - n + 1, 1) * countedCells() * kDescentCostPerCell;
    std::int64_t allowance = std::max<std::int64_t>(descent / 2, 1);
    //
    // Every fourth restart keeps to one of the allowed directions, each in turn. Some lists fit
    // easily when their words all run one way (a word to each row) but are all but never reached
    // by draws that mix the directions, which block one another. Such an attempt proves nothing
    // when it runs to its end: the other directions were left out.
    std::vector<Direction> allowedDirections;
    for (Direction direction : kDirections) {
        if (allowed(direction))
            allowedDirections.push_back(direction);
    }
    int restarts = 0;
    bool oneDirection = false;
    for (;;) {
        ++m_attempts;
        m_pruning = m_restarted;
        m_attemptEnd = std::min(m_budget, m_work + allowance);
        m_aborted = false;
        placeFrom(n);
        if (placementState != kPlacementUndecided || (!m_aborted && !oneDirection))
            break;
        if (m_work >= m_budget) {
            m_budgetSpent = true;
            break;
        }
        m_restarted = true;
        allowance = descent * kRestartQuarterDescents / 4 * luby(++restarts);
        oneDirection = restarts % kOneDirectionEvery == 0 && allowedDirections.size() > 1;
        m_attemptDirections.fill(!oneDirection);
        if (oneDirection) {
            const auto turn = static_cast<std::size_t>(restarts / kOneDirectionEvery - 1);
            m_attemptDirections[static_cast<std::size_t>(
                allowedDirections[turn % allowedDirections.size()])] = true;
        }
        useAttemptDirections();
    }
    if (oneDirection) {
        m_attemptDirections.fill(true);
        useAttemptDirections();
    }
    if (placementState == kPlacementDone)
        writePlacedWords(n);
    if (n == 1 && placementState == kPlacementUndecided)
        placementState = kPlacementFailed;
}

void Placement::useAttemptDirections() {
    // The runs of the directions now tried were not kept up to date while they were left out.
    m_tryDirection = triedDirections();
    computeRuns();
}

void Placement::placeFrom(std::int32_t n) {
    if (m_aborted)
        return;
    if (n > m_vars.wordCount) {
        placementState = kPlacementDone;
        return;
    }
    const int len = m_lengths[n];
    const auto& tryDirection = m_tryDirection;
    const int directions = static_cast<int>(std::count(tryDirection.begin(), tryDirection.end(), true));

    // Proving that the rest cannot fit costs about as much as counting candidates, so the plain
    // search does it at the start and then only once it has had to back up; a later attempt at
    // every level. It charges its own work.
    if (n == m_firstLevel || m_pruning) {
        if (!remainingCanFit(n, n == m_firstLevel)) {
            m_pruning = true;
            return;
        }
    }

    auto& rowCounts = m_rowCounts[n];
    const int count = countCandidates(len, rowCounts);
    charge(countedCells() * directions);
    if (count == 0) {
        m_pruning = true;
        return;
    }

    auto& tried = m_tried[n];
    tried.reset(count);
    for (int pass = 0; pass < count; ++pass) {
        if (placementState == kPlacementDone || m_aborted)
            break;
        const int i = drawCandidate(count, tried);
        if (i < 0)
            break;
        const PlacementCandidate candidate = candidateAt(len, rowCounts, i);
        const bool ownOrder = Choice(m_random.Rnd(), 2) == 1;
        charge(kDrawCost + len);
        occupyWord(candidate, len, true);
        m_placed[n] = candidate;
        m_reversed[n] = !ownOrder;
        placeFrom(n + 1);
        // A later word found no room: take this one off again and try its next candidate.
        if (placementState == kPlacementUndecided) {
            m_pruning = true;
            occupyWord(candidate, len, false);
        }
    }
}

} // namespace generation
