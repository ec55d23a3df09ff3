#!/usr/bin/env bash
# Drives the built program by the keyboard in a real X session: its own Xvfb display, openbox as
# the window manager, keys sent through xdotool. What it checks depends on the active window
# (Escape, access keys, the focus after a message box), which the offscreen platform never has.
#
# usage: keyboard-test.sh PROGRAM CASE [ARCHIVER | DROP-TARGET | DRAG-SOURCE ZIP-WRITER]
# Each run copies PROGRAM into a program folder of its own, so that Path.txt lands there, and
# starts it in a folder of saves of its own. Only with ARCHIVER is there an archiver in that
# folder; without it OK in the zip dialog shows the failure box at once. The case drag-out takes
# the test's drop target instead, a program into whose window the mouse drags a save; drag-in
# takes the test's drag source, a program out of whose window the mouse drags a file onto File1,
# and the tests' ZIP writer (grevmir_test_zip_writer), which writes the archives dragged in.
# A Windows PROGRAM (.exe) runs under the Wine loader that GREVMIR_WINE names, in the Wine prefix
# of WINEPREFIX, which scripts/test-windows.sh sets up.
set -euo pipefail

program="${1:?usage: keyboard-test.sh PROGRAM CASE}"
case_name="${2:?usage: keyboard-test.sh PROGRAM CASE}"
timeout_seconds=60

for tool in Xvfb openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool: run scripts/install-deps.sh" >&2
        exit 1
    fi
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"

work="$(mktemp -d)"
work="$(cd "$work" && pwd -P)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}" "${x_display_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    # What the screen showed, for whoever looks into the failure.
    if [[ -n "${GREVMIR_XSESSION_SHOTS:-}" && -n "${DISPLAY:-}" ]] && command -v import >/dev/null; then
        import -window root "$GREVMIR_XSESSION_SHOTS/$case_name.png" 2>/dev/null || true
    fi
    if [[ -s "$work/program.log" ]]; then
        echo "-- program output:" >&2
        cat "$work/program.log" >&2
    fi
    if [[ -s "$work/openbox.log" ]]; then
        echo "-- openbox output:" >&2
        cat "$work/openbox.log" >&2
    fi
    exit 1
}

program_pid=
# Set while the program is to keep running; a wait then ends early when it is gone.
program_expected=

