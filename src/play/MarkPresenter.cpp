// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/MarkPresenter.h"

#include "play/BoardReports.h"
#include "play/BoardState.h"
#include "play/BriefTexts.h"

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

} // namespace

MarkPresenter::MarkPresenter(Platform& platform, MarkView& view, bool briefFinds)
    : m_platform(platform)
    , m_view(view)
    , m_briefFinds(briefFinds) {}

void MarkPresenter::playCue(Cue cue) {
    m_platform.sound.sndPlaySound(CueSoundPath(m_platform.programFolder, cue));
}

void MarkPresenter::message(const QString& text) {
    m_platform.dialogs.Message(text);
    m_view.messageShown(text);
}

void MarkPresenter::present(const MarkResult& result) {
    switch (result.outcome) {
    case MarkOutcome::FirstMark:
        playCue(Cue::Mark);
        break;
    case MarkOutcome::NoLetters:
        message(kNoLetters);
        break;
    case MarkOutcome::NotInLine:
        message(kInvalidSelection);
        break;
    case MarkOutcome::Found:
        for (const QString& word : result.wordsFound) {
            if (!m_briefFinds)
                message(QStringLiteral("Correct! You found the word ") + word + QStringLiteral("!"));
        }
        if (result.lastWord) {
            playCue(result.inTime ? Cue::Cheer : Cue::LateCheer);
            message(m_briefFinds ? BriefAllFoundText(result.wordCount, result.elapsed) : kAllFound);
        }
        break;
    case MarkOutcome::Miss:
        playCue(Cue::Wrong);
        break;
    case MarkOutcome::Complete:
        break;
    }

    if (!result.foundCells.empty())
        m_view.showFound(result.foundCells);
    const bool pending = result.outcome == MarkOutcome::FirstMark;
    m_view.showMark(pending ? std::optional<GridCell>(result.cell) : std::nullopt);

    if (pending)
        m_view.tellNews(m_view.cellName(result.cell));
    else if (result.outcome == MarkOutcome::Miss)
        m_view.tellNews(QStringLiteral("No word found there."));
    else if (result.outcome == MarkOutcome::Found && !result.lastWord)
        m_view.tellNews(
            m_briefFinds ? BriefFoundText(result.wordsFound.join(QStringLiteral(", ")), result.wordsRemaining)
                         : WordsLeftText(result.wordsRemaining));
}

} // namespace play
