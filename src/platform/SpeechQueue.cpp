// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpeechQueue.h"

#include <utility>

// Hands out one text at a time: a text returned counts as being said until next() or stop() clears
// the busy flag, so the engine's end of each text has to reach next(), or texts given to
// sayAfter() keep waiting.
std::optional<SpokenText> SpeechQueue::say(SpokenText text, bool engineReady) {
    m_waiting.clear();
    if (!engineReady) {
        m_waiting.push_back(std::move(text));
        return std::nullopt;
    }
    m_busy = true;
    return text;
}

std::optional<SpokenText> SpeechQueue::sayAfter(SpokenText text, bool engineReady) {
    if (!engineReady || m_busy) {
        m_waiting.push_back(std::move(text));
        return std::nullopt;
    }
    m_busy = true;
    return text;
}

std::optional<SpokenText> SpeechQueue::next() {
    m_busy = false;
    if (m_waiting.empty())
        return std::nullopt;
    SpokenText text = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_busy = true;
    return text;
}

bool SpeechQueue::stop() {
    m_waiting.clear();
    // Hands back the old flag while clearing it, so a second stop() in a row returns false.
    return std::exchange(m_busy, false);
}
