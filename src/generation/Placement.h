// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Word placement: hides every word of the loaded list in an emptied grid, each on cells of its own,
// by a randomized depth-first search that backs up when a later word finds no room.

#include "shell/GridLine.h"
#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace generation {

// The values placementState takes.
inline constexpr std::int16_t kPlacementUndecided = 0;
inline constexpr std::int16_t kPlacementFailed = 1;
inline constexpr std::int16_t kPlacementDone = 2;

class Placement {
public:
    // Under a tenth of a second of searching on a current desktop machine (the slowest give-ups of
    // random lists near the size test's limits take 45 to 65 ms of processor time): about as long
    // as the player waits without wondering, and room for dozens of fresh attempts on the hardest
    // lists that fit.
    static constexpr std::int64_t kDefaultWorkBudget = 50'000'000;

    Placement(modVars& vars, modAPI::RandomSource& random);

    // kPlacementUndecided until the search ends; then kPlacementDone when every word is placed,
    // kPlacementFailed when they could not all be.
    std::int16_t placementState = kPlacementUndecided;

    // Empties the whole grid and the candidate table, and makes the state undecided.
    void ClearPuzzle();

    // Places words n to wordCount on the grid as it stands. From n = 1 the state ends up done or
    // failed; a search that runs out of work budget is given up as failed, with its words taken off again.
    void PlaceFrom(std::int32_t n);

    // Appends the position to word n's candidates when a word of length len fits there on empty cells.
    void AddCandidate(int row, int col, std::int32_t n, int len, Direction direction);

    // Writes the text's characters into the cells from (row, col) along direction, or empties them.
    void WriteWord(const QString& text, int row, int col, Direction direction, bool erase);

    // Lists word n's candidates on the grid as it stands in placementCandidates, in the order
    // AddCandidate finds them. The search itself counts and picks them straight from its lines of free cells.
    void CollectCandidates(std::int32_t n);

    // How much searching one PlaceFrom may do before it gives up. Counted in steps of work
    // (cells looked at, draws, letters written), so the same search stops at the same point anywhere.
    void setWorkBudget(std::int64_t units) { m_budget = units; }
    std::int64_t workDone() const { return m_work; }
    // Whether the last PlaceFrom gave up because its budget ran out, rather than by proof.
    bool budgetExhausted() const { return m_budgetSpent; }

    // Where word n lies once all words are placed (written in its own order or reversed).
    PlacementCandidate placedAt(std::int32_t n) const { return m_placed[n]; }
    // How many times the last PlaceFrom started its search from the first word.
    int attempts() const { return m_attempts; }

private:
    // Rows padded to 64 cells, all zero outside the puzzle.
    static constexpr int kRowWidth = 64;
    using Table = std::array<std::array<std::uint8_t, kRowWidth>, kMaxGridSize + 2>;
    // One bit per free cell, a 64-bit word per line of one direction: rows by row number with bit c
    // for column c, columns by column number with bit r for row r, the diagonals down to the right
    // by column - row + kMaxGridSize and those down to the left by row + column, both with bit r.
    // Every bit and line outside the puzzle stays 0, so the border reads as taken cells. Room for
    // the rows below the puzzle that a long word's count looks at.
    static constexpr int kLineCount = 2 * kMaxGridSize + 4;
    using Lines = std::array<std::uint64_t, kLineCount>;

    // Rows 1 to kMaxGridSize, and three spare for counting four rows at a time.
    using RowCounts = std::array<int, kMaxGridSize + 4>;

