// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/MarkPresenter.h"

#include "play/BoardReports.h"
#include "play/BoardState.h"
#include "play/BriefTexts.h"

#include <QCoreApplication>

namespace play {

namespace {

// Translated where they are shown, once the player's language is loaded.
const char* const kNoLetters = QT_TRANSLATE_NOOP(
    "Board",
    "You didn't select any letters. Move to the first letter in the word you have found, and press "
    "spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified "
    "if you have correctly found a word, at which point it will be removed from the list of words that "
    "you must find. If you did not correctly find a word, a buzzer will notify you and you may continue "
    "searching through the puzzle and marking a new word.");
const char* const kInvalidSelection = QT_TRANSLATE_NOOP(
    "Board",
    "You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.");
const char* const kAllFound = QT_TRANSLATE_NOOP(
    "Board",
    "You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the "
    "options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!");

// The texts above are only tagged for translation; the lookup happens here, in the same "Board"
// context they are tagged with.
QString Tr(const char* text) {
    return QCoreApplication::translate("Board", text);
}

} // namespace

// Platform and view are kept as references and must outlive the presenter.
MarkPresenter::MarkPresenter(Platform& platform, MarkView& view, bool briefFinds)
    : m_platform(platform)
    , m_view(view)
    , m_briefFinds(briefFinds) {}

void MarkPresenter::playCue(Cue cue) {
    m_platform.sound.sndPlaySound(CueSoundPath(m_platform.programFolder, cue));
}

// The view is told only after the dialog call has returned.
void MarkPresenter::message(const QString& text) {
    m_platform.dialogs.Message(text);
    m_view.messageShown(text);
}

// Works in three stages: sounds and dialogs, then the board's look, then a line of news. The
// stages after the switch run for each outcome, so a case that does nothing there can still change
// the board.
void MarkPresenter::present(const MarkResult& result) {
    switch (result.outcome) {
    case MarkOutcome::FirstMark:
        playCue(Cue::Mark);
        break;
    case MarkOutcome::NoLetters:
        message(Tr(kNoLetters));
        break;
    case MarkOutcome::NotInLine:
        message(Tr(kInvalidSelection));
        break;
    case MarkOutcome::Found:
        // One dialog for each word, since a single selection can find several. With brief finds
        // there is none; the words go into the news at the end instead.
        for (const QString& word : result.wordsFound) {
            if (!m_briefFinds)
                message(QCoreApplication::translate("Board", "Correct! You found the word %1!").arg(word));
        }
        // Comes after the dialogs for the words themselves, and the cheer is started before the
        // closing message. Brief finds replace the long text with the word count and the time.
        if (result.lastWord) {
            playCue(result.inTime ? Cue::Cheer : Cue::LateCheer);
            message(m_briefFinds ? BriefAllFoundText(result.wordCount, result.elapsed) : Tr(kAllFound));
        }
        break;
    case MarkOutcome::Miss:
        playCue(Cue::Wrong);
        break;
    // No sound or message, but the pending mark is still cleared below.
    case MarkOutcome::Complete:
        break;
    }

    if (!result.foundCells.empty())
        m_view.showFound(result.foundCells);
    // Only a first mark leaves a mark pending; each other outcome takes it away, a miss or an
    // invalid selection included.
    const bool pending = result.outcome == MarkOutcome::FirstMark;
    m_view.showMark(pending ? std::optional<GridCell>(result.cell) : std::nullopt);

    // Follows showMark because LetterGrid builds a cell's name from its current mark: asked
    // earlier, it would lack ", marked". The last word gets no news, as its message has already
    // told it. Two words found at once read "elephant, ant found, 12 left" in brief.
    if (pending)
        m_view.tellNews(m_view.cellName(result.cell));
    else if (result.outcome == MarkOutcome::Miss)
        m_view.tellNews(QCoreApplication::translate("Board", "No word found there."));
    else if (result.outcome == MarkOutcome::Found && !result.lastWord)
        m_view.tellNews(
            m_briefFinds ? BriefFoundText(result.wordsFound.join(QStringLiteral(", ")), result.wordsRemaining)
                         : WordsLeftText(result.wordsRemaining));
}

} // namespace play
