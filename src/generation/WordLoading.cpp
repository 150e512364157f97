// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/WordLoading.h"

#include "text/WordCharacters.h"
#include "wordlists/WordListFiles.h"

#include <algorithm>
#include <array>

namespace generation {

WordListLoad LoadWordList(modVars& vars, bool* shortWordsLeftOut, bool* longLinesLeftOut) {
    vars.wordCount = 0;
    vars.totalLetters = 0;
    if (shortWordsLeftOut)
        *shortWordsLeftOut = false;
    if (longLinesLeftOut)
        *longLinesLeftOut = false;
    wordlists::ReadProblem problem = wordlists::ReadProblem::None;
    const auto lines = wordlists::ReadWordLines(vars.wordListName, &problem);
    if (!lines)
        return problem == wordlists::ReadProblem::TooLarge ? WordListLoad::TooLarge
                                                           : WordListLoad::Unreadable;

    bool cut = false;
    std::array<int, kMaxWords + 1> lengths{};
    for (const QString& line : *lines) {
        // No puzzle has room for it, and normalizing it could take minutes.
        if (!IsOfPlayableLength(line)) {
            if (longLinesLeftOut)
                *longLinesLeftOut = true;
            continue;
        }
        // A letter typed as a base and an accent is the one letter; a control character has no
        // cell or sound a player could find.
        const QString word = PlayableWord(line);
        if (word.isEmpty())
            continue;
        const int length = CharacterCount(word);
        if (length < 2) {
            if (shortWordsLeftOut)
                *shortWordsLeftOut = true;
            continue;
        }
        if (vars.wordCount == kMaxWords) {
            cut = true;
            break;
        }
        vars.words[++vars.wordCount] = word;
        lengths[vars.wordCount] = length;
        vars.totalLetters += length;
    }
    if (vars.wordCount == 0)
        return WordListLoad::NoWords;
    // Each word is counted once, not at every comparison.
    std::array<int, kMaxWords> order{};
    for (int i = 0; i < vars.wordCount; ++i)
        order[i] = i + 1;
    std::stable_sort(order.begin(), order.begin() + vars.wordCount,
                     [&](int a, int b) { return lengths[a] > lengths[b]; });
    std::array<QString, kMaxWords> sorted;
    for (int i = 0; i < vars.wordCount; ++i)
        sorted[i] = std::move(vars.words[order[i]]);
    std::move(sorted.begin(), sorted.begin() + vars.wordCount, vars.words.begin() + 1);
    return cut ? WordListLoad::Cut : WordListLoad::Loaded;
}

} // namespace generation
