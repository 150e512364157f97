#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one check of the game the way a blind player meets it: the built program in a fresh game
# folder (with the sounds and starter lists of the source tree; with LEXOMIR_PROGRAM_IN_PLACE set,
# the program where it is, as installed), started under a virtual display
# with a window manager, the accessibility bus and a sound server, driven only by key presses.
# Usage: desktop_session.sh PROGRAM SOURCE_DIR CHECK.py [tool...] (CHECK.py in this folder, or a path)
# The tools named after the check are needed by it as well; a missing one fails the run.
set -euo pipefail
program=$1
source_dir=$(cd "$2" && pwd)
check=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL $*" >&2
    exit 1
}

missing=()
for tool in xvfb-run xauth dbus-run-session dbus-send openbox xdotool /usr/libexec/at-spi-bus-launcher \
    /usr/bin/python3 pactl "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ "${LEXOMIR_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    sound_tools=(pipewire pipewire-pulse wireplumber dbus-daemon)
else
    sound_tools=(pulseaudio)
fi
for tool in "${sound_tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "missing tools: ${missing[*]} (scripts/setup.sh installs them)"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "missing the python3-pyatspi package (scripts/setup.sh installs it)"
[ -x "$program" ] || fail "no program at $program"

# Everything the session writes stays in one temporary folder.
work=$(mktemp -d)
# LEXOMIR_KEEP_SESSION=1 keeps the folder (with Orca's log) for a look after a failure.
# The speech service the game starts for its own speech outlives the session: it is stopped here,
# by the process id it wrote in the session's runtime folder.
end_session() {
    local pid_file="$work/runtime/speech-dispatcher/pid/speech-dispatcher.pid"
    if [ -s "$pid_file" ]; then
        kill "$(cat "$pid_file")" 2>/dev/null || true
    fi
    "$here/sound_server.sh" stop "$work/pulse" || true
    [ -n "${LEXOMIR_KEEP_SESSION:-}" ] || rm -rf "$work"
}
trap end_session EXIT
[ -z "${LEXOMIR_KEEP_SESSION:-}" ] || echo "session folder: $work" >&2
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# A sound server of the session's own, with a null sink, as a desktop has one: the game's letters
# play into it (and a check may record them).
"$here/sound_server.sh" start "$work/pulse"
export PULSE_SERVER="unix:$work/pulse/native"
if [ -n "${LEXOMIR_PROGRAM_IN_PLACE:-}" ]; then
    # An installed game runs where it was installed, with nothing put beside it.
    game=$(cd "$(dirname "$program")" && pwd)
else
    game="$work/game"
    mkdir -p "$game"
    cp "$program" "$game/lexomir"
    cp "$source_dir"/sounds/*.wav "$source_dir"/data/wordlists/*.wds "$game/"
    # The catalogues go beside the game as the build has them, for a check in another language.
    if [ -d "$(dirname "$program")/translations" ]; then
        cp -r "$(dirname "$program")/translations" "$game/"
    fi
fi

export LEXOMIR_GAME_DIR="$game" LEXOMIR_WORK_DIR="$work"
# The desktop speaks English, whatever the machine's: a check of another language says so itself.
export LANGUAGE=en
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
# A check outside this folder (a benchmark's) is named by its path.
case "$check" in
/*) ;;
*) check="$here/$check" ;;
esac
export LEXOMIR_CHECK="$check" PYTHONDONTWRITEBYTECODE=1

# xvfb-run -a takes the first free display from the number given: checks started together begin
# their search at different numbers, so two of them do not reach for the same display at once.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    set -eu
    # Waits up to a deadline for a condition, instead of sleeping a fixed time.
    wait_until() {
        local what=$1
        shift
        local deadline=$((SECONDS + 60))
        until "$@" >/dev/null 2>&1; do
            if [ $SECONDS -ge $deadline ]; then
                echo "FAIL $what did not start within 60 seconds" >&2
                exit 1
            fi
            sleep 0.2
        done
    }
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_until "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress
    openbox --startup "touch $LEXOMIR_WORK_DIR/wm-ready" >/dev/null 2>&1 &
    wait_until "the window manager" test -e "$LEXOMIR_WORK_DIR/wm-ready"
    exec /usr/bin/python3 "$LEXOMIR_CHECK"
'
