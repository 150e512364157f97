#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The blind player check: a whole game played by key presses and read through the accessibility bus.
# Usage: run_blind_player_check.sh PROGRAM SOURCE_DIR
exec "$(dirname "$0")/desktop_session.sh" "$1" "$2" blind_player_check.py pdftotext
