// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayChoices.h"

#include <QCoreApplication>

namespace play {

namespace {

constexpr char kGroup[] = "board";

// Ties a settings key to the member it sets, so that loading and saving walk one table and cannot
// disagree about a key.
struct ChoiceKey {
    const char* key;
    bool PlayChoices::*choice;
};
// A choice without a line here is neither read nor kept, and changing a key leaves the value kept
// under the old one unread.
constexpr ChoiceKey kKept[] = {{"briefFinds", &PlayChoices::briefFinds},
                               {"briefMoves", &PlayChoices::briefMoves},
                               {"lineJumps", &PlayChoices::lineJumps},
                               {"stopClock", &PlayChoices::stopClock}};

} // namespace

// Only the exact text "true" turns a choice on: a missing value, "True" or "1" compares unequal
// and leaves it off.
PlayChoices StoredPlayChoices(const KeptValue& kept) {
    PlayChoices choices;
    for (const ChoiceKey& choice : kKept)
        choices.*choice.choice =
            kept(QString::fromLatin1(kGroup), QString::fromLatin1(choice.key)) == QStringLiteral("true");
    return choices;
}

QList<KeptChoice> KeptPlayChoices(const PlayChoices& choices) {
    QList<KeptChoice> kept;
    for (const ChoiceKey& choice : kKept)
        kept.append({QString::fromLatin1(kGroup), QString::fromLatin1(choice.key),
                     choices.*choice.choice ? QStringLiteral("true") : QStringLiteral("false")});
    return kept;
}

QString ChoiceCaption(const QString& caption, bool on) {
    return caption + (on ? QCoreApplication::translate("Board", " (on)")
                         : QCoreApplication::translate("Board", " (off)"));
}

} // namespace play
