// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/Placement.h"

#include "generation/CellTexts.h"
#include "generation/DiagonalPacking.h"
#include "generation/Draws.h"
#include "shell/GridLine.h"
#include "shell/ProcessorFeatures.h"
#include "text/WordCharacters.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

// Where the processor has AVX2 (asked once, at run time), candidates are counted four rows a step.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define LEXOMIR_COUNT_WITH_AVX2 1
#define LEXOMIR_RESTRICT __restrict
#define LEXOMIR_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define LEXOMIR_COUNT_WITH_AVX2 0
#define LEXOMIR_RESTRICT
#define LEXOMIR_ALWAYS_INLINE inline
#endif

namespace generation {

namespace {

// What one draw costs in steps of work: about as long as looking at eight cells.
constexpr std::int64_t kDrawCost = 8;

// The set bits of each byte.
constexpr std::array<std::uint8_t, 256> kBitsInByte = [] {
    std::array<std::uint8_t, 256> bits{};
    for (std::size_t b = 0; b < bits.size(); ++b)
        bits[b] = static_cast<std::uint8_t>(std::popcount(b));
    return bits;
}();

// The set bits of a word, in a few steps where the processor is not known to count them itself
// (std::popcount then calls into the compiler's library).
inline int CountBits(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555ULL;
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

using Lines = std::array<std::uint64_t, 2 * kMaxGridSize + 4>;

// The line of each direction through (row, col), and the cell's bit on it: in the order of kDirections.
struct LinesThrough {
    std::array<int, 4> line;
    std::array<int, 4> bit;
};

LinesThrough LinesThroughCell(int row, int col) {
    return {{row, col, col - row + kMaxGridSize, row + col}, {col, row, row, row}};
}

// The lowest and the highest set bit of a word that is not 0.
inline int LowestBit(std::uint64_t bits) {
#if defined(__GNUC__)
    return __builtin_ctzll(bits);
#else
    return std::countr_zero(bits);
#endif
}
inline int HighestBit(std::uint64_t bits) {
#if defined(__GNUC__)
    return 63 - __builtin_clzll(bits);
#else
    return 63 - std::countl_zero(bits);
#endif
}

// The work of taking or emptying the cell at bit of a line, counted as a table of run lengths
// would have had to mend it: the free cells just before it when it is taken; those, the cell
// itself and the free cells just after it when it is emptied. The line's bit 0 and its bits past
// the puzzle are 0, so both counts stop at the border.
int MendedCells(std::uint64_t line, int bit, bool taken) {
    const int before = bit - 1 - HighestBit(~line & ((std::uint64_t{1} << bit) - 1));
    if (taken)
        return before;
    return 1 + LowestBit(~line >> (bit + 1)) + before;
}

// Takes or empties the cells of a word on the lines of free cells; the work of mending the lines
// of the directions in mend, each cell on a line of its own.
template <bool Taken>
std::int64_t MarkWordCells(std::array<Lines, 4>& free, OccupiedCells& occupied, GridCell start, GridStep step,
                           int len, const std::array<bool, 4>& mend) {
    std::array<int, 4> line{start.row, start.col, start.col - start.row + kMaxGridSize,
                            start.row + start.col};
    std::array<int, 4> bit{start.col, start.row, start.row, start.row};
    const std::array<int, 4> lineStep{step.dr, step.dc, step.dc - step.dr, step.dr + step.dc};
    const std::array<int, 4> bitStep{step.dc, step.dr, step.dr, step.dr};
    std::int64_t units = 0;
    for (int k = 0; k < len; ++k) {
        occupied[static_cast<std::size_t>(start.row + k * step.dr)]
                [static_cast<std::size_t>(start.col + k * step.dc)] = Taken ? 1 : 0;
        for (std::size_t d = 0; d < 4; ++d) {
            std::uint64_t& cells = free[d][static_cast<std::size_t>(line[d])];
            const std::uint64_t mask = std::uint64_t{1} << bit[d];
            cells = Taken ? cells & ~mask : cells | mask;
            if (mend[d])
                units += MendedCells(cells, bit[d], Taken) + 1;
            line[d] += lineStep[d];
            bit[d] += bitStep[d];
        }
    }
    return units;
}

} // namespace

Placement::Placement(modVars& vars, modAPI::RandomSource& random)
    : m_vars(vars)
    , m_random(random) {}

namespace {

using Grid = decltype(modVars::grid);

// Empties a cell that holds a text: the text is let go and an empty one put in its place, without
// the swap an assignment makes. Emptying a null text changes nothing.
inline void Empty(QString& cell) {
    std::destroy_at(&cell);
    std::construct_at(&cell);
}

#if LEXOMIR_COUNT_WITH_AVX2
// Between puzzles most of the grid is null, every cell outside a smaller puzzle and every cell just
// emptied, and a null text is all zero bytes (checked once): so the rows go by four cells at a time.
bool NullTextsAreZero() {
    static const bool zero = [] {
        const QString null;
        std::array<unsigned char, sizeof(QString)> bytes{};
        std::memcpy(bytes.data(), static_cast<const void*>(&null), sizeof null);
        return sizeof(QString) == 24 &&
               std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; });
    }();
    return zero;
}

// Whether the four texts from cells on are all null: their 96 bytes, three loads, all zero.
__attribute__((target("avx2"))) inline bool FourNull(const QString* cells) {
    const auto* bytes = reinterpret_cast<const __m256i*>(static_cast<const void*>(cells));
    const __m256i any =
        _mm256_or_si256(_mm256_or_si256(_mm256_loadu_si256(bytes), _mm256_loadu_si256(bytes + 1)),
                        _mm256_loadu_si256(bytes + 2));
    return _mm256_testz_si256(any, any) != 0;
}
#endif

// Calls visit(col) for the columns 1 to cols of a row whose text is not null, and, four at a time,
// perhaps for some that are. Inlined into each caller, so the copies for AVX2 are compiled for it.
template <bool FourAtATime, typename Visit>
LEXOMIR_ALWAYS_INLINE void VisitTexts(const QString* cells, int cols, Visit&& visit) {
    int col = 1;
#if LEXOMIR_COUNT_WITH_AVX2
    if constexpr (FourAtATime) {
        for (; col + 3 <= cols; col += 4) {
            if (FourNull(cells + col))
                continue;
            for (int k = col; k < col + 4; ++k)
                visit(k);
        }
    }
#endif
    for (; col <= cols; ++col) {
        if (!cells[col].isNull())
            visit(col);
    }
}

// Empties every cell of the grid; emptying a null text changes nothing.
template <bool FourAtATime> LEXOMIR_ALWAYS_INLINE void EmptyRows(Grid& grid) {
    for (int row = 1; row <= kMaxGridSize; ++row) {
        QString* const cells = grid[row].data();
        VisitTexts<FourAtATime>(cells, kMaxGridSize, [cells](int col) { Empty(cells[col]); });
    }
}

// Marks the cells of the puzzle that hold a letter; whether any does.
template <bool FourAtATime>
LEXOMIR_ALWAYS_INLINE bool MarkTakenRows(const Grid& grid, int rows, int cols, OccupiedCells& occupied) {
    bool any = false;
    for (int row = 1; row <= rows; ++row) {
        const QString* const cells = grid[row].data();
        VisitTexts<FourAtATime>(cells, cols, [&](int col) {
            if (!cells[col].isEmpty()) {
                occupied[row][col] = 1;
                any = true;
            }
        });
    }
    return any;
}

void EmptyGrid(Grid& grid) {
    EmptyRows<false>(grid);
}

bool MarkTaken(const Grid& grid, int rows, int cols, OccupiedCells& occupied) {
    return MarkTakenRows<false>(grid, rows, cols, occupied);
}

#if LEXOMIR_COUNT_WITH_AVX2
__attribute__((target("avx2"))) void EmptyGridAvx2(Grid& grid) {
    EmptyRows<true>(grid);
}

__attribute__((target("avx2"))) bool MarkTakenAvx2(const Grid& grid, int rows, int cols,
                                                   OccupiedCells& occupied) {
    return MarkTakenRows<true>(grid, rows, cols, occupied);
}
#endif

} // namespace