# Runs the command until it succeeds; fails the test with the description when time runs out.
wait_for() {
    local what="$1"
    shift
    local deadline=$((SECONDS + timeout_seconds))
    until "$@"; do
        if [[ -n "$program_expected" ]] && ! running; then
            fail "the program ended while waiting for $what"
        fi
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# --- the X session --------------------------------------------------------------------------

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
# The data folder that holds the trash; Wine's recycle bin makes the trash there, not the folder.
mkdir -p "$HOME/.local/share"
# No session bus, and one that answers at once that it is not there: without an address the
# D-Bus library starts one through the X display (autolaunch), and the accessibility bridge's
# first look at it, while the window's first label is made, then waited for a minute on a busy
# machine.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

x_display_start "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
x_window_manager_start "$work" || fail "openbox did not take the display"

# --- the program ----------------------------------------------------------------------------

mkdir "$work/program" "$work/saves"
cp "$program" "$work/program/"
windows=
archiver_name=zip
if [[ "$program" == *.exe ]]; then
    windows=1
    archiver_name=zip.exe
    [[ -x "${GREVMIR_WINE:-}" && -d "${WINEPREFIX:-}" ]] ||
        fail "a Windows program needs GREVMIR_WINE and a WINEPREFIX (scripts/test-windows.sh)"
fi
# Built beside the program; the window unpacks dropped archives with it from its own folder.
unpacker_name=grevmir-unpack
if [[ -n "$windows" ]]; then
    unpacker_name=grevmir-unpack.exe
fi
cp "$(dirname "$program")/$unpacker_name" "$work/program/"
helper=
zip_writer=
if [[ "$case_name" == drag-* ]]; then
    helper="${3:?$case_name needs a program of the test to drag with}"
    if [[ "$case_name" == drag-in* ]]; then
        zip_writer="${4:?$case_name needs the ZIP writer of the tests}"
    fi
elif [[ -n "${3:-}" ]]; then
    cp "$3" "$work/program/$archiver_name"
fi
saves="$work/saves"
# The folder as the program names it: Wine shows the Unix root as drive Z:.
if [[ -n "$windows" ]]; then
    shown_saves="Z:${saves//\//\\}"
else
    shown_saves="$saves"
fi

# A save as the game writes it: the description at its start, NUL up to its size (624 bytes
# hold every field).
write_save() {
    local path="$saves/$1"
    printf '%s' "$2" >"$path"
    truncate -s "${3:-624}" "$path"
}

main_window=
start_program() {
    # The system's keymap library hands strndup a buffer without a NUL, which the strict string
    # check takes for an overflow; every other check of the sanitizer build stays on.
    if [[ -n "$windows" ]]; then
        (cd "$saves" && exec env QT_QPA_PLATFORM=windows \
            "$GREVMIR_WINE" "$work/program/$(basename "$program")") >"$work/program.log" 2>&1 &
    else
        (cd "$saves" && exec env QT_QPA_PLATFORM=xcb \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
            "$work/program/$(basename "$program")") >"$work/program.log" 2>&1 &
    fi
    program_pid=$!
    if [[ -z "$windows" ]]; then
        window_owner=(--pid "$program_pid")
    fi
    program_expected=1
    pids+=("$program_pid")
    wait_for "the main window" find_main_window
    wait_for "the main window to be active" main_active
}

# Wine's windows carry no process id that names the started loader; the display is the test's
# own, so the title alone finds them there.
window_owner=()
find_main_window() {
    main_window="$(xdotool search --all --onlyvisible "${window_owner[@]}" \
        --name '^Grevmir PBM Tool$' 2>/dev/null | head -n 1)"
    [[ -n "$main_window" ]]
}

active_window() { xdotool getactivewindow 2>/dev/null || true; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
main_active() { [[ "$(active_window)" == "$main_window" ]]; }
# A dialog or the question by its title.
active_is() { [[ "$(active_name)" == "$1" ]]; }
# The failure box bears the program's title, as the main window does.
box_active() {
    local window
    window="$(active_window)"
    [[ -n "$window" && "$window" != "$main_window" &&
        "$(xdotool getwindowname "$window" 2>/dev/null)" == "Grevmir PBM Tool" ]]
}
# A question titled "Löschen" other than the window given.
second_question_active() {
    local window
    window="$(active_window)"
    [[ -n "$window" && "$window" != "$1" ]] && active_is "Löschen"
}
shown() { xdotool search --all --onlyvisible "${window_owner[@]}" --name "^$1\$" >/dev/null 2>&1; }
hidden() { ! shown "$1"; }
running() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }

key() { xdotool key "$@"; }
# The window manager has the program's icon for the window.
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }

# Escape or cancel in a dialog hides it and leaves the program running, the main window active.
expect_dialog_gone() {
    wait_for "$1 to hide" hidden "$1"
    wait_for "the main window to be active after $1" main_active
    running || fail "the program ended from $1"
    [[ ! -e "$work/program/Path.txt" ]] || fail "$1 wrote Path.txt"
}

# The program leaves without a failure, sanitizers included, and stores the open folder.
expect_left() {
    program_expected=
    wait_for "the program to end" ended
    local status=0
    wait "$program_pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
    [[ -f "$work/program/Path.txt" ]] || fail "no Path.txt written"
    local stored
    stored="$(head -n 1 "$work/program/Path.txt" | tr -d '\r')"
    [[ "$stored" == "$shown_saves" ]] || fail "Path.txt holds '$stored', not '$shown_saves'"
}

