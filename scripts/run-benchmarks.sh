#!/usr/bin/env bash
# Runs every benchmark of a build once; each prints its figures and its ratio to the floor. The
# whole processes' start-up is then timed again on a real X server, without and with a window
# manager, as a player starts the program; offscreen there is no X connection and no window
# manager on either side, and the window's own work weighs more against a smaller whole.
set -euo pipefail

build="${1:?usage: run-benchmarks.sh BUILD_DIR}"
source "$(dirname "${BASH_SOURCE[0]}")/x-display.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0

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
    # Three cores, as the start-up is measured elsewhere, where the machine has them.
    local pin=()
    if command -v taskset >/dev/null && (($(nproc) >= 3)); then
        pin=(taskset -c 0-2)
    fi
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
        "${pin[@]}" "$app" --process-start-only || exit 1

        if ! x_window_manager_start "$work"; then
            echo "start-up under openbox not timed: openbox did not take the display:" \
                "$(cat "$work/openbox.log")" >&2
            exit 0
        fi
        echo "-- start-up under Xvfb with openbox"
        "${pin[@]}" "$app" --process-start-only || exit 1
    )
}

app="$(find_benchmark grevmir_bench_app)"
if [[ -n "$app" ]]; then
    startup_on_x "$app" || status=1
fi
exit "$status"
