#!/usr/bin/env bash
# No program of ours looks for a library in the folder it is started in, nor in any folder that
# it did not name itself: each program, as built and as installed, is started in a folder that
# holds a planted library under the names of the libraries it needs, which would leave a marker
# file there when loaded; and no RPATH or RUNPATH entry of it is empty or relative, which the
# loader would take from the current folder.
#
# Usage: planted-library-test.sh PLANTED_LIBRARY CMAKE BUILD_FOLDER INSTALLED_PROGRAM_FOLDER PROGRAM...
#   INSTALLED_PROGRAM_FOLDER is the program folder below the install prefix; "-" where the build
#   installs no programs.
set -uo pipefail

planted="$1"
cmake="$2"
build="$3"
installed_folder="$4"
shift 4

work="$(mktemp -d)"
pid=""
cleanup() {
    [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

check_search_path() {
    local program="$1" line entries entry
    while IFS= read -r line; do
        entries="${line#*[}"
        entries="${entries%]*}"
        while IFS= read -r entry; do
            if [[ "$entry" != /* ]]; then
                fail "$program: its library search path '$entries' holds '$entry', no folder of its own"
                break
            fi
        done < <(printf '%s\n' "$entries" | tr ':' '\n')
    done < <(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
}

# A fresh folder holding the planted library under each name that program needs, and the names
# of the libraries that everyone's programs need.
plant() {
    local program="$1" folder="$2" name
    rm -rf "$folder"
    mkdir -p "$folder"
    for name in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p') \
        libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libzip.so.4 libz.so.1 libstdc++.so.6; do
        cp "$planted" "$folder/$name"
    done
}

# Runs program in folder as a user would and tells whether it got as far as its own work.
run_in() {
    local program="$1" folder="$2" waited
    case "$(basename "$program")" in
    grevmir-pbm-tool)
        # It has started once Qt has loaded its platform plugin; then it is ended.
        (cd "$folder" && QT_QPA_PLATFORM=offscreen exec "$program" >"$work/out" 2>&1) &
        pid=$!
        for ((waited = 0; waited < 600; ++waited)); do
            if grep -q libqoffscreen "/proc/$pid/maps" 2>/dev/null; then
                kill -KILL "$pid"
                wait "$pid" 2>/dev/null
                pid=""
                return 0
            fi
            if ! kill -0 "$pid" 2>/dev/null; then
                break
            fi
            sleep 0.1
        done
        wait "$pid" 2>/dev/null
        pid=""
        fail "$program did not start in a folder with planted libraries: $(head -c 600 "$work/out")"
        return 1
        ;;
    *)
        # Called without arguments, the command-line programs show their usage.
        (cd "$folder" && exec "$program" >"$work/out" 2>&1)
        local status=$?
        if ((status != 2)) || ! grep -q '^Aufruf: ' "$work/out"; then
            fail "$program did not run in a folder with planted libraries (status $status): $(head -c 600 "$work/out")"
            return 1
        fi
        ;;
    esac
}

check() {
    local program="$1" folder="$work/saves"
    check_search_path "$program"
    plant "$program" "$folder"
    run_in "$program" "$folder"
    if [[ -e "$folder/planted-library-loaded" ]]; then
        fail "$program loaded a library from the folder it was started in"
    fi
}

for program in "$@"; do
    check "$program"
done

if [[ "$installed_folder" == - ]]; then
    :
elif ! "$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
    fail "installing failed: $(tail -c 2000 "$work/install.log")"
else
    for program in "$@"; do
        check "$work/prefix/$installed_folder/$(basename "$program")"
    done
fi

if ((failures > 0)); then
    echo "$failures failures"
    exit 1
fi
echo "every program loads its libraries only from the folders it names"
