#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a player hears: the game played by key presses under the Orca screen reader, whose log of
# utterances is checked step by step.
# Usage: run_orca_check.sh PROGRAM SOURCE_DIR
exec "$(dirname "$0")/desktop_session.sh" "$1" "$2" orca_check.py orca
