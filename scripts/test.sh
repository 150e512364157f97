#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds everything and runs every test: once as the game ships, then once more
# under AddressSanitizer and UndefinedBehaviorSanitizer. A compiler warning fails either build; a
# failed test of the first run is reported at the end, after the second run has run too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DLEXOMIR_WERROR=ON
cmake --build build --parallel

# The sanitizer tree builds while the first run's desktop checks wait on the screen reader, at the
# lowest priority so that those checks keep the processor they need. It leaves out the blind
# player, Orca (in English and in each language), blind solver and install checks, which drive the
# game as a separate process through the desktop and run in the first pass, the run command's
# check, which builds the game as run.sh does, the fuzzing runs, which are built with both sanitizers of their own, and the format check,
# which compiles nothing.
cmake -S . -B build-asan -G Ninja -DLEXOMIR_WERROR=ON -DLEXOMIR_SANITIZE=ON \
    -DLEXOMIR_BUILD_BENCHMARKS=OFF -DLEXOMIR_FORMAT_CHECK=OFF
asan_log=$(mktemp)
nice -n 19 cmake --build build-asan --parallel >"$asan_log" 2>&1 &
asan_build=$!

# The sound checks listen to a recording of the sink, which a machine loaded to the full garbles:
# they run once the sanitizer tree is built, on a quiet machine.
sound_checks='^(sound_check|sound_check_pipewire)$'
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --exclude-regex "$sound_checks" || status=$?

asan_status=0
wait "$asan_build" || asan_status=$?
cat "$asan_log"
rm -f "$asan_log"
if [ "$asan_status" -ne 0 ]; then
    echo "test.sh: the sanitizer build failed (see above)" >&2
    exit 1
fi
ctest --test-dir build --output-on-failure --parallel 2 --tests-regex "$sound_checks" || status=$?
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" \
    --exclude-regex '^(blind_player_check|blind_solver_check|orca_check|orca_language_check_.*|sound_check|sound_check_pipewire|install_check|run_command_check|fuzz_.*)$' || status=$?
if [ "$status" -ne 0 ]; then
    echo "test.sh: some tests failed (see above)" >&2
fi
exit "$status"
