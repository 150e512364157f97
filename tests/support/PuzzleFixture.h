// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small puzzles for the output tests: words and grid rows given as text.

#include "shell/GridLine.h"
#include "shell/modVars.h"
#include "support/PrintTo.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Sets words 1..n; the grid from its rows (one character per cell).
inline void SetWords(modVars& vars, const QStringList& words) {
    vars.wordCount = static_cast<std::int32_t>(words.size());
    for (int i = 0; i < words.size(); ++i)
        vars.words[i + 1] = words[i];
}

inline void SetGrid(modVars& vars, const QStringList& rows) {
    vars.puzzleRows = static_cast<std::int16_t>(rows.size());
    vars.puzzleCols = static_cast<std::int16_t>(rows.isEmpty() ? 0 : rows[0].size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            vars.grid[r + 1][c + 1] = rows[r].mid(c, 1);
}

// A grid of rows x cols cells all holding the filler.
inline void SetFilledGrid(modVars& vars, int rows, int cols, QChar filler = QLatin1Char('.')) {
    QStringList lines;
    for (int r = 0; r < rows; ++r)
        lines << QString(cols, filler);
    SetGrid(vars, lines);
}

// Lays a word into the grid, a character a cell, from start along step.
inline void Lay(modVars& vars, const QString& word, GridCell start, GridStep step) {
    const LineOfCells line(start, step, static_cast<int>(word.size()));
    for (int k = 0; k < line.size(); ++k)
        vars.grid[line[k].row][line[k].col] = word.mid(k, 1);
}

inline void AllowAll(modVars& vars) {
    vars.allowHorizontal = vars.allowVertical = vars.allowDiagonal = true;
}
