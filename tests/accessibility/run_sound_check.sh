#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound check: the board played by keys while the session's sound server is recorded.
# LEXOMIR_SOUND_SERVER=pipewire plays it on PipeWire's PulseAudio server (see sound_server.sh).
# Usage: run_sound_check.sh PROGRAM SOURCE_DIR
/usr/bin/python3 -c "import numpy" 2>/dev/null ||
    { echo "FAIL missing the python3-numpy package (scripts/setup.sh installs it)" >&2; exit 1; }
exec "$(dirname "$0")/desktop_session.sh" "$1" "$2" sound_check.py parec
