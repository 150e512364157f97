#include "generation/GridFill.h"

#include "generation/Draws.h"

#include <array>

namespace {

bool isVowel(char16_t letter) {
    return letter == u'a' || letter == u'e' || letter == u'i' || letter == u'o' || letter == u'u';
}

} // namespace

void FillGrid(modVars& vars, modAPI::RandomSource& random) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;

    // The distinct characters of the placed words, capitals and all; fill letters are a to z only,
    // so for them a table of 26 answers "is it used" at once.
    QString usedLetters;
    std::array<bool, 26> used{};
    // Which cells hold a character, kept apart from the grid's texts so probing stays cheap.
    std::array<std::array<bool, kMaxGridSize + 1>, kMaxGridSize + 1> taken{};
    int free = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString& cell = vars.grid[r][c];
            if (cell.isEmpty()) {
                ++free;
                continue;
            }
            taken[r][c] = true;
            const QChar ch = cell[0];
            if (!usedLetters.contains(ch)) {
                usedLetters += ch;
                if (ch >= u'a' && ch <= u'z')
                    used[ch.unicode() - u'a'] = true;
            }
        }
    }
    // free counts the empty cells themselves: with the words on cells of their own that is
    // rows x cols - totalLetters, and counting them means the probing below always ends.

    int foreignCount = 0;
    if (usedLetters.size() <= 21) {
        const int percent = Choice(random.Rnd(), 6) + 2;
        foreignCount = percent * free / 100;
    }

    auto pickEmptyCell = [&](int& row, int& col) {
        do {
            row = Choice(random.Rnd(), rows);
            col = Choice(random.Rnd(), cols);
        } while (taken[row][col]);
        taken[row][col] = true;
    };
    auto drawLetter = [&] { return static_cast<char16_t>(u'a' + Choice(random.Rnd(), 26) - 1); };

    for (int i = 0; i < foreignCount; ++i) {
        int row = 0;
        int col = 0;
        pickEmptyCell(row, col);
        char16_t letter = drawLetter();
        while (used[letter - u'a'])
            letter = drawLetter();
        vars.grid[row][col] = QString(QChar(letter));
    }
    for (int i = foreignCount; i < free; ++i) {
        int row = 0;
        int col = 0;
        pickEmptyCell(row, col);
        char16_t letter = 0;
        for (;;) {
            letter = drawLetter();
            const bool lucky = Choice(random.Rnd(), 20) == 1;
            if (used[letter - u'a'] || (isVowel(letter) && lucky))
                break;
        }
        vars.grid[row][col] = QString(QChar(letter));
    }
}
