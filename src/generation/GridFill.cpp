#include "generation/GridFill.h"

#include "generation/Draws.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace generation {

namespace {

bool isVowel(char16_t letter) {
    return letter == u'a' || letter == u'e' || letter == u'i' || letter == u'o' || letter == u'u';
}

// How much more often a letter the words use is taken than a vowel they do not use.
constexpr int kUsedWeight = 20;

} // namespace

// Every empty cell is equally likely to be among the foreign ones, and every other empty cell gets
// a used letter, all equally likely, or now and then (a twentieth of that weight) an unused vowel.
// Probing the whole grid for empty cells and drawing letters until one is accepted gives exactly
// that, but a nearly full grid costs thousands of draws; here each cell and each letter is one draw.
void FillGrid(modVars& vars, modAPI::RandomSource& random) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;

    // The distinct characters of the placed words, capitals and all; fill letters are a to z only,
    // so for them a table of 26 answers "is it used" at once. A cell holds one whole character (two
    // units for one outside the basic plane), so characters from 128 up are compared as whole texts.
    int usedCount = 0;
    std::array<bool, 26> used{};
    std::array<bool, 128> seen{};
    QStringList otherUsed;
    std::vector<std::pair<int, int>> emptyCells;
    emptyCells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString& cell = vars.grid[r][c];
            if (cell.isEmpty()) {
                emptyCells.emplace_back(r, c);
                continue;
            }
            const char16_t code = cell[0].unicode();
            if (code < seen.size()) {
                if (seen[code])
                    continue;
                seen[code] = true;
            } else {
                if (otherUsed.contains(cell))
                    continue;
                otherUsed << cell;
            }
            ++usedCount;
            if (code >= u'a' && code <= u'z')
                used[code - u'a'] = true;
        }
    }
    // free counts the empty cells themselves: with the words on cells of their own that is
    // rows x cols - totalLetters.
    const int free = static_cast<int>(emptyCells.size());

    int foreignCount = 0;
    if (usedCount <= 21) {
        const int percent = Choice(random.Rnd(), 6) + 2;
        foreignCount = percent * free / 100;
    }

    // One shared text per letter, so filling a cell allocates nothing.
    std::array<QString, 26> letterText;
    for (int k = 0; k < 26; ++k)
        letterText[k] = QString(QChar(static_cast<char16_t>(u'a' + k)));

    // Letters outside the words, for the foreign cells; at most 21 letters are used, so there are some.
    std::vector<int> unused;
    // The other cells' letters, each letter as many times as its weight.
    std::vector<int> weighted;
    for (int k = 0; k < 26; ++k) {
        if (used[k])
            weighted.insert(weighted.end(), kUsedWeight, k);
        else {
            unused.push_back(k);
            if (isVowel(static_cast<char16_t>(u'a' + k)))
                weighted.push_back(k);
        }
    }

    // The foreign cells: a uniformly random choice of foreignCount empty cells, drawn one by one.
    for (int i = 0; i < foreignCount; ++i) {
        const int j = i + Choice(random.Rnd(), free - i) - 1;
        std::swap(emptyCells[i], emptyCells[j]);
        const auto [row, col] = emptyCells[i];
        vars.grid[row][col] = letterText[unused[Choice(random.Rnd(), static_cast<int>(unused.size())) - 1]];
    }
    const int choices = static_cast<int>(weighted.size());
    for (int i = foreignCount; i < free; ++i) {
        const auto [row, col] = emptyCells[i];
        vars.grid[row][col] = letterText[weighted[Choice(random.Rnd(), choices) - 1]];
    }
}

} // namespace generation
