// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game's own speech engine says next. A text said replaces everything that waits; a text
// said after waits for the one being said. Nothing here speaks: the engine hands over what to say.

#include <QString>

#include <deque>
#include <optional>

struct SpokenText {
    QString text;
    QString language; // empty for the interface's
    bool operator==(const SpokenText&) const = default;
};

class SpeechQueue {
public:
    // The text to hand to the engine now: the one said, when the engine is ready; while it is not,
    // the text waits alone, whatever waited before is dropped.
    std::optional<SpokenText> say(SpokenText text, bool engineReady);
    // The text to hand to the engine now: this one when the engine is ready and says nothing;
    // otherwise it waits behind the others.
    std::optional<SpokenText> sayAfter(SpokenText text, bool engineReady);
    // The engine is done with its text, or has just become ready: the next to hand it, if any.
    std::optional<SpokenText> next();
    // Drops every waiting text; true when the engine was saying one, which it is to stop.
    bool stop();

private:
    std::deque<SpokenText> m_waiting;
    bool m_busy = false; // a text was handed to the engine and is not done yet
};
