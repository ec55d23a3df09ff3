#!/usr/bin/env bash
# The installed menu entry and the saves' type, as a desktop reads them: the entry is valid,
# takes files (%F) and names the types it opens; the type maps *.sav to the program, so that a
# file manager's "Öffnen mit" and a mail program's attachment offer it; the Exec line names the
# installed program whole, in a prefix with a blank in its name.
#
# usage: desktop-entry-test.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in desktop-file-validate update-mime-database; do
    command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh"
done

prefix="$work/prefix with blank"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "install"
}
entry="$prefix/share/applications/grevmir-pbm-tool.desktop"
[[ -f "$entry" ]] || fail "no menu entry at $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"

exec_line="$(sed -n 's/^Exec=//p' "$entry")"
[[ "$exec_line" == *" %F" ]] || fail "the entry takes no files: Exec=$exec_line"
mime_line="$(sed -n 's/^MimeType=//p' "$entry")"
for type in application/x-grevmir-save application/zip; do
    [[ ";$mime_line" == *";$type;"* ]] || fail "the entry names no $type: MimeType=$mime_line"
done

update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "the type file does not load"
grep -qx '50:application/x-grevmir-save:\*.sav' "$prefix/share/mime/globs2" ||
    fail "*.sav is not the saves' type: $(cat "$prefix/share/mime/globs2")"

# The command as the desktop runs it: the quoted program, then each file as one argument.
command_part="${exec_line% %F}"
eval "words=($command_part)"
[[ "${words[0]}" == "$prefix/bin/grevmir-pbm-tool" ]] || fail "Exec names ${words[0]}"
[[ -x "${words[0]}" ]] || fail "Exec names no program"
echo "menu entry and type as a desktop reads them"
