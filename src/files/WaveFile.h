// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check a sound file passes before it is handed to the sound decoder. The decoder trusts the
// sizes a file claims (a few bytes claiming a 4 GiB data chunk would make it ask for 4 GiB), and it
// waits for good on a data chunk that does not end on a whole frame or on a chunk followed by its
// pad byte. So it is never given the file itself: it is given the sound the file holds, laid out
// the one plain way it reads to the end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files {

// The largest sound file that is loaded: a letter or a cue lasts a second or two, about 50 kB at
// 22 kHz; 1 MiB still holds six seconds of CD-quality stereo. A larger file beeps as a missing one.
inline constexpr qint64 kMaxSoundFileBytes = 1024 * 1024;

// The sample rates a sound may have; outside them a sound device plays nothing, or the decoder
// fails.
inline constexpr quint32 kMinSampleRate = 4000;
inline constexpr quint32 kMaxSampleRate = 192000;

// The sound bytes, a whole file, hold, as a 44-byte RIFF/WAVE header and the sound data: empty
// unless the RIFF size and every chunk up to the data chunk lie inside the bytes, a format chunk
// comes first saying PCM of 8 or 16 bits, one or two channels, a rate in the range above, and the
// data chunk holds at least one frame and only whole frames.
QByteArray DecodableWave(QByteArrayView bytes);

// True when DecodableWave gives a sound for bytes.
bool IsWellFormedWave(QByteArrayView bytes);

// The sound of the regular file at path, of at most kMaxSoundFileBytes, as DecodableWave gives
// it; empty for anything else. The file is opened once, and that open file is what is checked
// and read.
QByteArray ReadDecodableWave(const QString& path);

// True when ReadDecodableWave gives a sound for path.
bool IsPlayableWaveFile(const QString& path);

} // namespace files
