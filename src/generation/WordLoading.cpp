#include "generation/WordLoading.h"

#include "text/WordCharacters.h"
#include "wordlists/WordListFiles.h"

#include <algorithm>

namespace generation {

WordListLoad LoadWordList(modVars& vars, bool* shortWordsLeftOut) {
    vars.wordCount = 0;
    vars.totalLetters = 0;
    if (shortWordsLeftOut)
        *shortWordsLeftOut = false;
    wordlists::ReadProblem problem = wordlists::ReadProblem::None;
    const auto lines = wordlists::ReadWordLines(vars.wordListName, &problem);
    if (!lines)
        return problem == wordlists::ReadProblem::TooLarge ? WordListLoad::TooLarge
                                                           : WordListLoad::Unreadable;

    bool cut = false;
    for (const QString& line : *lines) {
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
        vars.totalLetters += length;
    }
    if (vars.wordCount == 0)
        return WordListLoad::NoWords;
    std::stable_sort(
        vars.words.begin() + 1, vars.words.begin() + 1 + vars.wordCount,
        [](const QString& a, const QString& b) { return CharacterCount(a) > CharacterCount(b); });
    return cut ? WordListLoad::Cut : WordListLoad::Loaded;
}

} // namespace generation
