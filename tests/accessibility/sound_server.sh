#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server of the session's own: its runtime folder and socket in DIR, never ending by itself,
# with one null sink ("letters", the default) whose monitor can be recorded. The system's sound is
# not touched. Clients reach it with PULSE_SERVER=unix:DIR/native. PulseAudio by default;
# LEXOMIR_SOUND_SERVER=pipewire starts PipeWire with its PulseAudio server (and WirePlumber, on a
# session bus of its own) instead.
# Usage: sound_server.sh start|stop DIR
set -euo pipefail
command=$1
dir=$2
server=${LEXOMIR_SOUND_SERVER:-pulseaudio}
export PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir/state" PULSE_SERVER="unix:$dir/native"

wait_for_server() {
    local deadline=$((SECONDS + 30))
    until pactl info >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "FAIL the sound server ($server) did not start within 30 seconds" >&2
            cat "$dir"/*.log >&2 || true
            exit 1
        fi
        sleep 0.1
    done
}

case "$command" in
start)
    mkdir -p "$dir/state"
    chmod 700 "$dir"
    if [ "$server" = pipewire ]; then
        # Its own runtime folder, configuration and state: nothing of a desktop's PipeWire is met.
        mkdir -p "$dir/pipewire/runtime" "$dir/pipewire/config" "$dir/pipewire/state"
        chmod 700 "$dir/pipewire/runtime"
        export XDG_RUNTIME_DIR="$dir/pipewire/runtime" XDG_CONFIG_HOME="$dir/pipewire/config"
        export XDG_STATE_HOME="$dir/pipewire/state"
        bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
        export DBUS_SESSION_BUS_ADDRESS="${bus%% *}"
        pids="$(echo "$bus" | awk '{print $2}')"
        pipewire >>"$dir/pipewire.log" 2>&1 &
        pids="$pids $!"
        wireplumber >>"$dir/wireplumber.log" 2>&1 &
        pids="$pids $!"
        pipewire-pulse >>"$dir/pipewire-pulse.log" 2>&1 &
        pids="$pids $!"
        echo "$pids" >"$dir/pids"
        deadline=$((SECONDS + 30))
        # Its PulseAudio server, too, takes PULSE_RUNTIME_PATH for the folder of its socket.
        until [ -S "$dir/native" ]; do
            [ $SECONDS -lt $deadline ] || { echo "FAIL PipeWire's PulseAudio server did not start" >&2; exit 1; }
            sleep 0.1
        done
        wait_for_server
        if ! pactl list short sinks | grep -q letters; then
            pactl load-module module-null-sink sink_name=letters >/dev/null
        fi
        deadline=$((SECONDS + 30))
        until pactl set-default-sink letters 2>/dev/null && pactl info | grep -q "Default Sink: letters"; do
            [ $SECONDS -lt $deadline ] || { echo "FAIL no null sink on PipeWire" >&2; exit 1; }
            sleep 0.1
        done
    else
        pulseaudio -n --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 --disallow-exit=yes \
            --system=no --log-target="newfile:$dir/server.log" \
            --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
            --load="module-null-sink sink_name=letters rate=44100 channels=2" \
            2>>"$dir/start.log"
        wait_for_server
    fi
    ;;
stop)
    pids=
    if [ -s "$dir/pid" ]; then
        pids=$(cat "$dir/pid")
        rm -f "$dir/pid"
    fi
    if [ -s "$dir/pids" ]; then
        pids="$pids $(cat "$dir/pids")"
        rm -f "$dir/pids"
    fi
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $pids; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
    done
    ;;
esac
