// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When the game speaks for itself: by default only while no screen reader speaks for it; the
// player can switch it on or off, and the choice is kept between runs.

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

enum class SpeechMode { Auto, On, Off };

// "auto", "on" or "off"; nothing for any other name.
std::optional<SpeechMode> SpeechModeNamed(const QString& name);
QString SpeechModeName(SpeechMode mode);

// The --speech=auto|on|off option among the program's arguments.
struct SpeechOption {
    std::optional<SpeechMode> mode; // nothing when the option is not given
    QString error;                  // what is wrong with it, for the player; empty when it is fine
};
SpeechOption SpeechOptionIn(const QStringList& arguments);

// Whether the game says what happens itself.
bool GameSpeaks(SpeechMode mode, bool screenReaderRunning);

// The mode after the player's switch. Without a screen reader: speech that was heard stops, silent
// speech starts automatic (a screen reader started later silences it). Under one: on alongside
// it, and back to automatic.
SpeechMode SwitchedSpeech(SpeechMode mode, bool screenReaderRunning);

// The mode kept in the game's settings; automatic when none is kept or it is not understood.
SpeechMode StoredSpeechMode(QSettings& settings);
void StoreSpeechMode(QSettings& settings, SpeechMode mode);