void Placement::ClearPuzzle() {
    placementState = kPlacementUndecided;
    // The whole table, whatever the size of this puzzle, so nothing of a larger one survives.
#if LEXOMIR_COUNT_WITH_AVX2
    if (ProcessorHasAvx2() && NullTextsAreZero())
        EmptyGridAvx2(m_vars.grid);
    else
#endif
        EmptyGrid(m_vars.grid);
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
    // Emptied from the last cell back, the order the work of mending the lines is counted in.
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
    // The work counted is what WriteWord counts cell for cell: taken from the first cell on, emptied
    // from the last one back. Across the word's own line that adds up to a sum of its own.
    if (len == 0)
        return;
    const GridStep step = StepOf(at.direction);
    const auto own = static_cast<std::size_t>(at.direction);
    // Along the other directions each cell is on a line of its own.
    const std::array<bool, 4> mend{own != 0 && m_tryDirection[0], own != 1 && m_tryDirection[1],
                                   own != 2 && m_tryDirection[2], own != 3 && m_tryDirection[3]};
    const GridCell start{at.row, at.col};
    std::int64_t units = occupied ? MarkWordCells<true>(m_free, m_occupied, start, step, len, mend)
                                  : MarkWordCells<false>(m_free, m_occupied, start, step, len, mend);
    if (m_tryDirection[own]) {
        const LinesThrough through = LinesThroughCell(at.row, at.col);
        const std::uint64_t line = m_free[own][static_cast<std::size_t>(through.line[own])];
        const int first = through.bit[own];
        const std::int64_t before = MendedCells(line, first, true);
        const std::int64_t cells = len;
        if (occupied) {
            // The first cell mends the free cells before it; each later one has a taken cell before it.
            units += before + cells;
        } else {
            // The k-th cell from the end mends itself, the k - 1 emptied after it and the free run
            // after the word; the first cell also the free cells before it.
            const std::int64_t after = LowestBit(~line >> (first + len));
            units += 2 * cells + cells * (cells - 1) / 2 + cells * after + before;
        }
    }
    charge(units);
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
        for (int i = 0; i < len; ++i) {
            const QChar letter = word[m_reversed[k] ? len - 1 - i : i];
            // Copied and moved in, both made in line: the shared text counts no reference.
            m_vars.grid[at.row + i * step.dr][at.col + i * step.dc] =
                letter.unicode() < 128 ? QString(AsciiCellText(letter.unicode())) : QString(letter);
        }
    }
}