# Dragging files onto the window out of a drag source of the test's own.
source_window=
find_source() {
    source_window="$(xdotool search --all --onlyvisible --name '^Quelle$' 2>/dev/null |
        head -n 1)"
    [[ -n "$source_window" ]]
}
source_gone() { ! xdotool search --all --onlyvisible --name '^Quelle$' >/dev/null 2>&1; }
# The source's record of its drags: a line for each that ended.
drags="$work/drags.txt"
drag_ended() { [[ -s "$drags" ]]; }
# Pressed on the source, then carried in steps, as a hand does, onto File1 and let go.
drag_from_source() {
    xdotool mousemove --window "$source_window" 150 150
    xdotool mousedown 1
    local step
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$source_window" $((150 - step * 10)) $((150 + step * 5))
        sleep 0.05
    done
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$main_window" $((300 - step * 20)) 100
        sleep 0.05
    done
    xdotool mousemove --window "$main_window" 120 100
    sleep 0.1
    xdotool mousemove --window "$main_window" 118 102
    sleep 0.1
    xdotool mouseup 1
}
# Drags FILE... from a source of its own onto File1. A drag that xdotool drives does not always
# arrive when the machine is loaded: the gesture is made again, up to three times, as long as
# the source says no window took it. The program fetches what the drop carries from the
# source after the drop, so the source stays until end_source.
drag_in() {
    env QT_QPA_PLATFORM=xcb \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
        "$helper" "$@" "$drags" >>"$work/source.log" 2>&1 &
    source_pid=$!
    pids+=("$source_pid")
    wait_for "the drag source" find_source
    xdotool windowmove "$source_window" 700 100
    local attempt
    for attempt in 1 2 3; do
        xdotool windowactivate --sync "$source_window"
        rm -f "$drags"
        drag_from_source
        local deadline=$((SECONDS + 10))
        while ! drag_ended && ((SECONDS < deadline)); do
            sleep 0.1
        done
        running || fail "the program ended during the drag"
        grep -qx copy "$drags" 2>/dev/null && break
        echo "drag $attempt was not taken; dragging again" >&2
    done
    grep -qx copy "$drags" 2>/dev/null || fail "the program took no drag of $*"
}
end_source() {
    kill "$source_pid"
    wait_for "the drag source to end" source_gone
}

# --- the cases ------------------------------------------------------------------------------

case "$case_name" in
zip-dialog)
    write_save "Nordmark_Runde12.sav" "Nordmark"
    start_program
    key Down
    key alt+z
    wait_for "the zip dialog" active_is "Datei zippen"
    key Escape
    expect_dialog_gone "Datei zippen"

    key alt+z
    wait_for "the zip dialog again" active_is "Datei zippen"
    key alt+b
    expect_dialog_gone "Datei zippen"

    # No archiver beside the program: OK shows the failure box over the dialog, which stays
    # open and gets the keyboard back.
    key alt+z
    wait_for "the zip dialog again" active_is "Datei zippen"
    key alt+o
    wait_for "the failure box" box_active
    key Return
    wait_for "the zip dialog to be active after the failure box" active_is "Datei zippen"
    key alt+b
    expect_dialog_gone "Datei zippen"

    key Escape
    expect_left
    ;;
rename-dialog)
    write_save "Nordmark_Runde12.sav" "Nordmark"
    start_program
    wait_for "the main window's icon" has_icon "$main_window"
    key Down
    key alt+u
    wait_for "the rename dialog" active_is "Umbenennen"
    # A dialog made after the main window was shown has the icon too.
    wait_for "the rename dialog's icon" has_icon "$(active_window)"
    key Escape
    expect_dialog_gone "Umbenennen"

    # Shown again, the dialog takes the keyboard: the caret stands in front of ".sav".
    key alt+u
    wait_for "the rename dialog again" active_is "Umbenennen"
    xdotool type Neu
    key alt+o
    wait_for "the renamed save" test -f "$saves/Neu.sav"
    [[ ! -e "$saves/Nordmark_Runde12.sav" ]] || fail "the old name is still there"
    wait_for "the rename dialog to hide" hidden "Umbenennen"
    wait_for "the main window to be active after renaming" main_active

    key alt+e
    expect_left
    ;;
