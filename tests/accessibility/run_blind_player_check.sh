#!/usr/bin/env bash
# Plays the game the way a blind player meets it: the built program copied into a fresh folder,
# started under a virtual display with a window manager, driven only by key presses and read only
# through the screen-reader interface (the accessibility bus).
# Usage: run_blind_player_check.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
shopt -s nullglob
cp "$build_dir/lexomir" "$build_dir"/*.wav "$build_dir"/*.wds "$game/"

export LEXOMIR_GAME_DIR="$game"
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    openbox >/dev/null 2>&1 &
    sleep 1
    /usr/bin/python3 "$0"
' "$here/blind_player_check.py"
