#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind solver: a whole puzzle found and marked under the Orca screen reader from what it said.
# Usage: run_blind_solver_check.sh PROGRAM SOURCE_DIR
exec "$(dirname "$0")/desktop_session.sh" "$1" "$2" blind_solver_check.py orca speech-dispatcher