question)
    write_save "A_kurz.sav" "Kurz" 100
    write_save "B_Nordmark.sav" "Nordmark"
    start_program
    # The short save shows the failure box; the keyboard then goes back to the file list.
    key Down
    wait_for "the failure box" box_active
    key Return
    wait_for "the main window to be active after the failure box" main_active
    key Down

    key alt+l
    wait_for "the question" active_is "Löschen"
    key alt+n
    wait_for "the main window to be active after Nein" main_active
    [[ -f "$saves/B_Nordmark.sav" ]] || fail "Nein removed the save"

    key alt+l
    wait_for "the question again" active_is "Löschen"
    key alt+j
    wait_for "the save to be removed" test ! -e "$saves/B_Nordmark.sav"
    [[ -f "$saves/A_kurz.sav" ]] || fail "the wrong save was removed"
    wait_for "the main window to be active after Ja" main_active

    key Escape
    expect_left
    ;;
no-trash)
    # A file where the home trash should be: the trash cannot take the save.
    mkdir -p "$HOME/.local/share"
    : >"$HOME/.local/share/Trash"
    write_save "B_Nordmark.sav" "Nordmark"
    start_program
    key Down

    # Ja to the first question brings the second one, whose default Nein keeps the save.
    key alt+l
    wait_for "the question" active_is "Löschen"
    first_question="$(active_window)"
    key alt+j
    wait_for "the second question" second_question_active "$first_question"
    key Return
    wait_for "the main window to be active after Nein" main_active
    [[ -f "$saves/B_Nordmark.sav" ]] || fail "Enter on the second question removed the save"

    key alt+l
    wait_for "the question again" active_is "Löschen"
    first_question="$(active_window)"
    key alt+j
    wait_for "the second question again" second_question_active "$first_question"
    key alt+j
    wait_for "the save to be deleted" test ! -e "$saves/B_Nordmark.sav"
    wait_for "the main window to be active after Ja" main_active

    key Escape
    expect_left
    ;;
archiver)
    write_save "Nordmark_Runde12.sav" "ABC_Nordmark"
    start_program
    key Down
    # The archiver fails after the dialog has gone: its message comes up over the main window,
    # and Return gives the keyboard back to it.
    key alt+z
    wait_for "the zip dialog" active_is "Datei zippen"
    key ctrl+a
    xdotool type "fehlt/Nordmark.zip"
    key alt+o
    wait_for "the zip dialog to hide" hidden "Datei zippen"
    wait_for "the archiver's failure box" box_active
    key Return
    wait_for "the main window to be active after the archiver's box" main_active

    key alt+z
    wait_for "the zip dialog again" active_is "Datei zippen"
    key alt+o
    wait_for "the archive" test -f "$saves/Nordmark.zip"
    wait_for "the main window to be active after zipping" main_active

    # Ja moves the save to the desktop's trash, from where it can be put back.
    key alt+l
    wait_for "the question" active_is "Löschen"
    key alt+j
    wait_for "the save in the trash" test -f "$HOME/.local/share/Trash/files/Nordmark_Runde12.sav"
    [[ ! -e "$saves/Nordmark_Runde12.sav" ]] || fail "the save is still in its folder"
    wait_for "the main window to be active after Ja" main_active

    key Escape
    expect_left
    ;;
