// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Selection.h"

#include "play/TimeRules.h"
#include "text/WordCharacters.h"

#include <optional>
#include <utility>

namespace play {

// Presses alternate: one stores the first mark, the next is checked against it.
MarkResult MarkCell(BoardState& state, const modVars& vars, GridCell cell, std::uint32_t nowTicks) {
    const auto row = static_cast<std::int16_t>(cell.row);
    const auto col = static_cast<std::int16_t>(cell.col);
    MarkResult result;
    result.cell = cell;
    if (!state.firstMarkSet) {
        state.firstRow = row;
        state.firstCol = col;
        state.firstMarkSet = true;
        result.outcome = MarkOutcome::FirstMark;
        return result;
    }

    // Cleared before the checks, so whatever the second mark comes to, the next press starts a new
    // selection.
    state.firstMarkSet = false;
    state.secondRow = row;
    state.secondCol = col;
    if (state.secondRow == state.firstRow && state.secondCol == state.firstCol) {
        result.outcome = MarkOutcome::NoLetters;
        return result;
    }

    // Reading order: the upper mark first, or the left one of a horizontal pair.
    if (state.firstRow > state.secondRow ||
        (state.firstRow == state.secondRow && state.firstCol > state.secondCol)) {
        // Rows and columns are swapped together: marks at (5, 2) and (2, 5) are read from (2, 5)
        // down to (5, 2). Matching does not depend on this, as CheckSelection tries both
        // directions.
        std::swap(state.firstRow, state.secondRow);
        std::swap(state.firstCol, state.secondCol);
    }

    const std::optional<LineOfCells> line =
        LineBetween({state.firstRow, state.firstCol}, {state.secondRow, state.secondCol});
    if (!line) {
        result.outcome = MarkOutcome::NotInLine;
        return result;
    }
    QString letters;
    for (const GridCell lineCell : *line)
        letters += vars.grid[lineCell.row][lineCell.col];

    // CheckSelection returns a fresh result that knows only letters, so the pressed cell and the
    // line's cells are filled in afterwards.
    MarkResult checked = CheckSelection(state, vars, letters, nowTicks);
    checked.cell = cell;
    if (checked.outcome == MarkOutcome::Found)
        checked.foundCells.assign(line->begin(), line->end());
    return checked;
}

bool TakeBackMark(BoardState& state) {
    const bool pending = state.firstMarkSet;
    state.firstMarkSet = false;
    return pending;
}

MarkResult CheckSelection(BoardState& state, const modVars& vars, const QString& letters,
                          std::uint32_t nowTicks) {
    MarkResult result;
    // Returning here also keeps finishTicks at the moment of the last find.
    if (state.wordsRemaining == 0) {
        result.outcome = MarkOutcome::Complete;
        return result;
    }

    const QString reversed = ReversedCharacters(letters);
    // One selection may find several words: a list can hold the same word twice.
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (state.foundFlags[i])
            continue;
        // The comparison is exact, letter case included. A word that reads the same both ways
        // still counts once, as both tests share one condition.
        if (vars.words[i] == reversed || vars.words[i] == letters) {
            state.foundFlags[i] = true;
            --state.wordsRemaining;
            result.wordsFound << vars.words[i];
        }
    }
    if (result.wordsFound.isEmpty()) {
        result.outcome = MarkOutcome::Miss;
        return result;
    }
    result.outcome = MarkOutcome::Found;
    result.wordsRemaining = state.wordsRemaining;
    result.lastWord = state.wordsRemaining == 0;
    // The time is judged only here, with the last word; earlier finds keep the defaults for
    // elapsed, inTime and wordCount.
    if (result.lastWord) {
        result.elapsed = ElapsedMilliseconds(state.startTicks, nowTicks);
        result.inTime = !IsOverTime(vars.timeLimitMinutes, result.elapsed);
        result.wordCount = vars.wordCount;
        state.finishTicks = nowTicks;
    }
    return result;
}

} // namespace play
