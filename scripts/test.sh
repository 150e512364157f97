#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: once as the game ships, then once more
# under AddressSanitizer and UndefinedBehaviorSanitizer. A compiler warning fails either build; a
# failed test of the first run is reported at the end, after the second run has run too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DLEXOMIR_WERROR=ON
cmake --build build --parallel
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=$?

# The sanitizer run leaves out the blind player, Orca, blind solver and install checks, which drive
# the game as a separate process through the desktop and already ran above, the run command's check, which
# builds the game as run.sh does and ran above, the fuzzing runs, which are built with both
# sanitizers of their own, and the format check, which compiles nothing.
cmake -S . -B build-asan -G Ninja -DLEXOMIR_WERROR=ON -DLEXOMIR_SANITIZE=ON \
    -DLEXOMIR_BUILD_BENCHMARKS=OFF -DLEXOMIR_FORMAT_CHECK=OFF
cmake --build build-asan --parallel
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" \
    --exclude-regex '^(blind_player_check|blind_solver_check|orca_check|install_check|run_command_check|fuzz_.*)$' || status=$?
if [ "$status" -ne 0 ]; then
    echo "test.sh: some tests failed (see above)" >&2
fi
exit "$status"
