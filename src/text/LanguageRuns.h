// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QString>

#include <vector>

// A text cut into runs by the language of its words: a Greek word in Greek, the words round it in
// the player's own voice. Spaces and marks stay with the run before them.
std::vector<modAPI::SpokenRun> LanguageRuns(const QString& text);
