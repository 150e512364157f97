// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the check a sound file passes before it reaches the decoder: whatever bytes
// a .wav file holds are checked without a read outside them, and a file that passes holds what its
// sizes claim.

#include "files/WaveFile.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "wave check broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input, so that any read past its end is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!files::IsWellFormedWave(bytes))
        return 0;
    check(bytes.size() >= 44, "a passing file holds a header, a format chunk and a data chunk");
    check(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE", "a passing file is RIFF/WAVE");
    check(qFromLittleEndian<quint32>(bytes.constData() + 4) + qint64(8) <= bytes.size(),
          "the RIFF size lies inside the file");
    // What the decoder is handed is itself a sound that passes, unchanged.
    const QByteArray decodable = files::DecodableWave(bytes);
    check(files::DecodableWave(decodable) == decodable, "the decoder's copy passes as it is");
    // Bytes after what the RIFF size claims do not change the outcome.
    check(files::IsWellFormedWave(bytes + QByteArray(3, '\0')), "trailing bytes are left alone");
    return 0;
}
