// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's choices that let a player who listens go faster: each off unless the player turns
// it on in the Puzzle menu, and kept between runs.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace play {

struct PlayChoices {
    bool briefFinds = false; // a find told on the news line, not in a message box
    bool briefMoves = false; // a move says only the row or the column that changed
    bool lineJumps = false;  // with a first mark, a typed letter jumps along the mark's eight lines
    bool stopClock = false;  // the clock stops with the last word
    friend bool operator==(const PlayChoices&, const PlayChoices&) = default;
};

// A choice as the settings keep it: its group, its key and "true" or "false".
struct KeptChoice {
    QString group;
    QString key;
    QString value;
};

// What the settings hold under group and key; nothing when they hold none.
using KeptValue = std::function<std::optional<QString>(const QString& group, const QString& key)>;

// The choices kept in the game's settings; each off when none is kept.
PlayChoices StoredPlayChoices(const KeptValue& kept);
// Every choice as the settings keep it.
QList<KeptChoice> KeptPlayChoices(const PlayChoices& choices);

// A choice's menu caption with its state, so that it is said with it: "Brief Fin&ds (on)".
QString ChoiceCaption(const QString& caption, bool on);

} // namespace play
