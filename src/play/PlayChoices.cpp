// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayChoices.h"

#include <QCoreApplication>
#include <QSettings>

namespace play {

namespace {

struct KeptChoice {
    const char* key;
    bool PlayChoices::*choice;
};
constexpr KeptChoice kKept[] = {{"board/briefFinds", &PlayChoices::briefFinds},
                                {"board/briefMoves", &PlayChoices::briefMoves},
                                {"board/lineJumps", &PlayChoices::lineJumps},
                                {"board/stopClock", &PlayChoices::stopClock}};

} // namespace

PlayChoices StoredPlayChoices(QSettings& settings) {
    PlayChoices choices;
    for (const KeptChoice& kept : kKept)
        choices.*kept.choice = settings.value(QString::fromLatin1(kept.key), false).toBool();
    return choices;
}

void StorePlayChoices(QSettings& settings, const PlayChoices& choices) {
    for (const KeptChoice& kept : kKept)
        settings.setValue(QString::fromLatin1(kept.key), choices.*kept.choice);
    settings.sync();
}

QString ChoiceCaption(const QString& caption, bool on) {
    return caption + (on ? QCoreApplication::translate("Board", " (on)")
                         : QCoreApplication::translate("Board", " (off)"));
}

} // namespace play
