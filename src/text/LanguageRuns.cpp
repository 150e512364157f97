// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LanguageRuns.h"

#include "text/SpokenLanguage.h"

std::vector<modAPI::SpokenRun> LanguageRuns(const QString& text, const QString& interfaceLanguage) {
    std::vector<modAPI::SpokenRun> runs;
    const auto add = [&runs](const QString& piece, const QString& language) {
        if (piece.isEmpty())
            return;
        if (!runs.empty() && (runs.back().language == language || piece.trimmed().isEmpty()))
            runs.back().text += piece;
        else
            runs.push_back({piece, language});
    };
    // Words are runs of letters and digits; what lies between them keeps the language before it.
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        const bool word = text.at(i).isLetterOrNumber() || text.at(i).isMark();
        while (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end).isMark() ||
                                     text.at(end).isSurrogate()) == word)
            ++end;
        if (end == i)
            ++end;
        const QString piece = text.mid(i, end - i);
        if (word) {
            add(piece, SpokenLanguageIn({piece}, interfaceLanguage));
        } else if (runs.empty()) {
            runs.push_back({piece, {}});
        } else {
            runs.back().text += piece;
        }
        i = end;
    }
    // A run of nothing but marks says nothing of its own.
    for (modAPI::SpokenRun& run : runs)
        run.text = run.text.trimmed();
    std::erase_if(runs, [](const modAPI::SpokenRun& run) { return run.text.isEmpty(); });
    return runs;
}
