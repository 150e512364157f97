// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sounds as the sound output plays them: signed 16-bit samples, little-endian, frames of
// interleaved channels. A sound is decoded once, when it loads, so that a key only writes it.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace files {

struct PcmFormat {
    quint32 rate = 0;
    quint16 channels = 0;
    bool operator==(const PcmFormat&) const = default;
};

struct PcmSound {
    PcmFormat format;
    QByteArray samples; // 16-bit little-endian, interleaved
};

// The sound of a checked wave (as DecodableWave gives it) in its own rate and channels; nothing
// for bytes that are not such a wave.
std::optional<PcmSound> DecodePcm(QByteArrayView checkedWave);

// The sound in another rate and channel count: frames interpolated linearly, one channel doubled
// or two averaged. The same format gives the samples unchanged.
QByteArray ConvertPcm(const PcmSound& sound, PcmFormat to);

} // namespace files
