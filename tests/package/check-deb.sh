#!/usr/bin/env bash
# Checks the Debian package that scripts/package-linux.sh built, as a player's system would take
# it: lintian finds no error or warning; the AppStream metainfo is valid, also with screenshots;
# apt resolves its dependencies from Debian's packages; and, unpacked into a folder of its own
# with dpkg, its files are where the menu, man and the PATH look for them, and its programs run
# from there: grevmir-savinfo on an example save, the archiver and the unpacker on a copy of it,
# the program on the offscreen platform, and once more in an X session as its menu entry starts
# it, left with "beenden".
#
# usage: check-deb.sh PACKAGE.deb
# The last line is "package: N passed, M failed"; the status is 1 when a check failed.
set -uo pipefail

deb="$(realpath "${1:?usage: check-deb.sh PACKAGE.deb}")"
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
package=grevmir-pbm-tool

source "$source_root/scripts/x-display.sh"

work="$(mktemp -d)"
work="$(cd "$work" && pwd -P)"
cleanup() {
    rm -rf "$work"
}
trap cleanup EXIT

# Each check runs in a subshell of its own, which ends what it started as it leaves.
program_pid=
stop_started() {
    local pid
    for pid in $program_pid "${x_display_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

passed=0
failed=0
# check NAME COMMAND...: runs the command, its output kept for a failure's report.
check() {
    local name="$1"
    shift
    if (trap stop_started EXIT && "$@") >"$work/check.log" 2>&1; then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        sed 's/^/    /' "$work/check.log" | head -n 60
        failed=$((failed + 1))
    fi
}
# Ends the check with its arguments as the reason.
complain() {
    echo "$*"
    exit 1
}

# --- the package as a whole -------------------------------------------------------------------

# Info tags are shown, not failed: the German words lintian takes for misspelt English, a
# program that calls no function the fortified C library replaces, the menu entry without Keywords.
run_lintian() {
    lintian --fail-on error,warning --display-info "$deb"
}
check "lintian finds no error or warning" run_lintian

# apt takes the package's dependencies from this system's packages and Debian's lists; it
# installs nothing here.
resolve_dependencies() {
    local output
    output="$(apt-get install --simulate --no-install-recommends "$deb" 2>&1)" ||
        complain "$output"
    grep -q "^Inst $package " <<<"$output" || complain "$output"
}
check "apt resolves the dependencies" resolve_dependencies

field_is() {
    local field="$1" expected="$2" value
    value="$(dpkg-deb --field "$deb" "$field")"
    [[ "$value" == "$expected" ]] || complain "$field is '$value', not '$expected'"
}
depends_on() {
    local depends name
    depends="$(dpkg-deb --field "$deb" Depends)"
    for name in "$@"; do
        grep -Eq "(^|, )$name( |,|$)" <<<"$depends" || complain "Depends lacks $name: $depends"
    done
}
version="$(sed -n 's/^project(GrevmirPbmTool VERSION \([0-9.]*\) .*/\1/p' "$source_root/CMakeLists.txt")"
check "the version is the project's" field_is Version "$version"
check "it depends on Qt, libzip, xdg-utils, libc-l10n and the font" \
    depends_on libqt6widgets6 libqt6gui6 libqt6core6 libzip4 xdg-utils libc-l10n fonts-liberation

# --- unpacked ---------------------------------------------------------------------------------

root="$work/root"
mkdir "$root"
dpkg-deb --extract "$deb" "$root" || exit 1
dpkg-deb --control "$deb" "$work/control" || exit 1
program_folder="$root/usr/lib/$package"

has_files() {
    local file
    for file in "$@"; do
        [[ -e "$root/$file" || -L "$root/$file" ]] || complain "the package has no $file"
    done
}
check "the commands are on the PATH, the programs in their folder" has_files \
    usr/bin/grevmir-pbm-tool usr/bin/grevmir-savinfo \
    usr/lib/$package/{grevmir-pbm-tool,grevmir-savinfo,zip,grevmir-unpack,Maps.txt,Spieler.txt}
check "menu entry, metainfo, manual pages and documents are there" has_files \
    usr/share/applications/$package.desktop \
    usr/share/metainfo/io.github.grevmir.pbm_tool.metainfo.xml \
    usr/share/man/man1/{grevmir-pbm-tool,grevmir-savinfo}.1.gz \
    usr/share/doc/$package/{copyright,changelog.gz} \
    usr/share/doc/$package/examples/{Maps.txt,Nordmark_Runde12.sav,"Sumpfland Runde3.SAV"} \
    "usr/share/doc/$package/examples/Alte Runden/Moorheide_Runde40.sav"

# Each icon lies in the folder of its size, as the icon theme looks it up.
icons_fit() {
    python3 - "$root/usr/share/icons/hicolor" "$package" <<'PYTHON'
import os, struct, sys
theme, name = sys.argv[1:]
for size in (16, 24, 32, 48, 64, 128, 256):
    path = os.path.join(theme, f"{size}x{size}", "apps", name + ".png")
    with open(path, "rb") as icon:
        head = icon.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: no PNG")
    width, height = struct.unpack(">II", head[16:24])
    if (width, height) != (size, size):
        sys.exit(f"{path}: {width}x{height}")
PYTHON
}
check "an icon in every size, each of its size" icons_fit

stripped() {
    local program
    for program in "$program_folder"/{grevmir-pbm-tool,grevmir-savinfo,zip,grevmir-unpack}; do
        if readelf -S "$program" | grep -Eq '\.(symtab|debug_info)'; then
            complain "$program is not stripped"
        fi
    done
}
check "the programs are stripped" stripped

# The player's own files are dpkg's configuration files, which an update does not overwrite; the
# program reads them through its folder's names.
configuration_files() {
    local file expected
    expected="$(printf '/etc/%s/%s\n' "$package" Maps.txt "$package" Spieler.txt)"
    [[ "$(cat "$work/control/conffiles")" == "$expected" ]] ||
        complain "conffiles: $(cat "$work/control/conffiles")"
    for file in Maps.txt Spieler.txt; do
        [[ "$(readlink "$program_folder/$file")" == "/etc/$package/$file" ]] ||
            complain "$file points to $(readlink "$program_folder/$file")"
        [[ -f "$root/etc/$package/$file" ]] || complain "no /etc/$package/$file"
    done
    cmp "$root/etc/$package/Maps.txt" "$source_root/examples/Maps.txt"
}
check "Maps.txt and Spieler.txt are configuration files in /etc" configuration_files

manual_pages() {
    local page warnings
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
        [[ -z "$warnings" ]] || complain "$page: $warnings"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >"$work/page.txt"
        grep -q '^DATEIEN' "$work/page.txt" || complain "$page shows no DATEIEN"
        grep -q "Grevmir PBM Tool $version" "$work/page.txt" || complain "$page names another version"
    done
}
check "man shows the manual pages without a warning" manual_pages

validate_metainfo() {
    local metainfo="$root/usr/share/metainfo/io.github.grevmir.pbm_tool.metainfo.xml" newest
    appstreamcli validate --no-net --pedantic "$metainfo" || return 1
    newest="$(grep -m 1 -o '<release version="[^"]*"' "$metainfo")"
    [[ "$newest" == "<release version=\"$version\"" ]] || complain "its newest release is $newest"
}
check "appstreamcli validates the installed metainfo, whose newest release is this one" \
    validate_metainfo

# The form that names the screenshots, for a build that knows where they are published.
validate_metainfo_with_screenshots() {
    local metainfo="$work/io.github.grevmir.pbm_tool.metainfo.xml" shot
    cmake -DGREVMIR_METAINFO_TEMPLATE="$source_root/app/io.github.grevmir.pbm_tool.metainfo.xml.in" \
        -DGREVMIR_METAINFO_OUTPUT="$metainfo" \
        -DGREVMIR_SCREENSHOT_URL="https://example.org/grevmir/screenshots/" \
        -P "$source_root/app/WriteMetainfo.cmake" || return 1
    appstreamcli validate --no-net --pedantic "$metainfo" || return 1
    for shot in $(sed -n 's|.*<image[^>]*>https://example.org/grevmir/screenshots/\([^<]*\)</image>.*|\1|p' "$metainfo"); do
        [[ -f "$source_root/resources/screenshots/$shot" ]] || complain "no resources/screenshots/$shot"
    done
    grep -q '<screenshot type="default">' "$metainfo" || complain "no default screenshot"
}
check "appstreamcli validates the metainfo with screenshots" validate_metainfo_with_screenshots

# --- its programs, run from the unpacked tree -------------------------------------------------

# The configuration's names point into /etc, which is this system's; in the tree they point to
# the tree's own files.
for file in Maps.txt Spieler.txt; do
    ln -sfn "$root/etc/$package/$file" "$program_folder/$file"
done
examples="$root/usr/share/doc/$package/examples"
saves="$work/saves"
mkdir "$saves"
cp "$examples/Nordmark_Runde12.sav" "$saves/"

savinfo_on_example() {
    local output
    output="$("$root/usr/bin/grevmir-savinfo" "$examples/Nordmark_Runde12.sav")" || return 1
    # The map's name comes from Maps.txt in the program's folder.
    grep -q 'Die Nordmark' <<<"$output" || complain "$output"
    [[ "$("$root/usr/bin/grevmir-savinfo" --version)" == "grevmir-savinfo $version" ]] ||
        complain "--version: $("$root/usr/bin/grevmir-savinfo" --version)"
}
check "grevmir-savinfo on the PATH reads an example save and Maps.txt" savinfo_on_example

archiver_and_unpacker() {
    local output
    output="$("$program_folder/zip" "$saves/Runde.zip" "$saves/Nordmark_Runde12.sav")" || return 1
    [[ "$(tail -n 1 <<<"$output")" == "grevmir-zip: saves 1" ]] || complain "zip said: $output"
    mkdir "$saves/unpacked"
    "$program_folder/grevmir-unpack" "$saves/Runde.zip" "$saves/unpacked" >/dev/null || return 1
    cmp "$saves/Nordmark_Runde12.sav" "$saves/unpacked/Nordmark_Runde12.sav"
}
check "the archiver zips a save, the unpacker unpacks it" archiver_and_unpacker

# Started once Qt has loaded its platform plugin and the program is still there a moment later.
offscreen_start() {
    local waited status=0
    (cd "$saves" && HOME="$work/home" QT_QPA_PLATFORM=offscreen \
        exec "$root/usr/bin/grevmir-pbm-tool") >"$work/offscreen.log" 2>&1 &
    program_pid=$!
    for ((waited = 0; waited < 600; ++waited)); do
        grep -q libqoffscreen "/proc/$program_pid/maps" 2>/dev/null && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid" || status=$?
        program_pid=
        complain "it ended with status $status: $(cat "$work/offscreen.log")"
        return 1
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    program_pid=
}
mkdir -p "$work/home"
check "the program starts offscreen" offscreen_start

# The menu entry's command line as a desktop starts it: the value's escapes undone, split into
# arguments with their quotes, field codes for files dropped (none are given here). NUL-ended.
menu_command() {
    python3 - "$1" <<'PYTHON'
import sys
exec_value = None
group = None
for line in open(sys.argv[1], encoding="utf-8").read().splitlines():
    if line.startswith("["):
        group = line.strip()
    elif group == "[Desktop Entry]" and line.startswith("Exec="):
        exec_value = line[len("Exec="):]
if exec_value is None:
    sys.exit("no Exec line")
value, i = "", 0
while i < len(exec_value):
    c = exec_value[i]
    if c == "\\" and i + 1 < len(exec_value):
        value += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(exec_value[i + 1], "\\" + exec_value[i + 1])
        i += 2
    else:
        value += c
        i += 1
arguments, current, quoted, started, i = [], "", False, False, 0
while i < len(value):
    c = value[i]
    if quoted:
        if c == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
            current += value[i + 1]
            i += 1
        elif c == '"':
            quoted = False
        else:
            current += c
    elif c == '"':
        quoted, started = True, True
    elif c == " ":
        if started:
            arguments.append(current)
        current, started = "", False
    else:
        current += c
        started = True
    i += 1
if quoted:
    sys.exit("an unclosed quote")
if started:
    arguments.append(current)
codes = {"%f", "%F", "%u", "%U", "%i", "%c", "%k", "%d", "%D", "%n", "%N", "%v", "%m"}
sys.stdout.write("".join(a.replace("%%", "%") + "\0" for a in arguments if a not in codes))
PYTHON
}

# Xvfb and openbox as tests/xsession/keyboard-test.sh has them.
start_from_menu() {
    local command=() deadline window status=0
    mapfile -d '' command < <(menu_command "$root/usr/share/applications/$package.desktop")
    ((${#command[@]} > 0)) || complain "the menu entry has no command"
    [[ "${command[0]}" == /usr/bin/$package ]] || complain "the menu entry starts ${command[0]}"
    command[0]="$root${command[0]}"
    mkdir -m 700 -p "$work/runtime"
    x_display_start "$work" || complain "Xvfb did not start: $(cat "$work/xvfb.log")"
    x_window_manager_start "$work" || complain "openbox did not take the display"
    (cd "$saves" && HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_QPA_PLATFORM=xcb \
        exec "${command[@]}") >"$work/menu.log" 2>&1 &
    program_pid=$!
    deadline=$((SECONDS + 60))
    window=
    until [[ -n "$window" && "$(xdotool getactivewindow 2>/dev/null)" == "$window" ]]; do
        window="$(xdotool search --all --onlyvisible --pid "$program_pid" \
            --name '^Grevmir PBM Tool$' 2>/dev/null | head -n 1)"
        kill -0 "$program_pid" 2>/dev/null || complain "it ended: $(cat "$work/menu.log")"
        ((SECONDS < deadline)) || complain "no active main window: $(cat "$work/menu.log")"
        sleep 0.1
    done
    # "beenden"
    xdotool key Escape
    while kill -0 "$program_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || complain "Escape did not end it"
        sleep 0.1
    done
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || complain "it ended with status $status: $(cat "$work/menu.log")"
}
check "the menu entry's command starts the program in an X session" start_from_menu

echo "package: $passed passed, $failed failed"
((failed == 0))
