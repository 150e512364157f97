#pragma once

#include <cmath>

// A choice among n things from a draw x with 0 <= x < 1: floor(n * x) + 1, so 1 to n.
// A draw outside that range (which the program's generator never gives) still picks one of them.
inline int Choice(double x, int n) {
    const double pick = std::floor(x * n);
    if (!(pick >= 0))
        return 1;
    if (pick >= n)
        return n;
    return static_cast<int>(pick) + 1;
}