void Placement::setOccupied(int row, int col, bool occupied) {
    m_occupied[row][col] = occupied ? 1 : 0;
    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    if (row > rows || col > cols)
        return;
    // The work counted is what keeping a table of run lengths up to date cost, cell for cell: in
    // each tried direction the cells before this one on its line up to the first taken one (and,
    // when it is emptied, after it), and one more.
    std::int64_t units = 0;
    auto update = [&](std::size_t d, int line, int bit) {
        std::uint64_t& cells = m_free[d][static_cast<std::size_t>(line)];
        const std::uint64_t mask = std::uint64_t{1} << bit;
        cells = occupied ? cells & ~mask : cells | mask;
        if (m_tryDirection[d])
            units += MendedCells(cells, bit, occupied) + 1;
    };
    update(0, row, col);
    update(1, col, row);
    update(2, col - row + kMaxGridSize, row);
    update(3, row + col, row);
    charge(units);
}

void Placement::loadOccupied() {
    m_tryDirection = triedDirections();
    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    // Outside the puzzle nothing is ever looked at but the padding, which stays 0.
    for (auto& row : m_occupied)
        row = {};
    for (auto& lines : m_free)
        lines = {};
#if LEXOMIR_COUNT_WITH_AVX2
    const bool anyTaken = ProcessorHasAvx2() && NullTextsAreZero()
                              ? MarkTakenAvx2(m_vars.grid, rows, cols, m_occupied)
                              : MarkTaken(m_vars.grid, rows, cols, m_occupied);
#else
    const bool anyTaken = MarkTaken(m_vars.grid, rows, cols, m_occupied);
#endif
    if (!anyTaken) {
        // The emptied grid, as every search starts: each line is free from its first cell to its last.
        auto span = [](int first, int last) {
            return ((std::uint64_t{2} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
        };
        for (int row = 1; row <= rows; ++row)
            m_free[0][static_cast<std::size_t>(row)] = span(1, cols);
        for (int col = 1; col <= cols; ++col)
            m_free[1][static_cast<std::size_t>(col)] = span(1, rows);
        for (int shift = 1 - rows; shift <= cols - 1; ++shift)
            m_free[2][static_cast<std::size_t>(shift + kMaxGridSize)] =
                span(std::max(1, 1 - shift), std::min(rows, cols - shift));
        for (int sum = 2; sum <= rows + cols; ++sum)
            m_free[3][static_cast<std::size_t>(sum)] = span(std::max(1, sum - cols), std::min(rows, sum - 1));
        return;
    }
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
            if (m_occupied[row][col] != 0)
                continue;
            const LinesThrough through = LinesThroughCell(row, col);
            for (std::size_t d = 0; d < m_free.size(); ++d)
                m_free[d][static_cast<std::size_t>(through.line[d])] |= std::uint64_t{1} << through.bit[d];
        }
    }
}

