#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key to sound: the time from a key to the first sample of its sound at the sound server's sink, for
# the game's board, the game's sound player alone, the same through Qt's audio sink, a bare program
# playing QSoundEffects, and paplay, interleaved in one run on a sound server of the run's own.
# Usage: bench/key_to_sound_bench.sh [BUILD_DIR [ROUNDS]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export LEXOMIR_BENCH_ROUNDS=${2:-8}
export LEXOMIR_KEY_SOUND_PROGRAM="$build/bench/key_sound_program"
export PYTHONPATH="$here/../tests/accessibility"
exec "$here/../tests/accessibility/desktop_session.sh" "$build/lexomir" "$here/.." \
    "$here/key_to_sound_bench.py" parec paplay