drag-out)
    # A name that is not UTF-8, as an archive from Windows leaves it: the URL must carry its
    # bytes, not the letters the list shows for them.
    name=$'M\xfcller_Runde1.sav'
    write_save "$name" "Nordmark"
    before="$(sha256sum <"$saves/$name")"
    start_program
    env QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
        "$helper" "$work/dropped.txt" >"$work/target.log" 2>&1 &
    pids+=($!)
    target_window=
    find_target() {
        target_window="$(xdotool search --all --onlyvisible --name '^Ablage$' 2>/dev/null |
            head -n 1)"
        [[ -n "$target_window" ]]
    }
    wait_for "the drop target" find_target
    # Side by side, whatever place the window manager gave them.
    xdotool windowmove "$main_window" 0 0
    xdotool windowmove "$target_window" 700 100
    xdotool windowactivate --sync "$main_window"
    wait_for "the main window to be active" main_active
    key Down
    # Pressed on the save's row in File1, then dragged in steps, as a hand does, onto the target.
    drag_to_target() {
        xdotool mousemove --window "$main_window" 110 66
        xdotool mousedown 1
        local step
        for step in 1 2 3 4 5 6; do
            xdotool mousemove --window "$main_window" $((110 + step * 5)) $((66 + step * 2))
            sleep 0.05
        done
        for step in 1 2 3 4 5 6 7 8; do
            xdotool mousemove --window "$target_window" $((step * 18)) 150
            sleep 0.05
        done
        xdotool mousemove --window "$target_window" 150 150
        sleep 0.1
        xdotool mousemove --window "$target_window" 152 152
        sleep 0.1
        xdotool mouseup 1
    }
    # A drag that xdotool drives does not always arrive when the machine is loaded (about once in
    # a hundred runs): the gesture is made again, up to three times. What the drop carries is
    # checked whichever gesture made it.
    dropped() { test -f "$work/dropped.txt"; }
    for attempt in 1 2 3; do
        drag_to_target
        deadline=$((SECONDS + 10))
        while ! dropped && ((SECONDS < deadline)); do
            sleep 0.1
        done
        dropped && break
        running || fail "the program ended during the drag"
        echo "drag $attempt did not arrive; dragging again" >&2
        xdotool windowactivate --sync "$main_window"
    done
    dropped || fail "no drop arrived after three drags"
    expected="file://$saves/M%FCller_Runde1.sav"
    first="$(head -n 1 "$work/dropped.txt" | tr -d '\r')"
    [[ "$first" == "$expected" ]] || fail "the drop carried '$first', not '$expected'"
    [[ "$(wc -l <"$work/dropped.txt")" -eq 2 ]] || fail "the drop carried more than the save"
    grep -qx 'action copy' "$work/dropped.txt" || fail "the save was not dropped as a copy"
    [[ "$(sha256sum <"$saves/$name")" == "$before" ]] || fail "the dragged save changed"
    [[ "$(ls -A "$saves")" == "$name" ]] || fail "the saves folder changed: $(ls -A "$saves")"

    xdotool windowactivate --sync "$main_window"
    wait_for "the main window to be active after the drag" main_active
    key Escape
    expect_left
    ;;
