#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the game and the tests need. With --build-only, only what
# building the game (tests and benchmarks left out), playing the build and making its package need.
# Safe to run again: it asks apt only for what is missing. Run it as root or as a user with sudo.
set -euo pipefail

# Building, playing the build and making the Debian package.
build_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
    qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev speech-dispatcher speech-dispatcher-espeak-ng
    qt6-qpa-plugins libgl-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    liblouis-dev liblouis-data libcups2-dev
    libpulse-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    dpkg-dev
)

# The tests, the benchmarks and the tools they run, on top of the above.
packages=(
    clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation fontconfig
    espeak-ng sox
    poppler-utils
    liblouis-bin fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-symbola
    cups cups-daemon cups-client cups-bsd cups-filters
    xvfb xauth xdotool x11-utils openbox at-spi2-core python3-pyatspi dbus-x11 dbus-bin dbus-daemon orca
    desktop-file-utils appstream lintian
    iproute2
    locales x11-xkb-utils
    pulseaudio pulseaudio-utils python3-numpy pipewire pipewire-pulse wireplumber
)

case "${1:-}" in
"") wanted=("${build_packages[@]}" "${packages[@]}") ;;
--build-only) wanted=("${build_packages[@]}") ;;
*)
    echo "Usage: $0 [--build-only]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        SUDO=
    elif command -v sudo >/dev/null 2>&1; then
        SUDO=sudo
    else
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Run this script as root (su -c 'bash $0 $*'), or install sudo." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
