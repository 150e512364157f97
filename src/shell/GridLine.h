// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lines of cells on the grid: the step of each direction a word may lie in, the cells along a line,
// and the cells a word covers.

#include "shell/modVars.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

// A cell of the grid: row and column counted from 1.
struct GridCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The move from one cell of a line to the next: rows down and columns right, each -1, 0 or 1.
struct GridStep {
    int dr = 0;
    int dc = 0;
    // The same line read the other way.
    constexpr GridStep reversed() const { return {-dr, -dc}; }
    friend bool operator==(const GridStep&, const GridStep&) = default;
};

// Every direction, in the order of their values.
inline constexpr std::array<Direction, 4> kDirections = {Direction::Right, Direction::Down,
                                                         Direction::DownRight, Direction::DownLeft};

// The step of a direction read forwards: each one goes down or right, so its first cell comes first
// in reading order.
constexpr GridStep StepOf(Direction direction) {
    switch (direction) {
    case Direction::Right:
        return {0, 1};
    case Direction::Down:
        return {1, 0};
    case Direction::DownRight:
        return {1, 1};
    case Direction::DownLeft:
        return {1, -1};
    }
    return {0, 1};
}

// Whether the puzzle's options let a word lie along the direction (either way).
constexpr bool DirectionAllowed(const modVars& vars, Direction direction) {
    switch (direction) {
    case Direction::Right:
        return vars.allowHorizontal;
    case Direction::Down:
        return vars.allowVertical;
    case Direction::DownRight:
    case Direction::DownLeft:
        return vars.allowDiagonal;
    }
    return false;
}

// The cell k steps on from start.
constexpr GridCell CellAlong(GridCell start, GridStep step, int k) {
    return {start.row + k * step.dr, start.col + k * step.dc};
}

// The length cells from start along step, as a range: for (GridCell cell : LineOfCells(start, step, n)).
// It holds no cells of its own, so walking a line costs nothing beyond the arithmetic.
class LineOfCells {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = GridCell;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = GridCell;

        constexpr iterator() = default;
        constexpr iterator(GridCell start, GridStep step, int k)
            : m_start(start)
            , m_step(step)
            , m_k(k) {}
        constexpr GridCell operator*() const { return CellAlong(m_start, m_step, m_k); }
        constexpr iterator& operator++() {
            ++m_k;
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator before = *this;
            ++m_k;
            return before;
        }
        friend constexpr bool operator==(const iterator& a, const iterator& b) { return a.m_k == b.m_k; }

    private:
        GridCell m_start;
        GridStep m_step;
        int m_k = 0;
    };

    constexpr LineOfCells(GridCell start, GridStep step, int length)
        : m_start(start)
        , m_step(step)
        , m_length(length < 0 ? 0 : length) {}

    constexpr int size() const { return m_length; }
    constexpr GridCell operator[](int k) const { return CellAlong(m_start, m_step, k); }
    constexpr GridCell first() const { return m_start; }
    constexpr GridCell last() const { return CellAlong(m_start, m_step, m_length - 1); }
    constexpr iterator begin() const { return {m_start, m_step, 0}; }
    constexpr iterator end() const { return {m_start, m_step, m_length}; }

private:
    GridCell m_start;
    GridStep m_step;
    int m_length;
};

// The cells from first to last, both included, when the two lie on one line with first before last
// in reading order (above it, or left of it on the same row); none when they do not, or are one cell.
std::optional<LineOfCells> LineBetween(GridCell first, GridCell last);

// The cells a word of length characters covers from its first cell along direction.
std::vector<GridCell> WordCells(GridCell start, Direction direction, int length);
