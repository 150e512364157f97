// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SpeechChoice.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString kSettingsKey = QStringLiteral("speech/mode");
const QString kOptionPrefix = QStringLiteral("--speech=");

} // namespace

// The match is exact, case included: "On" gives nothing.
std::optional<SpeechMode> SpeechModeNamed(const QString& name) {
    if (name == QLatin1String("auto"))
        return SpeechMode::Auto;
    if (name == QLatin1String("on"))
        return SpeechMode::On;
    if (name == QLatin1String("off"))
        return SpeechMode::Off;
    return std::nullopt;
}

QString SpeechModeName(SpeechMode mode) {
    switch (mode) {
    case SpeechMode::On:
        return QStringLiteral("on");
    case SpeechMode::Off:
        return QStringLiteral("off");
    case SpeechMode::Auto:
        break;
    }
    return QStringLiteral("auto");
}

SpeechOption SpeechOptionIn(const QStringList& arguments) {
    // A later option replaces an earlier one, so --speech=on --speech=off ends as Off, but the
    // first bad one ends the scan with mode empty and error set.
    SpeechOption option;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--speech") || argument.startsWith(kOptionPrefix)) {
            // A bare --speech is one character shorter than the prefix, so mid gives an empty
            // string, which is refused like any unknown word.
            option.mode = SpeechModeNamed(argument.mid(kOptionPrefix.size()));
            if (!option.mode) {
                option.error = QCoreApplication::translate(
                                   "SpeechChoice", "The option %1 takes auto, on or off, as in --speech=off.")
                                   .arg(argument);
                return option;
            }
        }
    }
    return option;
}

bool GameSpeaks(SpeechMode mode, bool screenReaderRunning) {
    return mode == SpeechMode::On || (mode == SpeechMode::Auto && !screenReaderRunning);
}

SpeechMode SwitchedSpeech(SpeechMode mode, bool screenReaderRunning) {
    // Under a screen reader the switch goes between alongside it and automatic, so the kept choice
    // never silences a later start without one; only a player without one switches speech off.
    if (screenReaderRunning)
        return mode == SpeechMode::On ? SpeechMode::Auto : SpeechMode::On;
    // The screen reader case has returned above, hence the false. On and Auto both speak here and
    // go to Off; Off goes to Auto, not On.
    return GameSpeaks(mode, false) ? SpeechMode::Off : SpeechMode::Auto;
}

SpeechMode StoredSpeechMode(QSettings& settings) {
    // A missing key reads as an empty string, which names no mode, so it ends as Auto just as an
    // unknown word does.
    return SpeechModeNamed(settings.value(kSettingsKey).toString()).value_or(SpeechMode::Auto);
}

void StoreSpeechMode(QSettings& settings, SpeechMode mode) {
    settings.setValue(kSettingsKey, SpeechModeName(mode));
    // Writes the choice out now instead of leaving it to Qt's own later write.
    settings.sync();
}
