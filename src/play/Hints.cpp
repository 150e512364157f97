// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Hints.h"

#include "output/Solution.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace play {

// Gathers the numbers of the words not yet found, draws one and looks up where it starts in the
// grid. HintText then words that cell, or its absence, for the player.
std::optional<GridCell> GiveHint(BoardState& state, const modVars& vars, modAPI::RandomSource& random) {
    std::vector<int> remaining;
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (!state.foundFlags[i])
            remaining.push_back(i);
    }
    // Leaving here spends no draw and counts no hint, and keeps size() - 1 below from wrapping
    // round.
    if (remaining.empty())
        return std::nullopt;
    // With 4 words left a draw of 0.5 gives index 2; the upper limit holds a draw of 1.0 to index
    // 3.
    const auto pick = std::min(static_cast<std::size_t>(random.Rnd() * static_cast<double>(remaining.size())),
                               remaining.size() - 1);
    const output::FoundCell start = output::LocateWord(vars, vars.words[remaining[pick]]);
    ++state.hintsGiven;
    return GridCell{start.foundRow, start.foundCol};
}

QString HintText(std::optional<GridCell> start) {
    if (!start)
        return QCoreApplication::translate("Board", "You've found all the words!");
    return QCoreApplication::translate("Board", "A word starts at row %1, column %2")
        .arg(start->row)
        .arg(start->col);
}

} // namespace play
