// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QString>

#include <vector>

// A text of the interface's language cut into runs by the language of its words: in an English or
// German text a Greek word in Greek, the words round it in the interface's own voice (a run of no
// language); in a Greek or Russian text the words of its own script in its voice, and a word in
// Latin letters in English. Spaces and marks stay with the run before them.
std::vector<modAPI::SpokenRun> LanguageRuns(const QString& text,
                                            const QString& interfaceLanguage = QStringLiteral("en"));
