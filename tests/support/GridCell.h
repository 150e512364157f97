#pragma once

// A cell of the puzzle grid as the tests name it: row and column counted from 1.
struct GridCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
