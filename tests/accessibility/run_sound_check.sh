#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound check: the board played by keys while the session's sound server is recorded.
# Usage: run_sound_check.sh PROGRAM SOURCE_DIR
exec "$(dirname "$0")/desktop_session.sh" "$1" "$2" sound_check.py parec
