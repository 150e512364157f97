#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` into a temporary folder: its dependencies hold what
# the program's libraries need (worked out by dpkg-shlibdeps) and what it loads at run time, and it
# holds the files the game is installed with. Its version is the program's, the manual page's and
# the AppStream release's; a second packaging gives the same bytes; lintian finds no error or
# warning in it.
# Usage: package_check.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

fail() {
    echo "FAIL $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing tool: $tool (scripts/setup.sh installs dpkg-dev)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_package() {
    mkdir -p "$1"
    cpack -G DEB -B "$1" --config "$build/CPackConfig.cmake" >"$1.log" 2>&1 ||
        { cat "$1.log" >&2; fail "cpack -G DEB"; }
}
make_package "$work/first"
package=$(find "$work/first" -maxdepth 1 -name 'lexomir_*.deb')
[ -n "$package" ] || fail "no lexomir_*.deb made"
echo "ok   $(basename "$package")"
[ "$(dpkg-deb -f "$package" Version)" = "$version-1" ] || fail "the package's version is not $version-1"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in section games"

# Made again after the files it is made of were touched: the same bytes.
find "$build" -maxdepth 1 -name lexomir -exec touch {} +
make_package "$work/second"
cmp "$package" "$work/second/$(basename "$package")" >&2 || fail "a second packaging gives other bytes"
echo "ok   a second packaging is byte for byte the first"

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
for file in ./usr/games/lexomir ./usr/share/doc/lexomir/copyright ./usr/share/doc/lexomir/changelog.gz \
    ./usr/share/doc/lexomir/changelog.Debian.gz ./usr/share/lexomir/animals.wds ./usr/share/lexomir/a.wav \
    ./usr/share/lexomir/..wav ./usr/share/applications/org.lexomir.lexomir.desktop \
    ./usr/share/metainfo/org.lexomir.lexomir.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/lexomir.svg \
    ./usr/share/icons/hicolor/48x48/apps/lexomir.png ./usr/share/man/man6/lexomir.6.gz \
    ./usr/share/lexomir/translations/lexomir_de.qm ./usr/share/lexomir/translations/lexomir_el.qm; do
    grep -qxF "$file" <<<"$contents" || fail "the package has no $file"
done
lists=$(grep -c '^\./usr/share/lexomir/.*\.wds$' <<<"$contents")
[ "$lists" -eq 5 ] || fail "the package holds $lists stock lists, not 5"
echo "ok   dependencies and files"

# The version the package, the manual page and the AppStream release carry.
unpacked="$work/unpacked"
dpkg-deb -x "$package" "$unpacked"
zcat "$unpacked/usr/share/man/man6/lexomir.6.gz" | grep -q "^\.TH LEXOMIR 6 \"[^\"]*\" \"Lexomir $version\"" ||
    fail "the manual page does not carry version $version"
grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/org.lexomir.lexomir.metainfo.xml" ||
    fail "the AppStream release is not $version"
zcat "$unpacked/usr/share/doc/lexomir/changelog.Debian.gz" | head -1 | grep -qF "lexomir ($version-1)" ||
    fail "the Debian changelog does not start with $version-1"
zcat "$unpacked/usr/share/doc/lexomir/changelog.gz" | grep -q "^$version " || fail "CHANGELOG has no entry for $version"
grep -qF /usr/share/common-licenses/GPL-3 "$unpacked/usr/share/doc/lexomir/copyright" ||
    fail "the copyright file does not point to the licence"
echo "ok   version $version in the package, the manual page, the AppStream release and the changelogs"

# Lintian as a distribution would run it; infos (a test build is not hardened) are allowed.
if command -v lintian >/dev/null 2>&1; then
    report=$(lintian --pedantic "$package" 2>&1 | grep -v 'running with root privileges' || true)
    if grep -E '^[EW]: ' <<<"$report" >&2; then fail "lintian --pedantic"; fi
    echo "ok   lintian --pedantic: no error or warning"
else
    echo "SKIP lintian is not installed (scripts/setup.sh installs it)"
fi