void Placement::CollectCandidates(std::int32_t n) {
    loadOccupied();
    collectFromLines(n);
}

std::array<bool, 4> Placement::triedDirections() const {
    std::array<bool, 4> tryDirection{};
    for (std::size_t d = 0; d < kDirections.size(); ++d)
        tryDirection[d] = allowed(kDirections[d]) && m_attemptDirections[d];
    return tryDirection;
}

void Placement::collectFromLines(std::int32_t n) {
    auto& candidates = m_vars.placementCandidates[n];
    candidates.clear();
    const int len = CharacterCount(m_vars.words[n]);
    for (int r = 1; r <= m_vars.puzzleRows; ++r) {
        const std::array<std::uint64_t, 4> starts = startsInRow(r, len);
        for (int c = 1; c <= m_vars.puzzleCols; ++c) {
            for (std::size_t d = 0; d < kDirections.size(); ++d) {
                if ((starts[d] >> c) & 1)
                    candidates.push_back(
                        {static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), kDirections[d]});
            }
        }
    }
}

namespace {

// Rows 1 to kMaxGridSize, and room for counting four rows past the last at a time.
using RowCountTable = std::array<int, kMaxGridSize + 4>;

// The order in which a word's length is reached by doubling runs of free cells: a start cell from
// which k cells are free, whose cell step further on also starts k free ones, starts k + step; so
// a word of 15 takes the steps 1, 2, 4 and 7.
template <typename Narrow> void ForEachStep(int len, Narrow&& narrow) {
    for (int k = 1; k < len;) {
        const int step = std::min(k, len - k);
        narrow(step);
        k += step;
    }
}

// The start cells of rows 1 to rows (bit c for column c) from which step more cells along one
// direction are free, from those from which k >= step are.
template <int DR, int DC>
void Narrow(const std::uint64_t* LEXOMIR_RESTRICT in, std::uint64_t* LEXOMIR_RESTRICT out, int rows,
            int step) {
    for (int r = 1; r <= rows; ++r) {
        std::uint64_t further = in[r + DR * step];
        if constexpr (DC == 1)
            further >>= step;
        else if constexpr (DC == -1)
            further <<= step;
        out[r] = in[r] & further;
    }
}

// Narrows one direction's start cells to those of len free cells, in two tables taking turns (their
// rows past the puzzle 0, so they read as taken); the table that holds the result.
template <typename NarrowRows>
const std::uint64_t* StartsOfLength(const Lines& freeRows, Lines& ping, Lines& pong, int rows, int len,
                                    NarrowRows&& narrowRows) {
    const std::uint64_t* in = freeRows.data();
    std::uint64_t* out = ping.data();
    std::uint64_t* spare = pong.data();
    ForEachStep(len, [&](int step) {
        narrowRows(in, out, step);
        in = out;
        std::swap(out, spare);
    });
    (void)rows;
    return in;
}

// Tables that take turns as a word's start cells are narrowed, two for each direction, so all four
// can be counted row by row at the end. Their rows past the puzzle stay 0, so they read as taken.
using StartTables = std::array<std::array<Lines, 2>, 4>;

// Each tried direction's start cells go into starts, rows 1 to rows, and each row's count into rowCounts.
int CountStartsPortable(const Lines& freeRows, int rows, int len, const std::array<bool, 4>& tryDirection,
                        StartTables& tables, std::array<Lines, 4>& starts, RowCountTable& rowCounts) {
    std::fill(rowCounts.begin() + 1, rowCounts.begin() + rows + 1, 0);
    int count = 0;
    auto add = [&](std::size_t d, auto narrow) {
        const std::uint64_t* narrowed = StartsOfLength(
            freeRows, tables[d][0], tables[d][1], rows, len,
            [&](const std::uint64_t* in, std::uint64_t* out, int step) { narrow(in, out, rows, step); });
        for (int r = 1; r <= rows; ++r) {
            starts[d][static_cast<std::size_t>(r)] = narrowed[r];
            const int inRow = CountBits(narrowed[r]);
            rowCounts[static_cast<std::size_t>(r)] += inRow;
            count += inRow;
        }
    };
    if (tryDirection[0])
        add(0, Narrow<0, 1>);
    if (tryDirection[1])
        add(1, Narrow<1, 0>);
    if (tryDirection[2])
        add(2, Narrow<1, 1>);
    if (tryDirection[3])
        add(3, Narrow<1, -1>);
    return count;
}

#if LEXOMIR_COUNT_WITH_AVX2
__attribute__((target("avx2"))) inline __m256i LoadRows(const std::uint64_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

__attribute__((target("avx2"))) inline void StoreRows(std::uint64_t* at, __m256i value) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}

// The set bits of each 64-bit lane, as bytes that add up per lane.
__attribute__((target("avx2"))) inline __m256i BitsPerByte(__m256i words) {
    const __m256i nibbleBits = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1,
                                                2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i low = _mm256_set1_epi8(0x0f);
    return _mm256_add_epi8(
        _mm256_shuffle_epi8(nibbleBits, _mm256_and_si256(words, low)),
        _mm256_shuffle_epi8(nibbleBits, _mm256_and_si256(_mm256_srli_epi64(words, 4), low)));
}

// The same, four rows and all four directions a step (those not tried are narrowed too but not
// counted). Writing up to three rows past the puzzle is harmless: they read 0 and stay 0.
__attribute__((target("avx2"))) int CountStartsAvx2(const Lines& freeRows, int rows, int len,
                                                    const std::array<bool, 4>& tryDirection,
                                                    StartTables& tables, std::array<Lines, 4>& starts,
                                                    RowCountTable& rowCounts) {
    std::array<const std::uint64_t*, 4> in{freeRows.data(), freeRows.data(), freeRows.data(),
                                           freeRows.data()};
    int turn = 0;
    // As ForEachStep, written out: a lambda would not be compiled for AVX2.
    for (int k = 1; k < len;) {
        const int step = std::min(k, len - k);
        k += step;
        const __m128i shift = _mm_cvtsi32_si128(step);
        std::array<std::uint64_t*, 4> out{};
        for (std::size_t d = 0; d < 4; ++d)
            out[d] = tables[d][static_cast<std::size_t>(turn)].data();
        for (int r = 1; r <= rows; r += 4) {
            const __m256i across = LoadRows(in[0] + r);
            StoreRows(out[0] + r, _mm256_and_si256(across, _mm256_srl_epi64(across, shift)));
            StoreRows(out[1] + r, _mm256_and_si256(LoadRows(in[1] + r), LoadRows(in[1] + r + step)));
            StoreRows(out[2] + r, _mm256_and_si256(LoadRows(in[2] + r),
                                                   _mm256_srl_epi64(LoadRows(in[2] + r + step), shift)));
            StoreRows(out[3] + r, _mm256_and_si256(LoadRows(in[3] + r),
                                                   _mm256_sll_epi64(LoadRows(in[3] + r + step), shift)));
        }
        for (std::size_t d = 0; d < 4; ++d)
            in[d] = out[d];
        turn = 1 - turn;
    }
    // Each lane's bytes: at most 8 bits each of four directions, so a byte never passes 32. The
    // directions not tried are narrowed as well, but not counted.
    const __m256i zero = _mm256_setzero_si256();
    __m256i counted[4];
    for (std::size_t d = 0; d < 4; ++d)
        counted[d] = tryDirection[d] ? _mm256_set1_epi8(-1) : zero;
    // The low halves of the four sums, one for each row.
    const __m256i lowHalves = _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0);
    __m256i total = zero;
    for (int r = 1; r <= rows; r += 4) {
        __m256i bits = zero;
        for (std::size_t d = 0; d < 4; ++d) {
            const __m256i rowStarts = LoadRows(in[d] + r);
            StoreRows(starts[d].data() + r, rowStarts);
            bits = _mm256_add_epi8(bits, _mm256_and_si256(BitsPerByte(rowStarts), counted[d]));
        }
        const __m256i perRow = _mm256_sad_epu8(bits, zero);
        total = _mm256_add_epi64(total, perRow);
        // Up to three counts past the puzzle's rows land in the spare entries, as 0.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rowCounts.data() + r),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(perRow, lowHalves)));
    }
    alignas(32) std::array<std::int64_t, 4> counts{};
    _mm256_store_si256(reinterpret_cast<__m256i*>(counts.data()), total);
    // Rows past the puzzle count nothing, so the total of every lane is the puzzle's.
    return static_cast<int>(counts[0] + counts[1] + counts[2] + counts[3]);
}

