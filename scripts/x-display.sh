# Sourced by the scripts that need an X display of their own: the X-session tests, the Windows
# tests under Wine and the start-up benchmark. Each function returns 1 when its part did not come
# up within a minute; FOLDER/xvfb.log and FOLDER/openbox.log then say why. x_display_pids holds
# what they started, for the caller to end.

x_display_pids=()

# x_display_start FOLDER [WIDTHxHEIGHT]: an Xvfb on a display that it picks free itself, so that
# several can run side by side, exported as DISPLAY once it accepts clients. With -noreset: a
# server resets as its last client leaves, and a client started just then waits behind it.
x_display_start() {
    local folder="$1" size="${2:-1024x768}"
    # Emptied here, not only by the redirection below: that happens in the background, and a
    # number left from an earlier run in the same folder could be read before it.
    : >"$folder/display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    local pid=$!
    x_display_pids+=("$pid")
    local deadline=$((SECONDS + 60))
    until [[ -s "$folder/display" ]]; do
        if ! kill -0 "$pid" 2>/dev/null || ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$folder/display")"
    export DISPLAY
}

# x_window_manager_start FOLDER: openbox on DISPLAY, waited for until it has taken the display.
# One that ends before that is started again, twice at most.
x_window_manager_start() {
    local folder="$1" starts=0 pid=
    local deadline=$((SECONDS + 60))
    : >"$folder/openbox.log"
    until [[ -n "$pid" ]] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if [[ -z "$pid" ]] || ! kill -0 "$pid" 2>/dev/null; then
            ((starts < 3)) || return 1
            starts=$((starts + 1))
            openbox --sm-disable >>"$folder/openbox.log" 2>&1 &
            pid=$!
            x_display_pids+=("$pid")
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
