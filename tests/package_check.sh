#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` into a temporary folder: its dependencies hold what
# the program's libraries need (worked out by dpkg-shlibdeps) and what it loads at run time, and it
# holds the files the game is installed with.
# Usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$1

fail() {
    echo "FAIL $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing tool: $tool (scripts/setup.sh installs dpkg-dev)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
package=$(find "$work" -maxdepth 1 -name 'lexomir_*.deb')
[ -n "$package" ] || fail "no lexomir_*.deb made"
echo "ok   $(basename "$package")"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# From the libraries (the program's links), and from what it loads at run time.
for needed in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 liblouis20 libcups2 libstdc++6 \
    liblouis-data gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
    grep -qxF "$needed" <<<"$names" || fail "the package does not depend on $needed"
done
[ "$(dpkg-deb -f "$package" Package)" = lexomir ] || fail "the package is not named lexomir"

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/lexomir ./usr/share/lexomir/animals.wds ./usr/share/lexomir/a.wav \
    ./usr/share/lexomir/..wav ./usr/share/applications/org.lexomir.Lexomir.desktop \
    ./usr/share/metainfo/org.lexomir.Lexomir.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/lexomir.svg \
    ./usr/share/icons/hicolor/48x48/apps/lexomir.png ./usr/share/man/man6/lexomir.6.gz; do
    grep -qxF "$file" <<<"$contents" || fail "the package has no $file"
done
lists=$(grep -c '^\./usr/share/lexomir/.*\.wds$' <<<"$contents")
[ "$lists" -eq 5 ] || fail "the package holds $lists stock lists, not 5"
echo "ok   dependencies and files"
