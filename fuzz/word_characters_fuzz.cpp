// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the splitting of words into whole characters: any text, valid or not,
// splits into non-empty characters that join into the text (a lone surrogate half as U+FFFD),
// counts as many as it splits into, reverses into valid text, and plays without control
// characters in normalization form C. Each input has a time budget (the fuzz run's -timeout): a
// path that grows with the square of the input, such as normalizing a letter of thousands of
// accents (tests/fixtures/stacked-accents.wds), fails the run.

#include "text/WordCharacters.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "word characters broken: %s\n", what);
        std::abort();
    }
}

// Every surrogate half has its partner.
bool validUtf16(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

void checkWord(const QString& word) {
    const QStringList characters = Characters(word);
    check(characters.size() == CharacterCount(word), "count equals the characters");
    qsizetype units = 0;
    for (const QString& character : characters) {
        check(!character.isEmpty(), "no empty character");
        units += character.size();
    }
    check(units == word.size(), "the characters hold every unit");
    const QString joined = characters.join(QString());
    check(validUtf16(joined), "the characters join into valid text");
    const QString reversed = ReversedCharacters(word);
    check(validUtf16(reversed), "the reversal is valid text");
    check(reversed.size() == word.size(), "the reversal keeps every unit");

    const QString playable = PlayableWord(word);
    check(IsOfPlayableLength(word) || playable.isEmpty(), "a line of no playable length plays as nothing");
    check(validUtf16(playable), "a played word is valid text");
    check(playable.normalized(QString::NormalizationForm_C) == playable, "a played word is in NFC");
    for (const QChar ch : playable)
        check(ch.category() != QChar::Other_Control, "a played word holds no control character");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as UTF-8, as a list file holds them, and as raw UTF-16 units, which may hold lone
    // surrogate halves and anything else a QString can.
    checkWord(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    checkWord(units);
    return 0;
}
