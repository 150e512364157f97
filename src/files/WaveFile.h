#pragma once

// The check a sound file passes before it is handed to the sound decoder. The decoder trusts the
// sizes a file claims: a few bytes claiming a 4 GiB data chunk would make it ask for 4 GiB.

#include <QByteArrayView>
#include <QString>

namespace files {

// The largest sound file that is loaded: a letter or a cue lasts a second or two, about 50 kB at
// 22 kHz; 1 MiB still holds six seconds of CD-quality stereo. A larger file beeps as a missing one.
inline constexpr qint64 kMaxSoundFileBytes = 1024 * 1024;

// True when bytes, a whole file, are a RIFF/WAVE file whose RIFF size and every chunk up to the
// data chunk lie inside those bytes, with a format chunk of at least 16 bytes before the data.
bool IsWellFormedWave(QByteArrayView bytes);

// True when path is a regular file of at most kMaxSoundFileBytes that IsWellFormedWave accepts.
// Nothing larger than the file, nor than the bound, is read.
bool IsPlayableWaveFile(const QString& path);

} // namespace files
