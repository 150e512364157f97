#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install check: `cmake --install` into a temporary folder (DESTDIR, prefix /usr), the installed
# menu entry and AppStream description validated, the program's --help and --version tried, then
# the installed game played in place by a player with an empty home (install_check.py, which also
# holds the window's WM_CLASS to the menu entry); afterwards every installed file is as it was.
# Usage: run_install_check.sh BUILD_DIR SOURCE_DIR PROGRAM_DIR VERSION (PROGRAM_DIR: games or bin)
set -euo pipefail
build=$1
source_dir=$2
program_dir=$3
version=$4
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
program="$prefix/$program_dir/lexomir"
[ -x "$program" ] || fail "no program at $program_dir/lexomir"
echo "ok   installed into $root"

# Both validators say nothing at all, not even a hint.
desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ -n "$desktop" ] || fail "no menu entry in share/applications"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "ok   desktop-file-validate"
metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
[ -n "$metainfo" ] || fail "no AppStream description in share/metainfo"
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1 | grep -v '^$') ||
    fail "appstreamcli validate: $report"
# Its one line is the verdict.
[ "$report" = "✔ Validation was successful." ] ||
    fail "appstreamcli validate --pedantic: $report"
echo "ok   appstreamcli validate --pedantic"

# A command's manners, with no display: the version the package carries, the help, and a refusal.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "lexomir --version did not exit 0"
[ "$(head -1 <<<"$printed")" = "Lexomir $version" ] || fail "lexomir --version says $(head -1 <<<"$printed")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream release is not $version"
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "lexomir --help did not exit 0"
grep -q -- '--speech=auto|on|off' <<<"$printed" || fail "lexomir --help does not name --speech"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --speech=loud 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "lexomir --speech=loud exits $status, not 2"
echo "ok   lexomir --version, --help and a bad --speech"
# The installed catalogues: --lang or LANGUAGE picks one; a language without one is English.
in_language() {
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$@" "$program" "${lang_option[@]}" --help | head -1
}
lang_option=(--lang=de)
[ "$(in_language)" = "Aufruf: lexomir [OPTION]" ] || fail "lexomir --lang=de --help says $(in_language)"
lang_option=()
[ "$(in_language LANGUAGE=ru)" = "Использование: lexomir [ПАРАМЕТР]" ] ||
    fail "LANGUAGE=ru lexomir --help says $(in_language LANGUAGE=ru)"
[ "$(in_language LANGUAGE=xx)" = "Usage: lexomir [OPTION]" ] ||
    fail "LANGUAGE=xx lexomir --help says $(in_language LANGUAGE=xx)"
echo "ok   the installed catalogues: --lang=de, LANGUAGE=ru, and English for a language without one"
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
LEXOMIR_PROGRAM_IN_PLACE=1 "$here/desktop_session.sh" "$program" "$source_dir" install_check.py xprop || status=$?

if ! diff "$work/before" <(snapshot) >&2; then
    echo "FAIL the installed files changed while the game ran" >&2
    status=1
else
    echo "ok   the installed files are byte for byte as installed"
fi
exit $status
