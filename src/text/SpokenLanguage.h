// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language a word list's letters are spoken in when the speech engine says them: the one of
// the script most of its letters are written in.

#include <QString>
#include <QStringList>

// The language of that script in the script table: "el" for Greek, "ru" for Cyrillic ("uk", "be",
// "sr" or "mk" when letters of only that language are there), "he", "ar", "hy", "ka", "hi", "zh",
// "ko", "th" for Hebrew, Arabic, Armenian, Georgian, Devanagari, Han, Hangul and Thai, "ja" for kana
// (and for kanji among kana); empty for Latin letters and whatever else, which the player's own
// voice says.
QString SpokenLanguageOf(const QStringList& words);
