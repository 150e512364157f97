// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpeechQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Step {
    enum Kind { Say, SayAfter, Done, Stop } kind;
    const char* text = "";
};

// What the engine is handed, step by step, "" where it is handed nothing; for Stop, "stop" when
// the engine is to stop.
std::vector<std::string> Handed(const std::vector<Step>& steps, bool ready = true) {
    SpeechQueue queue;
    std::vector<std::string> handed;
    for (const Step& step : steps) {
        std::optional<SpokenText> now;
        switch (step.kind) {
        case Step::Say:
            now = queue.say({QString::fromUtf8(step.text), {}}, ready);
            break;
        case Step::SayAfter:
            now = queue.sayAfter({QString::fromUtf8(step.text), {}}, ready);
            break;
        case Step::Done:
            ready = true;
            now = queue.next();
            break;
        case Step::Stop:
            handed.push_back(queue.stop() ? "stop" : "");
            continue;
        }
        handed.push_back(now ? now->text.toStdString() : "");
    }
    return handed;
}

// A text said cuts off what waits as well as what is being said: F12 amid a text of several parts
// says "Speech off" and nothing after it. A text said after waits its turn.
TEST(SpeechQueue, ASaidTextReplacesEverythingThatWaits) {
    using S = Step;
    EXPECT_EQ(Handed({{S::SayAfter, "title"},
                      {S::SayAfter, "text"},
                      {S::SayAfter, "button"},
                      {S::Say, "Speech off"},
                      {S::Done},
                      {S::Done}}),
              (std::vector<std::string>{"title", "", "", "Speech off", "", ""}));
    EXPECT_EQ(Handed({{S::SayAfter, "title"}, {S::SayAfter, "text"}, {S::Done}, {S::Done}, {S::Done}}),
              (std::vector<std::string>{"title", "", "text", "", ""}));
    EXPECT_EQ(Handed({{S::SayAfter, "title"}, {S::SayAfter, "text"}, {S::Stop}, {S::Done}, {S::Stop}}),
              (std::vector<std::string>{"title", "", "stop", "", ""}));
}

// While the speech service starts, only the last text said and what was said after it wait.
TEST(SpeechQueue, WhileTheEngineStartsTheLastSayWaitsWithWhatFollowsIt) {
    using S = Step;
    EXPECT_EQ(Handed({{S::SayAfter, "menu"},
                      {S::Say, "Play a Puzzle"},
                      {S::SayAfter, "list"},
                      {S::Done},
                      {S::Done},
                      {S::Done}},
                     false),
              (std::vector<std::string>{"", "", "", "Play a Puzzle", "list", ""}));
}

} // namespace