#endif

} // namespace

int Placement::countCandidates(std::int32_t n, int len, RowCounts& rowCounts) const {
    const auto& tryDirection = m_tryDirection;
    const int directions = static_cast<int>(std::count(tryDirection.begin(), tryDirection.end(), true));
    const int rows = m_vars.puzzleRows;
    if (len == 0) {
        // Fits everywhere, also where no cell would tell.
        int count = 0;
        for (int r = 1; r <= rows; ++r)
            count += rowCounts[r] = m_vars.puzzleCols * directions;
        return count;
    }
    if (len > kMaxGridSize) {
        for (int r = 1; r <= rows; ++r)
            rowCounts[r] = 0;
        return 0;
    }
    if (m_startTables.empty() || m_startTablesRows != rows) {
        // Made once for the search, all 0; the rows past the puzzle are never written but with 0.
        m_startTables.assign(1, {});
        m_startTablesRows = rows;
    }
    StartTables& tables = m_startTables.front();
    if (!m_levelStarts)
        m_levelStarts = std::make_unique_for_overwrite<std::array<Lines, 4>[]>(kMaxWords + 2);
    std::array<Lines, 4>& starts = m_levelStarts[static_cast<std::size_t>(n)];
#if LEXOMIR_COUNT_WITH_AVX2
    if (ProcessorHasAvx2())
        return CountStartsAvx2(m_free[0], rows, len, tryDirection, tables, starts, rowCounts);
#endif
    return CountStartsPortable(m_free[0], rows, len, tryDirection, tables, starts, rowCounts);
}

