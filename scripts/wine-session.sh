# Sourced by the scripts that run Windows programs under Wine. wine_session_start WINE FOLDER
# makes a Wine prefix in FOLDER/wineprefix, starts an X server of its own with a window manager
# for Qt's windows platform, and keeps one Wine server running until the calling script ends.

source "$(dirname "${BASH_SOURCE[0]}")/x-display.sh"

wine_session_start() {
    local wine="$1" folder="$2"
    wine_loader="$wine"
    wineserver="$(dirname "$wine")/wineserver"
    if [[ ! -x "$wineserver" ]]; then
        wineserver="$(command -v wineserver)"
    fi

    WINEPREFIX="$(cd "$folder" && pwd)/wineprefix"
    export WINEPREFIX
    export WINEARCH=win64
    export WINEDEBUG=-all
    # No offer to install Mono or Gecko.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset WAYLAND_DISPLAY
    # Wine takes the ANSI code page from the locale; this one gives Windows-1252, which
    # AnsiCodePageTest checks.
    export LC_ALL=C.UTF-8

    # An X server of our own: the windows platform draws through Wine's X11 driver. A window
    # manager too, as every Windows desktop has one: without it, Wine waits two seconds for each
    # window that it hides or closes to be let go.
    if ! x_display_start "$folder" 1280x1024; then
        echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    if ! x_window_manager_start "$folder"; then
        echo "openbox did not start: $(cat "$folder/openbox.log")" >&2
        return 1
    fi

    # A server left over from a run that was cut short would make the wait below endless.
    "$wineserver" --kill 2>/dev/null || true
    "$wine" wineboot --init >"$folder/wineboot.log" 2>&1
    "$wineserver" --wait

    # Wine's own background processes start with the first program of a session. Started by a
    # test, they would keep its output pipe open and CTest would wait for them; so a persistent
    # server and one program started here bring them up before the tests.
    "$wineserver" --persistent
    trap 'wine_session_end' EXIT
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1
}

wine_session_end() {
    "$wineserver" --kill 2>/dev/null || true
    kill "${x_display_pids[@]}" 2>/dev/null || true
}
