// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/DiagonalPacking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace generation {

namespace {

// One diagonal of one colour, at least a word long: its first cell, its step and which of its
// cells are free (bit k for the k-th cell).
struct Diagonal {
    int row = 0;
    int col = 0;
    int dc = 0;
    int length = 0;
    std::uint64_t free = 0;
};

// How many words of len letters fit side by side on the free cells of a line.
int capacity(std::uint64_t free, int len) {
    int count = 0;
    while (free != 0) {
        const int start = std::countr_zero(free);
        const int run = std::countr_one(free >> start);
        count += run / len;
        free = run + start >= 64 ? 0 : free & (~std::uint64_t{0} << (start + run));
    }
    return count;
}

// The most words of one length that fit on the free cells of one colour. The words along one of
// the two directions (the one that holds fewer) are tried line by line, every way; once they are
// chosen, the lines of the other direction are independent of one another, and each holds as many
// words as its free runs allow. A word across a line takes one of its cells, so the counts of the
// lines it crosses are mended as it is placed and taken off.
class ColourPacking {
public:
    ColourPacking(const OccupiedCells& occupied, int rows, int cols, int colour, int len)
        : m_len(len) {
        for (std::size_t cells = 0; cells < m_wordsIn.size(); ++cells)
            m_wordsIn[cells] = static_cast<std::uint8_t>(static_cast<int>(cells) / len);
        std::vector<Diagonal> downRight;
        std::vector<Diagonal> downLeft;
        auto add = [&](std::vector<Diagonal>& lines, int row, int col, int dc) {
            if ((row + col) % 2 != colour)
                return;
            const int length = std::min(rows - row + 1, dc > 0 ? cols - col + 1 : col);
            if (length < len)
                return;
            Diagonal line{row, col, dc, length, 0};
            for (int k = 0; k < length; ++k) {
                if (occupied[row + k][col + k * dc] == 0)
                    line.free |= std::uint64_t{1} << k;
            }
            lines.push_back(line);
        };
        for (int c = 1; c <= cols; ++c) {
            add(downRight, 1, c, 1);
            add(downLeft, 1, c, -1);
        }
        for (int r = 2; r <= rows; ++r) {
            add(downRight, r, 1, 1);
            add(downLeft, r, cols, -1);
        }
        auto total = [&](const std::vector<Diagonal>& lines) {
            int sum = 0;
            for (const Diagonal& line : lines)
                sum += capacity(line.free, len);
            return sum;
        };
        const int rightWords = total(downRight);
        const int leftWords = total(downLeft);
        m_oneWay = std::max(rightWords, leftWords);
        m_bothWays = rightWords + leftWords;
        const bool branchOnRight = rightWords <= leftWords;
        m_tried = branchOnRight ? std::move(downRight) : std::move(downLeft);
        m_filled = branchOnRight ? std::move(downLeft) : std::move(downRight);
        // The shortest lines first: they hold a word in the fewest ways, so the tree stays narrow
        // where it is deep (on 25 words of 10 letters on 20 x 20, about 60 per cent of the steps
        // the other order takes).
        std::stable_sort(m_tried.begin(), m_tried.end(),
                         [](const Diagonal& a, const Diagonal& b) { return a.length < b.length; });

        for (auto& row : m_lineAt)
            row.fill(-1);
        for (std::size_t i = 0; i < m_filled.size(); ++i) {
            const Diagonal& line = m_filled[i];
            for (int k = 0; k < line.length; ++k)
                m_lineAt[line.row + k][line.col + k * line.dc] = static_cast<std::int16_t>(i);
        }
        m_filledWords.resize(m_filled.size());
        for (std::size_t i = 0; i < m_filled.size(); ++i) {
            m_filledWords[i] = capacity(m_filled[i].free, len);
            m_filledTotal += m_filledWords[i];
        }
        m_triedAfter.assign(m_tried.size() + 1, 0);
        for (std::size_t j = m_tried.size(); j-- > 0;)
            m_triedAfter[j] = m_triedAfter[j + 1] + capacity(m_tried[j].free, len);
    }

    // Words along one direction alone always fit; words along both never more than each line holds.
    int atLeast() const { return m_oneWay; }
    int atMost() const { return m_bothWays; }

    // The most words that fit, or target if that many do; -1 when the steps ran out first.
    int most(int target, long& steps) {
        m_best = 0;
        m_target = target;
        m_steps = &steps;
        m_outOfSteps = false;
        search(0, 0, 0);
        if (m_outOfSteps)
            return -1;
        return std::min(m_best, target);
    }

private:
    void search(std::size_t line, int from, int placed) {
        if (--*m_steps < 0) {
            m_outOfSteps = true;
            return;
        }
        m_best = std::max(m_best, placed + m_filledTotal);
        if (m_best >= m_target || line == m_tried.size())
            return;
        const Diagonal& diagonal = m_tried[line];
        const std::uint64_t ahead = diagonal.free >> from;
        if (placed + m_filledTotal + capacity(ahead, m_len) + m_triedAfter[line + 1] <= m_best)
            return;
        const std::uint64_t word = (std::uint64_t{1} << m_len) - 1;
        for (int k = from; k + m_len <= diagonal.length; ++k) {
            if (((diagonal.free >> k) & word) != word)
                continue;
            std::array<Change, kMaxGridSize> changes;
            put(diagonal, k, changes.data());
            search(line, k + m_len, placed + 1);
            takeOff(changes.data());
            if (m_best >= m_target || m_outOfSteps)
                return;
        }
        search(line + 1, 0, placed);
    }

