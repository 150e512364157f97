// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

namespace generation {

// A choice among n things from a draw x with 0 <= x < 1: floor(n * x) + 1, so 1 to n.
// A draw outside that range (which the program's generator never gives) still picks one of them.
inline int Choice(double x, int n) {
    const double scaled = x * n;
    if (!(scaled >= 0))
        return 1;
    if (scaled >= n)
        return n;
    // For a number that is not negative, dropping the fraction is the floor.
    return static_cast<int>(scaled) + 1;
}

// Choice(draws[k], n) - 1 into indexes[k] for every draw, n at least 1: the same numbers, in a loop
// the compiler vectorises. Each draw is kept to 0 to n - 1 by selects, which a NaN fails, rather
// than by branches, before the fraction is dropped.
inline void ChoiceIndexes(std::span<const double> draws, int n, std::span<int> indexes) {
    const double count = n;
    const double last = n - 1;
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const double scaled = draws[k] * count;
        const double atLeastZero = scaled > 0 ? scaled : 0.0;
        indexes[k] = static_cast<int>(atLeastZero < last ? atLeastZero : last);
    }
}

} // namespace generation
