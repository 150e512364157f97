#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds the game with its sounds and starter word lists beside it, and
# starts it. "run.sh --build-only FOLDER" only configures and builds, into FOLDER: the tests check
# a fresh build that way.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = --build-only ]; then
    build=$2
else
    bash scripts/setup.sh
fi
cmake -S . -B "$build" -G Ninja
cmake --build "$build" --parallel --target lexomir
if [ "${1:-}" = --build-only ]; then
    exit 0
fi
exec "$build/lexomir"
