// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language a word list's letters are spoken in when the speech engine says them: the one of
// the script most of its letters are written in.

#include <QString>
#include <QStringList>

// The language of that script in the script table: "el" for Greek, "ru" for Cyrillic ("uk", "be",
// "sr" or "mk" when letters of only that language are there), "he", "ar", "hy", "ka", "hi", "zh",
// "ko", "th" for Hebrew, Arabic, Armenian, Georgian, Devanagari, Han, Hangul and Thai, "ja" for kana
// (and for kanji among kana); empty for Latin letters and whatever else.
QString SpokenLanguageOf(const QStringList& words);

// The language words are said in among the texts of the interface's language ("de", "el", ...):
// empty for the interface's own voice, which says the words of its own script and language (and
// digits); for Latin letters among Greek or Cyrillic texts English, the game's own language, as
// Latin letters have no language of their own; otherwise their script's language, as above.
QString SpokenLanguageIn(const QStringList& words, const QString& interfaceLanguage);
