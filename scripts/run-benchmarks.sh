#!/usr/bin/env bash
# Runs every benchmark of a build once; each prints its figures and its ratio to the floor. The
# whole processes' start-up is then timed again on a real X server, without and with a window
# manager, as a player starts the program; offscreen there is no X connection and no window
# manager on either side, and the window's own work weighs more against a smaller whole.
set -euo pipefail

build="${1:?usage: run-benchmarks.sh BUILD_DIR}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0

find_benchmark() {
    find "$build" -type f -name "$1" -perm -u+x -print -quit
}

for name in grevmir_bench_save grevmir_bench_window grevmir_bench_hover grevmir_bench_app; do
    binary="$(find_benchmark "$name")"
    if [[ -z "$binary" ]]; then
        echo "missing benchmark: $name" >&2
        status=1
        continue
    fi
    echo "-- $name"
    "$binary" || status=1
done

# Waits up to 30 s for the command to succeed.
wait_until() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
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
    # Three cores, as the start-up is measured elsewhere, where the machine has them.
    local pin=()
    if command -v taskset >/dev/null && (($(nproc) >= 3)); then
        pin=(taskset -c 0-2)
    fi
    local work
    work="$(mktemp -d)"
    (
        pids=()
        trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
        export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
        mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
        # No session bus, and one that answers at once that it is not there: without an address
        # the D-Bus library starts one through the X display, and the first window waits for it.
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
        # Without -noreset the server resets as its last client leaves, which it always is here
        # without a window manager; the next probe's start then waits behind that reset, some
        # 5-8 ms, and more after a window with text than after an empty one. A player's display
        # always has other clients.
        Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$work/display" \
            2>"$work/xvfb.log" &
        pids+=($!)
        if ! wait_until test -s "$work/display"; then
            echo "start-up on X not timed: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
            exit 0
        fi
        export DISPLAY=":$(head -n 1 "$work/display")"
        echo "-- start-up under Xvfb, no window manager"
        "${pin[@]}" "$app" --process-start-only || exit 1

        # A window manager that ends before it took the display is started again, twice at most.
        local starts=0 openbox_pid=
        wm_ready() {
            if ! kill -0 "$openbox_pid" 2>/dev/null; then
                ((starts < 3)) || return 2
                starts=$((starts + 1))
                openbox --sm-disable >>"$work/openbox.log" 2>&1 &
                openbox_pid=$!
                pids+=("$openbox_pid")
                return 1
            fi
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
        }
        if ! wait_until wm_ready; then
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
