#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the build, the game and the tests need.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
    qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev speech-dispatcher speech-dispatcher-espeak-ng
    qt6-qpa-plugins libgl-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation fontconfig
    espeak-ng sox
    poppler-utils
    liblouis-dev liblouis-data libcups2-dev
    cups cups-daemon cups-client cups-bsd cups-filters
    xvfb xauth xdotool openbox at-spi2-core python3-pyatspi dbus-x11 dbus-bin dbus-daemon orca
    dpkg-dev desktop-file-utils appstream
    libpulse-dev pulseaudio pulseaudio-utils python3-numpy pipewire pipewire-pulse wireplumber
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
