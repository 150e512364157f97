#include "play/Selection.h"

#include "play/TimeRules.h"
#include "shell/GridLine.h"
#include "text/WordCharacters.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace play {

namespace {

const QString kNoLetters = QStringLiteral(
    "You didn't select any letters. Move to the first letter in the word you have found, and press "
    "spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified "
    "if you have correctly found a word, at which point it will be removed from the list of words that "
    "you must find. If you did not correctly find a word, a buzzer will notify you and you may continue "
    "searching through the puzzle and marking a new word.");
const QString kInvalidSelection = QStringLiteral(
    "You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.");
const QString kAllFound = QStringLiteral(
    "You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the "
    "options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!");

void PlayCue(Platform& platform, const char* fileName) {
    platform.sound.sndPlaySound(CueSoundPath(platform.programFolder, QString::fromLatin1(fileName)));
}

} // namespace

void SwapValues(std::int16_t& a, std::int16_t& b) {
    const std::int16_t kept = a;
    a = b;
    b = kept;
}

MarkOutcome MarkCell(BoardState& state, const modVars& vars, Platform& platform, std::int16_t row,
                     std::int16_t col) {
    if (!state.firstMarkSet) {
        PlayCue(platform, "mark.wav");
        state.firstRow = row;
        state.firstCol = col;
        state.firstMarkSet = true;
        return MarkOutcome::FirstMark;
    }

    state.secondRow = row;
    state.secondCol = col;
    if (state.secondRow == state.firstRow && state.secondCol == state.firstCol) {
        platform.dialogs.Message(kNoLetters);
        state.firstMarkSet = false;
        return MarkOutcome::NoLetters;
    }

    // Reading order: the upper mark first, or the left one of a horizontal pair.
    if (state.firstRow > state.secondRow ||
        (state.firstRow == state.secondRow && state.firstCol > state.secondCol)) {
        SwapValues(state.firstRow, state.secondRow);
        SwapValues(state.firstCol, state.secondCol);
    }

    const GridCell first{state.firstRow, state.firstCol};
    const GridCell last{state.secondRow, state.secondCol};
    const std::optional<LineOfCells> line = LineBetween(first, last);
    if (!line) {
        platform.dialogs.Message(kInvalidSelection);
        state.firstMarkSet = false;
        return MarkOutcome::NotInLine;
    }
    QString letters;
    for (const GridCell cell : *line)
        letters += vars.grid[cell.row][cell.col];

    const MarkOutcome outcome = CheckSelection(state, vars, platform, letters);
    state.firstMarkSet = false;
    return outcome;
}

MarkOutcome CheckSelection(BoardState& state, const modVars& vars, Platform& platform,
                           const QString& letters) {
    if (state.wordsRemaining == 0)
        return MarkOutcome::Complete;

    const QString reversed = ReversedCharacters(letters);
    bool matched = false;
    // One selection may find several words: a list can hold the same word twice.
    for (int i = 1; i <= vars.wordCount; ++i) {
        if (state.foundFlags[i])
            continue;
        if (vars.words[i] == reversed || vars.words[i] == letters) {
            state.foundFlags[i] = true;
            --state.wordsRemaining;
            matched = true;
            platform.dialogs.Message(QStringLiteral("Correct! You found the word ") + vars.words[i] +
                                     QStringLiteral("!"));
        }
    }
    if (!matched) {
        PlayCue(platform, "wrong.wav");
        return MarkOutcome::Miss;
    }
    if (state.wordsRemaining != 0)
        return MarkOutcome::Found;

    const std::uint32_t elapsed = ElapsedMilliseconds(state.startTicks, platform.clock.GetTickCount());
    PlayCue(platform, IsOverTime(vars.timeLimitMinutes, elapsed) ? "cheer2.wav" : "cheer1.wav");
    platform.dialogs.Message(kAllFound);
    return MarkOutcome::Found;
}

} // namespace play