    // What a word across a filled line changed there, to be put back when it is taken off.
    struct Change {
        std::int16_t line;
        std::int16_t words;
        std::uint64_t free;
    };

    // Puts a word on the tried line from its k-th cell, noting what it changed from first.
    void put(const Diagonal& diagonal, int k, Change* changes) {
        for (int i = k; i < k + m_len; ++i) {
            const int row = diagonal.row + i;
            const int across = m_lineAt[row][diagonal.col + i * diagonal.dc];
            Change& change = changes[i - k];
            change.line = static_cast<std::int16_t>(across);
            if (across < 0)
                continue;
            Diagonal& line = m_filled[static_cast<std::size_t>(across)];
            int& words = m_filledWords[static_cast<std::size_t>(across)];
            change.words = static_cast<std::int16_t>(words);
            change.free = line.free;
            // The run holding the cell splits in two around it.
            const int at = row - line.row;
            const int above = std::countr_one(line.free >> at) - 1;
            const int below = std::countl_one(line.free << (63 - at)) - 1;
            const int lost = m_wordsIn[above + below + 1] - m_wordsIn[above] - m_wordsIn[below];
            line.free &= ~(std::uint64_t{1} << at);
            m_filledTotal -= lost;
            words -= lost;
        }
    }
    void takeOff(const Change* changes) {
        for (int i = m_len; i-- > 0;) {
            const Change& change = changes[i];
            if (change.line < 0)
                continue;
            const auto across = static_cast<std::size_t>(change.line);
            m_filled[across].free = change.free;
            m_filledTotal += change.words - m_filledWords[across];
            m_filledWords[across] = change.words;
        }
    }

    int m_len;
    // How many words fit side by side into a run of each length up to a line's 64 cells: looked up,
    // as dividing for every cell a word crosses is most of the time a search takes.
    std::array<std::uint8_t, 65> m_wordsIn{};
    int m_oneWay = 0;
    int m_bothWays = 0;
    std::vector<Diagonal> m_tried;
    std::vector<Diagonal> m_filled;
    std::array<std::array<std::int16_t, 64>, kMaxGridSize + 2> m_lineAt{};
    std::vector<int> m_filledWords;
    int m_filledTotal = 0;
    // Words the tried lines from each one on hold by themselves.
    std::vector<int> m_triedAfter;
    int m_best = 0;
    int m_target = 0;
    long* m_steps = nullptr;
    bool m_outOfSteps = false;
};

// Whether reflecting the grid from left to right, or from top to bottom, maps its free cells onto
// themselves and each colour onto the other, as it does across an even number of columns (rows).
// The reflection turns diagonals down to the right into diagonals down to the left, so the two
// colours then hold as many words as each other, and one search tells both.
bool ColoursMirrorEachOther(const OccupiedCells& occupied, int rows, int cols) {
    auto mirrored = [&](bool acrossColumns) {
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                const bool taken = occupied[r][c] != 0;
                const bool image =
                    acrossColumns ? occupied[r][cols + 1 - c] != 0 : occupied[rows + 1 - r][c] != 0;
                if (taken != image)
                    return false;
            }
        }
        return true;
    };
    return (cols % 2 == 0 && mirrored(true)) || (rows % 2 == 0 && mirrored(false));
}

} // namespace

bool DiagonalWordsMayFit(const OccupiedCells& occupied, int rows, int cols, std::span<const int> lengths,
                         long stepLimit) {
    long steps = stepLimit;
    const bool mirrored = ColoursMirrorEachOther(occupied, rows, cols);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // Words 0 to i, of len letters or more; each holds a run of len free cells of its own.
        const int len = lengths[i];
        if (len <= 0)
            break;
        if (len > 64)
            return false;
        if (i + 1 < lengths.size() && lengths[i + 1] == len)
            continue;
        const int words = static_cast<int>(i + 1);
        ColourPacking light(occupied, rows, cols, 0, len);
        ColourPacking dark(occupied, rows, cols, 1, len);
        if (light.atLeast() + dark.atLeast() >= words)
            continue;
        if (light.atMost() + dark.atMost() < words)
            return false;
        const int onLight = light.most(words - dark.atLeast(), steps);
        if (onLight < 0)
            return true;
        if (onLight + dark.atLeast() >= words)
            continue;
        // The light colour was searched to the end, so onLight is the most it holds.
        if (mirrored) {
            if (2 * onLight < words)
                return false;
            continue;
        }
        const int onDark = dark.most(words - onLight, steps);
        if (onDark < 0)
            return true;
        if (onLight + onDark < words)
            return false;
    }
    return true;
}

} // namespace generation
