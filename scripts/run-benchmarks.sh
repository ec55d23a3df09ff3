#!/usr/bin/env bash
# Runs every benchmark of a build once; each prints its figures and its ratio to the floor. The
# whole processes' start-up is then timed again on a real X server, without and with a window
# manager, as a player starts the program; offscreen there is no X connection and no window
# manager on either side, and the window's own work weighs more against a smaller whole. Given a
# Windows build too (scripts/build-windows.sh), its start-up is timed under Wine the same way, and
# a table of both systems' medians ends the output.
#
#   bash scripts/run-benchmarks.sh BUILD_DIR [WINDOWS_BUILD_DIR]
set -euo pipefail

build="${1:?usage: run-benchmarks.sh BUILD_DIR [WINDOWS_BUILD_DIR]}"
windows_build="${2:-}"
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$scripts/x-display.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
# Each system's start-up medians, a line a floor: system, floor, program ms, floor ms.
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT

find_benchmark() {
    find "$build" -type f -name "$1" -perm -u+x -print -quit
}

for name in grevmir_bench_save grevmir_bench_unpack grevmir_bench_window grevmir_bench_hover grevmir_bench_app; do
    binary="$(find_benchmark "$name")"
    if [[ -z "$binary" ]]; then
        echo "missing benchmark: $name" >&2
        status=1
        continue
    fi
    echo "-- $name"
    "$binary" || status=1
done

# Three cores, as the start-up is measured elsewhere, where the machine has them.
pin=()
if command -v taskset >/dev/null && (($(nproc) >= 3)); then
    pin=(taskset -c 0-2)
fi

# Shows a start-up benchmark's output and keeps its summary lines, marked with the system.
keep_summary() {
    awk -v name="$1" -v out="$summary" \
        '/^summary\t/ { sub(/^summary/, name); print >>out; next } { print; fflush() }'
}

# A display that does not come up is reported and skipped: it says nothing of the program, and
# the other figures stand.
startup_on_x() {
    local app="$1" tool
    for tool in Xvfb openbox xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "start-up on X not timed: missing $tool (scripts/install-deps.sh)" >&2
            return 1
        fi
    done
    local work
    work="$(mktemp -d)"
    (
        trap 'kill "${x_display_pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true
              rm -rf "$work"' EXIT
        export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
        mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
        # No session bus, and one that answers at once that it is not there: without an address
        # the D-Bus library starts one through the X display, and the first window waits for it.
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
        # Without a window manager each probe is the server's last client; the display runs
        # with -noreset, as a player's display, which always has other clients, never resets.
        if ! x_display_start "$work"; then
            echo "start-up on X not timed: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
            exit 0
        fi
        echo "-- start-up under Xvfb, no window manager"
        "${pin[@]}" "$app" || exit 1

        if ! x_window_manager_start "$work"; then
            echo "start-up under openbox not timed: openbox did not take the display:" \
                "$(cat "$work/openbox.log")" >&2
            exit 0
        fi
        echo "-- start-up under Xvfb with openbox"
        "${pin[@]}" "$app" --summary | keep_summary "Linux" || exit 1
    )
}

# The Windows build's start-up under Wine, as the Windows tests run: in the build's own Wine
# prefix, on an Xvfb with openbox, one Wine server kept running from before the first round to
# the last, so that no probe pays for starting it. Fewer rounds than on Linux: each start takes
# longer under Wine.
startup_under_wine() {
    local windows_build="$1" app wine
    app="$(find "$windows_build" -type f -name grevmir_bench_startup.exe -print -quit)"
    if [[ -z "$app" ]]; then
        echo "missing benchmark: grevmir_bench_startup.exe in $windows_build" >&2
        return 1
    fi
    wine="$(sed -n 's/^GREVMIR_WINE:FILEPATH=//p' "$windows_build/CMakeCache.txt")"
    if [[ ! -x "$wine" ]]; then
        echo "start-up under Wine not timed: no Wine loader (install wine64)" >&2
        return 1
    fi
    (
        source "$scripts/wine-session.sh"
        # Qt's own Windows platform, drawing through Wine's X11 driver.
        export QT_QPA_PLATFORM=windows
        if ! wine_session_start "$wine" "$windows_build"; then
            echo "start-up under Wine not timed: its display or Wine did not come up" >&2
            exit 0
        fi
        echo "-- start-up under Wine, Xvfb with openbox"
        "${pin[@]}" bash "$scripts/../cmake/wine-run.sh" "$wine" "$app" --rounds 11 --summary |
            keep_summary "Windows (Wine)" || exit 1
    )
}

# Program and floor side by side, per system: the program's median start-up against each floor's,
# so that a regression on either system shows in one place.
print_summary() {
    [[ -s "$summary" ]] || return 0
    echo
    echo "-- start-up on Xvfb with openbox: median ms from a process's start to its first paint"
    awk -F '\t' '
        { for (i = 1; i <= 2; ++i) if (length($i) > width[i]) width[i] = length($i); row[NR] = $0 }
        END {
            if (width[1] < 6) width[1] = 6
            if (width[2] < 5) width[2] = 5
            text = "%-" width[1] "s  %-" width[2] "s"
            printf text "  %9s  %9s  %6s\n", "system", "floor", "program", "floor", "ratio"
            for (n = 1; n <= NR; ++n) {
                split(row[n], f, "\t")
                printf text "  %9.1f  %9.1f  %5.2fx\n", f[1], f[2], f[3], f[4], f[3] / f[4]
            }
        }' "$summary"
}

app="$(find_benchmark grevmir_bench_startup)"
if [[ -n "$app" ]]; then
    startup_on_x "$app" || status=1
else
    echo "missing benchmark: grevmir_bench_startup" >&2
    status=1
fi
if [[ -n "$windows_build" ]]; then
    startup_under_wine "$windows_build" || status=1
fi
print_summary
exit "$status"
