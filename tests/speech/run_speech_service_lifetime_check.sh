#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The speech service the game starts for itself ends with it: the game, speaking for itself in a
# session folder of the test's own, starts a speech-dispatcher there; once the game has ended, that
# speech-dispatcher (which no other program uses) must be gone within 10 s, whether it ends by
# itself or hangs as it ends.
# Usage: run_speech_service_lifetime_check.sh GAME
set -euo pipefail
game=$1

fail() {
    echo "FAIL $*" >&2
    exit 1
}
command -v speech-dispatcher >/dev/null 2>&1 || fail "missing speech-dispatcher (scripts/setup.sh installs it)"

work=$(mktemp -d)
service=
cleanup() {
    # Only the service of this test's own socket, should it still be there.
    [ -n "$service" ] && kill -KILL "$service" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
unset SPEECHD_ADDRESS
socket="$work/runtime/speech-dispatcher/speechd.sock"

alive() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat")" != Z ]; }

QT_QPA_PLATFORM=offscreen "$game" --speech=on >"$work/game.out" 2>&1 &
played=$!
for _ in $(seq 150); do
    service=$(pgrep -f -- "^[^ ]*speech-dispatcher .*--socket-path $socket\$" || true)
    [ -n "$service" ] && [ -S "$socket" ] && break
    sleep 0.1
done
[ -n "$service" ] || fail "the game started no speech service within 15 s: $(cat "$work/game.out")"
# Long enough for the game to have said its first words.
sleep 2
kill -TERM "$played"
wait "$played" 2>/dev/null || true

for _ in $(seq 120); do
    alive "$service" || { echo "the speech service ended with the game"; exit 0; }
    sleep 0.1
done
fail "the speech service the game started was still there 12 s after the game ended"
