// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language a Cyrillic word list is written in, told by the letters only one language has: the
// fill draws that language's alphabet and the speech engine speaks in it.

#include <QString>

#include <vector>

// "mk", "sr", "be" or "uk" when the letters hold one that only that language writes (і alone
// says Ukrainian unless ё, ы or э say Belarusian); "ru" otherwise. Capitals count as small letters.
QString CyrillicLanguageOf(const std::vector<char32_t>& letters);
