#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game's sound files in this folder: one spoken file per letter and digit, named after it
# ("a.wav" ... "z.wav", "0.wav" ... "9.wav"), one for each mark a word may hold, named the same way
# ("'.wav" apostrophe, "-.wav" hyphen, "..wav" full stop), and the four cues of the board.
# Needs espeak-ng and sox. The files are committed, so a build needs neither.
# Every file: 16-bit mono PCM at 22.05 kHz. Output is the same on every run (no dither).
set -euo pipefail

cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

format=(-r 22050 -c 1 -b 16 -e signed-integer)

# Spoken letters: trimmed to the voice, then padded or sped up into 0.3 to 0.6 seconds. The file is
# named after the character; a mark is said by its name (words), a letter spelt out.
speak() {
    local name=$1 words=${2:-} raw="$work/raw.wav" trimmed="$work/trimmed.wav" out="./$1.wav"
    if [ -n "$words" ]; then
        espeak-ng -s 190 -w "$raw" "$words"
    else
        espeak-ng -s 190 -m -w "$raw" "<speak><say-as interpret-as=\"characters\">$name</say-as></speak>"
    fi
    sox -D "$raw" "${format[@]}" "$trimmed" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
    local length
    length=$(soxi -D "$trimmed")
    if awk -v l="$length" 'BEGIN { exit !(l > 0.55) }'; then
        sox -D "$trimmed" "${format[@]}" "$out" fade t 0.005 0 0.02 tempo -s "$(awk -v l="$length" 'BEGIN { print l / 0.55 }')"
    else
        # The short letters get trailing silence up to 0.35 seconds.
        sox -D "$trimmed" "${format[@]}" "$out" fade t 0.005 0 0.02 pad 0 "$(awk -v l="$length" 'BEGIN {
            p = 0.35 - l; if (p < 0.01) p = 0.01; print p }')"
    fi
}

for name in {a..z} {0..9}; do
    speak "$name"
done
speak "'" "apostrophe"
speak "-" "hyphen"
speak "." "full stop"

# One note of a cue: seconds, waveform, frequency.
note() {
    sox -D -n "${format[@]}" "$work/note$1.wav" synth "$2" "$3" "$4" fade t 0.005 "$2" 0.03 vol 0.5
}

# mark: a short click.
sox -D -n "${format[@]}" mark.wav synth 0.035 square 1800 fade t 0.002 0.035 0.02 vol 0.4

# wrong: a low buzzer.
sox -D -n "${format[@]}" wrong.wav synth 0.45 sawtooth 98 sawtooth 104 fade t 0.01 0.45 0.05 vol 0.35

# cheer1: a rising arpeggio, C E G C.
note 1 0.13 sine 523.25
note 2 0.13 sine 659.25
note 3 0.13 sine 783.99
note 4 0.35 sine 1046.5
sox -D "$work/note1.wav" "$work/note2.wav" "$work/note3.wav" "$work/note4.wav" cheer1.wav

# cheer2: a shorter, different one: two notes a fourth apart, G then C.
note 5 0.1 triangle 392
note 6 0.22 triangle 523.25
sox -D "$work/note5.wav" "$work/note6.wav" cheer2.wav
