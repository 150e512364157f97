#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install check: `cmake --install` into a temporary folder (DESTDIR, prefix /usr), the installed
# menu entry and AppStream description validated, then the installed game played in place by a
# player with an empty home (install_check.py); afterwards every installed file is as it was.
# Usage: run_install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL $*" >&2
    exit 1
}
for tool in desktop-file-validate appstreamcli sha256sum; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing tool: $tool (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/destdir"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
prefix="$root/usr"
[ -x "$prefix/bin/lexomir" ] || fail "no program at bin/lexomir"
echo "ok   installed into $root"

# Hints are allowed; a warning or an error is not.
desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ -n "$desktop" ] || fail "no menu entry in share/applications"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report" >&2; then fail "desktop-file-validate"; fi
echo "ok   desktop-file-validate"
metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
[ -n "$metainfo" ] || fail "no AppStream description in share/metainfo"
appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli validate"
echo "ok   appstreamcli validate"
for size in scalable 16x16 48x48 256x256; do
    ls "$prefix/share/icons/hicolor/$size/apps/"lexomir.* >/dev/null 2>&1 || fail "no $size icon"
done
[ -f "$prefix/share/man/man6/lexomir.6.gz" ] || [ -f "$prefix/share/man/man6/lexomir.6" ] || fail "no manual page"

# Every path with its type, mode and size or link target, and every file's bytes.
snapshot() {
    (cd "$root" && find . -printf '%p %y %m %s %l\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
snapshot >"$work/before"

status=0
LEXOMIR_PROGRAM_IN_PLACE=1 "$here/desktop_session.sh" "$prefix/bin/lexomir" "$source_dir" install_check.py || status=$?

if ! diff "$work/before" <(snapshot) >&2; then
    echo "FAIL the installed files changed while the game ran" >&2
    status=1
else
    echo "ok   the installed files are byte for byte as installed"
fi
exit $status