std::array<std::uint64_t, 4> Placement::startsInRow(int row, int len) const {
    std::array<std::uint64_t, 4> starts{};
    if (len > kMaxGridSize)
        return starts;
    const std::uint64_t puzzleColumns = ((std::uint64_t{1} << m_vars.puzzleCols) - 1) << 1;
    const Lines& freeRows = m_free[0];
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
        if (!m_tryDirection[d])
            continue;
        // A word of no letters starts at every cell.
        std::uint64_t fits = puzzleColumns;
        for (int k = 0; k < len; ++k) {
            const std::uint64_t line = freeRows[static_cast<std::size_t>(d == 0 ? row : row + k)];
            fits &= d == 0 || d == 2 ? line >> k : d == 1 ? line : line << k;
        }
        starts[d] = fits;
    }
    return starts;
}

PlacementCandidate Placement::candidateAt(std::int32_t n, int len, const RowCounts& rowCounts,
                                          int index) const {
    // Candidates are numbered row by row, within a row column by column, within a cell by direction.
    int r = 1;
    while (index >= rowCounts[r])
        index -= rowCounts[r++];
    // The start cells the level counted, or for a word of no letters every cell.
    std::array<std::uint64_t, 4> starts{};
    const std::uint64_t puzzleColumns = ((std::uint64_t{1} << m_vars.puzzleCols) - 1) << 1;
    for (std::size_t d = 0; d < starts.size(); ++d) {
        if (m_tryDirection[d])
            starts[d] = len == 0 ? puzzleColumns
                                 : m_levelStarts[static_cast<std::size_t>(n)][d][static_cast<std::size_t>(r)];
    }
    // Eight columns at a time up to the one that holds it, then column by column.
    int first = 0;
    for (;; first += 8) {
        int inColumns = 0;
        for (const std::uint64_t cells : starts)
            inColumns += kBitsInByte[(cells >> first) & 0xff];
        if (index < inColumns || first + 8 >= 64)
            break;
        index -= inColumns;
    }
    const std::uint64_t chunk = 0xffULL << first;
    for (std::uint64_t any = (starts[0] | starts[1] | starts[2] | starts[3]) & chunk; any != 0;
         any &= any - 1) {
        const int c = std::countr_zero(any);
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (((starts[d] >> c) & 1) && index-- == 0)
                return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), kDirections[d]};
        }
    }
    return {};
}

