#pragma once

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

} // namespace generation
