#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under Orca on a desktop in another language, heard in that language throughout.
# Usage: run_orca_language_check.sh LANGUAGE PROGRAM SOURCE_DIR (LANGUAGE: de, el, es, fr or ru)
export LEXOMIR_LANGUAGE=$1 LEXOMIR_SOURCE_DIR=$3
exec "$(dirname "$0")/desktop_session.sh" "$2" "$3" orca_language_check.py orca localedef xkbcomp