namespace {

// Calls onRun(row, col, length) for every run of free cells along the lines of one direction, from
// its first cell. The steps a walk along every line would take: one for each run and each taken cell.
template <typename OnRun>
std::int64_t forEachRun(const Lines& free, Direction direction, int rows, int cols, OnRun&& onRun) {
    std::int64_t steps = 0;
    auto walk = [&](std::uint64_t line, int cells, auto cellAt) {
        steps += cells - CountBits(line);
        while (line != 0) {
            const int first = std::countr_zero(line);
            const int length = std::countr_one(line >> first);
            const GridCell start = cellAt(first);
            onRun(start.row, start.col, length);
            ++steps;
            line &= ~(((std::uint64_t{1} << length) - 1) << first);
        }
    };
    switch (direction) {
    case Direction::Right:
        for (int r = 1; r <= rows; ++r)
            walk(free[static_cast<std::size_t>(r)], cols, [r](int bit) { return GridCell{r, bit}; });
        break;
    case Direction::Down:
        for (int c = 1; c <= cols; ++c)
            walk(free[static_cast<std::size_t>(c)], rows, [c](int bit) { return GridCell{bit, c}; });
        break;
    case Direction::DownRight:
        for (int shift = 1 - rows; shift <= cols - 1; ++shift) {
            const int cells = std::min(rows, cols - shift) - std::max(1, 1 - shift) + 1;
            walk(free[static_cast<std::size_t>(shift + kMaxGridSize)], cells, [shift](int bit) {
                return GridCell{bit, bit + shift};
            });
        }
        break;
    case Direction::DownLeft:
        for (int sum = 2; sum <= rows + cols; ++sum) {
            const int cells = std::min(rows, sum - 1) - std::max(1, sum - cols) + 1;
            walk(free[static_cast<std::size_t>(sum)], cells, [sum](int bit) {
                return GridCell{bit, sum - bit};
            });
        }
        break;
    }
    return steps;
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
    if (thorough && sideBySideOnEmptyGrid(lengths)) {
        // The words fit, so no bound could prove otherwise; the work is counted as the bounds
        // would have counted it, each line of the empty grid being one run.
        std::int64_t lines = 0;
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            if (m_tryDirection[d])
                lines += d == 0 ? rows : d == 1 ? cols : rows + cols - 1;
        }
        charge(lines * 2 + static_cast<std::int64_t>(lengths.size()) * 8);
        return true;
    }
    std::array<int, kMaxGridSize + 1> runsOfLength{};
    // For each direction, the cells on its runs of each length; then for each length L the most
    // cells one direction has on runs of length L or more.
    std::array<std::array<int, kMaxGridSize + 2>, 4> cellsAlong{};
    std::int64_t steps = 0;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
        if (!m_tryDirection[d])
            continue;
        steps += forEachRun(m_free[d], kDirections[d], rows, cols, [&](int, int, int length) {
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
            forEachRun(m_free[d], kDirections[d], rows, cols, [&](int row, int col, int length) {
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
        // The longest runs first, as they make room soonest: how many of the shortest of these
        // words fit side by side into the run at hand only shrinks from one run length to the next.
        int room = 0;
        int fitting = 0;
        int used = 0;
        if (kinds > 0) {
            const int longest = present[kinds - 1];
            while (fitting < words && used + lengths[i - fitting] <= longest)
                used += lengths[i - fitting++];
        }
        for (int kind = kinds - 1; kind >= 0 && room < words; --kind) {
            const int length = present[kind];
            if (length < len)
                break;
            while (used > length)
                used -= lengths[i - --fitting];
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

bool Placement::sideBySideOnEmptyGrid(std::span<const int> lengths) const {
    // On an empty grid, words across (or down) fit when they can be laid end to end along the
    // rows (or columns), each longest first into the first line with room left: nearly every list
    // a player makes fits that way, and finding so takes a few steps where the bounds take many.
    const int rows = m_vars.puzzleRows;
    const int cols = m_vars.puzzleCols;
    const std::uint64_t fullRow = ((std::uint64_t{1} << cols) - 1) << 1;
    for (int r = 1; r <= rows; ++r) {
        if (m_free[0][static_cast<std::size_t>(r)] != fullRow)
            return false;
    }
    auto fitEndToEnd = [&](int lines, int room) {
        std::array<int, kMaxGridSize> left{};
        std::fill(left.begin(), left.begin() + lines, room);
        for (const int len : lengths) {
            const auto line =
                std::find_if(left.begin(), left.begin() + lines, [len](int cells) { return cells >= len; });
            if (line == left.begin() + lines)
                return false;
            *line -= len;
        }
        return true;
    };
    return (m_tryDirection[0] && fitEndToEnd(rows, cols)) || (m_tryDirection[1] && fitEndToEnd(cols, rows));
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
    // How many of all the words (longest first) are longer than each length.
    std::array<int, kMaxGridSize + 1> wordsLongerThan{};
    for (int limit = 0, longer = count; limit <= kMaxGridSize; ++limit) {
        while (longer > 0 && lengths[static_cast<std::size_t>(longer - 1)] <= limit)
            --longer;
        wordsLongerThan[static_cast<std::size_t>(limit)] = longer;
    }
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
        // How many of these words are longer than limit (they come first).
        auto longerThan = [&](int limit) {
            return limit < 0
                       ? last + 1
                       : std::min(last + 1,
                                  wordsLongerThan[static_cast<std::size_t>(std::min(limit, kMaxGridSize))]);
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
    const std::int32_t count = m_vars.wordCount;
    for (std::int32_t k = n; k <= count; ++k)
        m_lengths[k] = CharacterCount(m_vars.words[k]);
    // The words come longest first, so the words from any one on are in order already; a list put
    // together otherwise has them sorted.
    const bool longestFirst =
        std::is_sorted(m_lengths.begin() + n, m_lengths.begin() + count + 1, std::greater<>());
    for (std::int32_t first = n; first <= count + 1; ++first) {
        auto& lengths = m_remainingLengths[first];
        const auto end = std::copy(m_lengths.begin() + first, m_lengths.begin() + count + 1, lengths.begin());
        if (!longestFirst)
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
    // The free cells of every direction are kept up to date whichever ones are tried.
    m_tryDirection = triedDirections();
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
    const int count = countCandidates(n, len, rowCounts);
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
        const PlacementCandidate candidate = candidateAt(n, len, rowCounts, i);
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