drag-in)
    # Files that come from elsewhere, as a mail program keeps them; the folder already holds a
    # save, the one selected before the drop.
    mail="$work/mail"
    mkdir "$mail"
    write_save "A_Altmark.sav" "Altmark"
    printf '%s' "Nordmark" >"$mail/Nordmark_Runde12.sav"
    truncate -s 624 "$mail/Nordmark_Runde12.sav"
    printf '%s' "Suedmark" >"$mail/Suedmark_Runde3.sav"
    truncate -s 624 "$mail/Suedmark_Runde3.sav"
    # An archive with a bare save and an entry that would climb out of the folder.
    printf '%s' "Boese" >"$work/boese"
    truncate -s 624 "$work/boese"
    "$zip_writer" "$mail/Runde3.zip" "Suedmark_Runde3.sav=$mail/Suedmark_Runde3.sav" \
        "../evil.sav=$work/boese"
    mail_files=("$mail"/*)
    mail_before="$(sha256sum -- "${mail_files[@]}")"
    start_program
    xdotool windowmove "$main_window" 0 0
    key Down

    drag_in "$mail/Nordmark_Runde12.sav"
    wait_for "the dropped save" test -f "$saves/Nordmark_Runde12.sav"
    end_source
    cmp -s "$mail/Nordmark_Runde12.sav" "$saves/Nordmark_Runde12.sav" ||
        fail "the dropped save's copy differs from it"
    xdotool windowactivate --sync "$main_window"
    wait_for "the main window to be active after the drop" main_active
    find_main_window || fail "the main window's title changed after the drop"
    # The new save is the selected one: löschen takes it, not the save selected before.
    key alt+l
    wait_for "the question" active_is "Löschen"
    key alt+j
    wait_for "the dropped save in the trash" \
        test -f "$HOME/.local/share/Trash/files/Nordmark_Runde12.sav"
    [[ ! -e "$saves/Nordmark_Runde12.sav" ]] || fail "the dropped save is still in the folder"
    [[ -f "$saves/A_Altmark.sav" ]] || fail "the save selected before the drop was removed"
    wait_for "the main window to be active after Ja" main_active

    # The archive's bare save comes in; the entry that would climb out of the folder is refused
    # in a box (its text is the window tests' to read). The box came while the source was the
    # active program, so the window manager need not have raised it: a click on it would.
    drag_in "$mail/Runde3.zip"
    wait_for "the unpacked save" test -f "$saves/Suedmark_Runde3.sav"
    refusal=
    find_refusal() {
        refusal="$(xdotool search --all --onlyvisible "${window_owner[@]}" \
            --name '^Grevmir PBM Tool$' 2>/dev/null | grep -vx "$main_window" | head -n 1)"
        [[ -n "$refusal" ]]
    }
    wait_for "the refusal" find_refusal
    end_source
    box_active || xdotool windowactivate "$refusal" 2>/dev/null || true
    wait_for "the refusal to be active" box_active
    cmp -s "$mail/Suedmark_Runde3.sav" "$saves/Suedmark_Runde3.sav" ||
        fail "the archive's save was not unpacked whole"
    key Return
    wait_for "the main window to be active after the refusal" main_active
    [[ "$(ls -A "$saves")" == $'A_Altmark.sav\nSuedmark_Runde3.sav' ]] ||
        fail "the saves folder holds: $(ls -A "$saves")"
    [[ -z "$(find "$work" -name evil.sav)" ]] || fail "the refused entry was written"
    [[ "$(sha256sum -- "${mail_files[@]}")" == "$mail_before" ]] || fail "the dropped files changed"

    # The next turn under a name the folder has: the question, answered from the keyboard, keeps
    # both (the new save has round 0, as its bytes there are NUL), then replaces.
    printf '%s' "Suedmark neu" >"$mail/Suedmark_Runde3.sav"
    truncate -s 624 "$mail/Suedmark_Runde3.sav"
    find_question() {
        refusal="$(xdotool search --all --onlyvisible "${window_owner[@]}" \
            --name '^Grevmir PBM Tool$' 2>/dev/null | grep -vx "$main_window" | head -n 1)"
        [[ -n "$refusal" ]]
    }
    for answer in alt+b alt+e; do
        drag_in "$mail/Suedmark_Runde3.sav"
        wait_for "the question about the taken name" find_question
        end_source
        box_active || xdotool windowactivate "$refusal" 2>/dev/null || true
        wait_for "the question to be active" box_active
        key "$answer"
        wait_for "the main window to be active after the question" main_active
    done
    wait_for "the kept save" test -f "$saves/Suedmark_Runde3 Runde 0.sav"
    cmp -s "$mail/Suedmark_Runde3.sav" "$saves/Suedmark_Runde3 Runde 0.sav" ||
        fail "the kept save differs from the dropped one"
    wait_for "the replaced save" cmp -s "$mail/Suedmark_Runde3.sav" "$saves/Suedmark_Runde3.sav"
    wait_for "the old save in the trash" \
        test -f "$HOME/.local/share/Trash/files/Suedmark_Runde3.sav"

    key Escape
    expect_left
    ;;
drag-in-cancel)
    # Archives of a thousand saves each, which take the unpacker seconds one after another.
    mail="$work/mail"
    mkdir "$mail"
    for name in A B C D E; do
        entries=()
        for ((i = 1000; i < 2000; i++)); do
            entries+=("$name $i.sav=@noise:204800")
        done
        "$zip_writer" "$mail/Post $name.zip" "${entries[@]}"
    done
    start_program
    xdotool windowmove "$main_window" 0 0
    drag_in "$mail"/Post*.zip
    saves_now() { find "$saves" -maxdepth 1 -name '*.sav' | wc -l; }
    unpacking() { (($(saves_now) > 0)); }
    wait_for "the unpacking to begin" unpacking
    end_source
    xdotool windowactivate --sync "$main_window"
    wait_for "the main window to be active after the drop" main_active
    # Past the half second after which the notice shows the progress and "abbrechen", the last
    # control before File1, which has the focus: Escape there cancels and the program stays.
    sleep 0.6
    key shift+Tab
    key Escape
    settled() {
        local before
        before="$(saves_now)"
        sleep 1
        [[ "$(saves_now)" == "$before" ]]
    }
    wait_for "the unpacking to stop" settled
    running || fail "Escape on abbrechen left the program"
    (($(saves_now) < 5000)) || fail "the cancel stopped nothing: $(saves_now) saves"
    [[ -z "$(find "$saves" -maxdepth 1 -name '.*')" ]] ||
        fail "a temporary file was left: $(ls -A "$saves" | grep '^\.')"
    # The keyboard is back on File1, where Escape leaves.
    key Escape
    expect_left
    ;;
file-keys)
    write_save "Nordmark_Runde12.sav" "Nordmark"
    start_program
    key Down
    # File1's own keys, the ones a file manager has: F2 renames, Delete asks to remove.
    key F2
    wait_for "the rename dialog" active_is "Umbenennen"
    key Escape
    expect_dialog_gone "Umbenennen"
    [[ -f "$saves/Nordmark_Runde12.sav" ]] || fail "Escape in the rename dialog renamed the save"

    key Delete
    wait_for "the question" active_is "Löschen"
    key alt+n
    wait_for "the main window to be active after Nein" main_active
    [[ -f "$saves/Nordmark_Runde12.sav" ]] || fail "Nein removed the save"

    key Delete
    wait_for "the question again" active_is "Löschen"
    key alt+j
    wait_for "the save to leave the folder" test ! -e "$saves/Nordmark_Runde12.sav"
    wait_for "the main window to be active after Ja" main_active

    key Escape
    expect_left
    ;;
menu-keys)
    write_save "Nordmark_Runde12.sav" "Nordmark"
    start_program
    key Down
    # Both keys that open a context menu open File1's; an entry's letter then chooses it. The
    # program takes the keys in turn, so the letter reaches the menu.
    key shift+F10
    key u
    wait_for "the rename dialog from the menu" active_is "Umbenennen"
    key Escape
    expect_dialog_gone "Umbenennen"
    [[ -f "$saves/Nordmark_Runde12.sav" ]] || fail "Escape in the rename dialog renamed the save"

    key Menu
    key l
    wait_for "the question from the menu" active_is "Löschen"
    key alt+n
    wait_for "the main window to be active after Nein" main_active
    [[ -f "$saves/Nordmark_Runde12.sav" ]] || fail "Nein removed the save"

    # Escape closes the menu, not the program; a second menu over the first would take the next
    # Escape too.
    key Menu
    key Escape
    sleep 0.5
    running || fail "Escape on the menu left the program"
    key Escape
    expect_left
    ;;
open-with)
    # A later start hands its files to the window that runs, which comes to the front over the
    # program the player was in, and ends.
    write_save "Nordmark_Runde12.sav" "Nordmark"
    elsewhere="$work/elsewhere"
    mail="$work/mail"
    mkdir "$elsewhere" "$mail"
    for name in "Frostgrat Runde 2.sav" "Frostgrat Runde 3.sav"; do
        printf '%s' "Frostgrat" >"$elsewhere/$name"
        truncate -s 624 "$elsewhere/$name"
    done
    printf '%s' "Aus der Post" >"$mail/Anhang.sav"
    truncate -s 624 "$mail/Anhang.sav"
    start_program
    # The program in front stands in for the mail program: a program of the same system's, as
    # a mail program is.
    if [[ -n "$windows" ]]; then
        "$GREVMIR_WINE" notepad >>"$work/notepad.log" 2>&1 &
        post_name='Notepad$'
    else
        xmessage -title Post "Ein Anhang" &
        post_name='^Post$'
    fi
    pids+=($!)
    post_window=
    find_post() {
        post_window="$(xdotool search --all --onlyvisible --name "$post_name" 2>/dev/null |
            head -n 1)"
        [[ -n "$post_window" ]]
    }
    post_active() { [[ "$(active_window)" == "$post_window" ]]; }
    wait_for "the mail program's stand-in" find_post
    xdotool windowactivate "$post_window" 2>/dev/null || true
    wait_for "the stand-in in front" post_active

    # Started as a file manager starts it, from another folder, with the file's full path.
    later_start() {
        local file="$1"
        if [[ -n "$windows" ]]; then
            file="Z:${file//\//\\}"
            (cd "$work" && exec env QT_QPA_PLATFORM=windows \
                "$GREVMIR_WINE" "$work/program/$(basename "$program")" "$file") \
                >>"$work/later.log" 2>&1 &
        else
            (cd "$work" && exec env QT_QPA_PLATFORM=xcb \
                ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
                "$work/program/$(basename "$program")" "$file") >>"$work/later.log" 2>&1 &
        fi
        later_pid=$!
        pids+=("$later_pid")
        later_ended() { ! kill -0 "$later_pid" 2>/dev/null; }
        wait_for "the later start to end" later_ended
        local status=0
        wait "$later_pid" || status=$?
        ((status == 0)) || fail "the later start ended with status $status: $(cat "$work/later.log")"
        local windows_now
        windows_now="$(xdotool search --all --onlyvisible --name '^Grevmir PBM Tool$' | wc -l)"
        ((windows_now == 1)) || fail "the later start left $windows_now windows"
    }
    later_start "$elsewhere/Frostgrat Runde 3.sav"
    if [[ -n "$windows" ]]; then
        # Wine 8 does not ask the window manager to activate a window that a program raises
        # itself (Windows does, for the program that the one in front allows): the player
        # clicks it.
        xdotool windowactivate "$main_window" 2>/dev/null || true
    fi
    wait_for "the window to come to the front" main_active

    # A mail program's attachment, alone in its folder: offered for the open folder.
    xdotool windowactivate "$post_window" 2>/dev/null || true
    wait_for "the stand-in in front again" post_active
    later_start "$mail/Anhang.sav"
    if [[ -n "$windows" ]]; then
        wait_for "the offer" shown "Übernehmen"
        xdotool windowactivate "$(xdotool search --all --onlyvisible --name '^Übernehmen$' |
            head -n 1)" 2>/dev/null || true
    fi
    wait_for "the offer in front" active_is "Übernehmen"
    key Return
    wait_for "the attachment in the open folder" test -f "$elsewhere/Anhang.sav"
    if [[ -n "$windows" ]]; then
        # Wine gives the keyboard back to the program that was in front before the box.
        xdotool windowactivate "$main_window" 2>/dev/null || true
    fi
    wait_for "the main window to be active after the offer" main_active

    key Escape
    if [[ -n "$windows" ]]; then
        shown_saves="Z:${elsewhere//\//\\}"
    else
        shown_saves="$elsewhere"
    fi
    expect_left
    ;;
mail-keys)
    # "Per E-Mail senden" from the keyboard: M in File1's menu packs the save and opens the mail
    # program, Alt+M on the notice sends the archive just written. A stand-in for xdg-email,
    # first on PATH, records what it is handed instead of opening a mail program.
    write_save "Nordmark_Runde12.sav" "Nordmark"
    mkdir "$work/bin"
    cat >"$work/bin/xdg-email" <<'STAND_IN'
#!/bin/sh
for argument in "$@"; do printf '%s\n' "$argument"; done >"$MAIL_RECORD.part"
mv "$MAIL_RECORD.part" "$MAIL_RECORD"
STAND_IN
    chmod +x "$work/bin/xdg-email"
    export MAIL_RECORD="$work/mail.txt" PATH="$work/bin:$PATH"
    start_program
    key Down
    key shift+F10
    sleep 0.3
    key m
    wait_for "the mail program to be asked" test -f "$MAIL_RECORD"
    grep -qx -- "--attach" "$MAIL_RECORD" || fail "no attachment: $(cat "$MAIL_RECORD")"
    grep -qx -- "$saves/Nordmark.zip" "$MAIL_RECORD" || fail "not the archive: $(cat "$MAIL_RECORD")"
    [[ -f "$saves/Nordmark.zip" ]] || fail "no archive written"
    wait_for "the main window to be active after the mail" main_active

    # The notice of the archive just written offers it on.
    rm "$MAIL_RECORD"
    key alt+z
    wait_for "the zip dialog" active_is "Datei zippen"
    key alt+o
    expect_dialog_gone "Datei zippen"
    key alt+m
    wait_for "the mail program to be asked from the notice" test -f "$MAIL_RECORD"
    grep -qx -- "$saves/Nordmark.zip" "$MAIL_RECORD" || fail "not the archive: $(cat "$MAIL_RECORD")"

    key Escape
    expect_left
    ;;
*)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac
echo "ok ($case_name)"
