#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own speech through a real speech-dispatcher: one of the test's own, on a socket of its
# own, whose output module writes each text it is given (with its language) to a file instead of
# speaking it; and a session bus of the test's own with the accessibility bus on it, where the
# test sets the screen reader's status property.
# Usage: run_speech_dispatcher_check.sh TEST_PROGRAM
set -euo pipefail
program=$1

fail() {
    echo "FAIL $*" >&2
    exit 1
}
for tool in speech-dispatcher dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing $tool (scripts/setup.sh installs it)"
done
modules=/usr/lib/speech-dispatcher-modules
[ -x "$modules/sd_generic" ] || fail "missing speech-dispatcher's generic module in $modules"

work=$(mktemp -d)
[ -n "${LEXOMIR_KEEP_SESSION:-}" ] && echo "session folder: $work" >&2 || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/conf/modules" "$work/log" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# The accessibility bus's socket and the speech service's files go into the session's own folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
said="$work/said.txt"
: >"$said"

# Each text the module gets, one line: its language, a tab, the text.
cat >"$work/record" <<RECORD
#!/bin/sh
printf '%s\t%s\n' "\$1" "\$2" >>"$said"
RECORD
chmod +x "$work/record"

cat >"$work/conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "en"
CONF
# One command per text, the text whole: no splitting at punctuation.
cat >"$work/conf/modules/recorder.conf" <<CONF
GenericExecuteSynth "$work/record '\$LANGUAGE' '\$DATA'"
GenericMaxChunkLength 100000
GenericDelimiters "~"
CONF
# The languages of the game's catalogues have voices, as espeak-ng's module has, and Portuguese, a
# desktop's language with no catalogue; Thai has none.
for language in en de fr es el ru uk pt; do
    echo "AddVoice \"$language\" \"MALE1\" \"$language\"" >>"$work/conf/modules/recorder.conf"
    echo "GenericLanguage \"$language\" \"$language\" \"utf-8\"" >>"$work/conf/modules/recorder.conf"
done

export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" LEXOMIR_SAID_FILE="$said"
speech-dispatcher -s -t 0 -C "$work/conf" -S "$work/speechd.sock" -P "$work/speechd.pid" -m "$modules" \
    >"$work/log/speechd.out" 2>&1 &
speechd=$!
trap 'kill "$speechd" 2>/dev/null || true; wait "$speechd" 2>/dev/null || true; [ -n "${LEXOMIR_KEEP_SESSION:-}" ] || rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -S "$work/speechd.sock" ] && break
    kill -0 "$speechd" 2>/dev/null || fail "speech-dispatcher ended: $(cat "$work/log/speechd.out")"
    sleep 0.1
done
[ -S "$work/speechd.sock" ] || fail "speech-dispatcher made no socket within 10 s"

dbus-run-session -- bash -c '
    set -eu
    /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=offscreen "$0" "$@"
    # Again on a Portuguese desktop, which has a voice and no catalogue: the English interface is
    # said in English, the German in German, a language with no voice in Portuguese.
    if [ $# -eq 0 ]; then
        LANG=pt_BR.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= QT_QPA_PLATFORM=offscreen "$0" \
            --gtest_filter="*ALanguageWithNoVoice*:Languages/*/en_0:Languages/*/de_1"
    fi
' "$program" "${@:2}" || status=$?
exit "${status:-0}"
