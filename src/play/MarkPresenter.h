// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Telling the player what a mark came to: the one place that turns a mark's result into the cue,
// the messages, the board's news line and its found cells.

#include "play/BoardState.h"
#include "play/Selection.h"
#include "shell/GridLine.h"
#include "shell/modAPI.h"

#include <QString>

#include <optional>
#include <vector>

namespace play {

// What the board shows of a mark beside its cues and messages.
class MarkView {
public:
    virtual ~MarkView() = default;
    // These cells belong to a word found from now on.
    virtual void showFound(const std::vector<GridCell>& cells) = 0;
    // The pending first mark, or none.
    virtual void showMark(std::optional<GridCell> mark) = 0;
    // Shows (and so tells the screen reader) a line of news about the cursor's cell.
    virtual void tellNews(const QString& news) = 0;
    // What the screen reader calls the cell, its marks included.
    virtual QString cellName(GridCell cell) const = 0;
    // A message box told the player this, for the board's repeat key.
    virtual void messageShown(const QString& text) { (void)text; }
};

class MarkPresenter {
public:
    // With briefFinds a find is told on the news line, the last one in a short message.
    MarkPresenter(Platform& platform, MarkView& view, bool briefFinds = false);

    // The sounds and messages first, then the board's look, then its news: a first mark and a miss
    // are told on the news line, as otherwise only their sound tells them; a find that leaves words to
    // find tells how many, once its message is closed.
    void present(const MarkResult& result);

private:
    void playCue(Cue cue);
    void message(const QString& text);

    Platform& m_platform;
    MarkView& m_view;
    bool m_briefFinds;
};

} // namespace play
