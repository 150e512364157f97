#include "generation/WordLoading.h"

#include "wordlists/WordListFiles.h"

#include <algorithm>

WordListLoad LoadWordList(modVars& vars) {
    vars.wordCount = 0;
    vars.totalLetters = 0;
    const auto lines = wordlists::ReadWordLines(vars.wordListName);
    if (!lines)
        return WordListLoad::Unreadable;

    bool cut = false;
    for (const QString& line : *lines) {
        if (line.isEmpty())
            continue;
        if (vars.wordCount == kMaxWords) {
            cut = true;
            break;
        }
        vars.words[++vars.wordCount] = line;
        vars.totalLetters += static_cast<std::int32_t>(line.size());
    }
    std::stable_sort(vars.words.begin() + 1, vars.words.begin() + 1 + vars.wordCount,
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return cut ? WordListLoad::Cut : WordListLoad::Loaded;
}