    void placeFrom(std::int32_t n);
    void loadOccupied();
    void setOccupied(int row, int col, bool occupied);
    std::array<bool, 4> triedDirections() const;
    void collectFromLines(std::int32_t n);
    // Counts word n's candidates, for a word of len letters, and keeps the level's start cells.
    int countCandidates(std::int32_t n, int len, RowCounts& rowCounts) const;
    // The start cells of one row, a bit per column, from which len cells are free in each tried direction.
    std::array<std::uint64_t, 4> startsInRow(int row, int len) const;
    PlacementCandidate candidateAt(std::int32_t n, int len, const RowCounts& rowCounts, int index) const;
    bool remainingCanFit(std::int32_t n, bool thorough);
    // Whether the grid is empty and the words fit on it laid end to end along rows or columns.
    bool sideBySideOnEmptyGrid(std::span<const int> lengths) const;
    bool binsCanHold(std::span<const int> lengths, const std::array<int, kMaxGridSize + 1>& runsOfLength,
                     const std::array<int, kMaxGridSize>& present, int kinds) const;
    // Which of a level's candidates were tried: a short list while few are, as the first pick
    // nearly always leads on, so a level need not clear a flag for each of thousands; the flags
    // once more are.
    class TriedCandidates {
    public:
        void reset(int count);
        // Marks candidate i tried; false when it was already.
        bool mark(int i);

    private:
        int m_count = 0;
        int m_listed = 0;
        std::array<int, 16> m_list{};
        std::vector<std::uint8_t> m_flags;
    };
    int drawCandidate(int count, TriedCandidates& tried);
    bool allowed(Direction direction) const;
    void charge(std::int64_t units);
    std::int64_t countedCells() const;
    void useAttemptDirections();
    // 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ... for i = 1, 2, ...
    static std::int64_t luby(int i);
    const QString& cellText(QChar letter);
    void writeLetters(const QString& text, int row, int col, GridStep step);
    // Marks a word's cells taken or free again, keeping the lines of free cells up to date.
    void occupyWord(const PlacementCandidate& at, int len, bool occupied);
    void writePlacedWords(std::int32_t n);

    modVars& m_vars;
    modAPI::RandomSource& m_random;

    // A copy of which cells hold a letter (filled in by loadOccupied before any use), and the free
    // cells as lines of bits for each direction, in the order of kDirections.
    Table m_occupied;
    std::array<Lines, 4> m_free{};
    // Room for narrowing a word's start cells, two tables of lines for each direction (one set, on
    // the heap: the search runs on the interface's thread), and the rows it was made for.
    mutable std::vector<std::array<std::array<Lines, 2>, 4>> m_startTables;
    mutable int m_startTablesRows = 0;
    // Each level's start cells, from its count: the candidates its passes pick from.
    mutable std::unique_ptr<std::array<Lines, 4>[]> m_levelStarts;
    std::array<bool, 4> m_tryDirection{};

    // Word lengths of words n to wordCount, longest first, for each n.
    std::array<std::array<int, kMaxWords>, kMaxWords + 2> m_remainingLengths;
    std::array<int, kMaxWords + 2> m_remainingCount{};
    // Per level: how many of its word's candidates each row holds, and which were tried.
    std::array<RowCounts, kMaxWords + 2> m_rowCounts;
    std::array<TriedCandidates, kMaxWords + 2> m_tried;
    std::array<PlacementCandidate, kMaxWords + 2> m_placed{};
    std::array<bool, kMaxWords + 2> m_reversed{};
    // Each word's length in whole characters.
    std::array<int, kMaxWords + 2> m_lengths{};
    QString m_otherCellText;

    std::int64_t m_budget = kDefaultWorkBudget;
    std::int64_t m_work = 0;
    // What one descent through every level costs, per word to place and cell counted (the rows
    // times their padded width): the attempts are sized in descents.
    static constexpr std::int64_t kDescentCostPerCell = 14;
    // The unit of the restarts, in quarters of a descent (found by trying on the hardest lists:
    // shorter ones less often reach the bottom, longer ones spend the budget in fewer attempts).
    static constexpr std::int64_t kRestartQuarterDescents = 3;
    static constexpr int kOneDirectionEvery = 4;
    // The directions the current attempt may use, of those allowed.
    std::array<bool, 4> m_attemptDirections{true, true, true, true};
    std::int64_t m_attemptEnd = 0;
    // The current attempt ran out of its work allowance.
    bool m_aborted = false;
    bool m_budgetSpent = false;
    bool m_pruning = false;
    // A later attempt, which cuts at every level.
    bool m_restarted = false;
    std::int32_t m_firstLevel = 1;
    int m_attempts = 0;
};

} // namespace generation
