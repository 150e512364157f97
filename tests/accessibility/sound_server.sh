#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PulseAudio server of the session's own: its runtime folder and socket in DIR, never ending by
# itself, with one null sink ("letters") whose monitor can be recorded. The system's sound is not
# touched. Clients reach it with PULSE_SERVER=unix:DIR/native.
# Usage: sound_server.sh start|stop DIR
set -euo pipefail
command=$1
dir=$2
export PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir/state" PULSE_SERVER="unix:$dir/native"
case "$command" in
start)
    mkdir -p "$dir/state"
    chmod 700 "$dir"
    pulseaudio -n --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 --disallow-exit=yes \
        --system=no --log-target="newfile:$dir/server.log" \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        --load="module-null-sink sink_name=letters rate=44100 channels=2" \
        2>>"$dir/start.log"
    deadline=$((SECONDS + 30))
    until pactl info >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "FAIL the sound server did not start within 30 seconds" >&2
            cat "$dir/start.log" "$dir/server.log" >&2 || true
            exit 1
        fi
        sleep 0.1
    done
    ;;
stop)
    if [ -s "$dir/pid" ]; then
        pid=$(cat "$dir/pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
    fi
    ;;
esac
