#!/usr/bin/env bash
# Cross-builds everything that needs no Qt for 64-bit Windows with mingw-w64 and runs its tests
# under Wine, in a Wine prefix of the build folder's own, with Windows-1252 as the ANSI code page.
# Exits non-zero when a Windows test fails.
#
#   bash scripts/test-windows.sh [build folder, default build/windows]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build/windows}"
jobs="$(nproc)"

bash scripts/install-deps.sh

# The archiver needs libzip, which Debian does not ship for mingw-w64. GoogleTest is built from
# the sources of Debian's googletest package, since the installed one is for Linux.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DGREVMIR_BUILD_GUI=OFF -DGREVMIR_BUILD_BENCH=OFF -DGREVMIR_BUILD_ARCHIVER=OFF \
    -DGREVMIR_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$build" -j "$jobs"

# The loader that the toolchain file found and CTest runs the tests with.
wine="$(sed -n 's/^GREVMIR_WINE:FILEPATH=//p' "$build/CMakeCache.txt")"
if [[ ! -x "$wine" ]]; then
    echo "no Wine loader found (install wine64)" >&2
    exit 1
fi
wineserver="$(dirname "$wine")/wineserver"
if [[ ! -x "$wineserver" ]]; then
    wineserver="$(command -v wineserver)"
fi

WINEPREFIX="$(cd "$build" && pwd)/wineprefix"
export WINEPREFIX
export WINEARCH=win64
export WINEDEBUG=-all
# No offer to install Mono or Gecko, and no window.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Wine takes the ANSI code page from the locale; this one gives Windows-1252, which
# AnsiCodePageTest checks.
export LC_ALL=C.UTF-8

# A server left over from a run that was cut short would make the wait below endless.
"$wineserver" --kill 2>/dev/null || true
"$wine" wineboot --init >"$build/wineboot.log" 2>&1
"$wineserver" --wait

# Wine's own background processes start with the first program of a session. Started by a test,
# they would keep its output pipe open and CTest would wait for them; so a persistent server and
# one program started here bring them up before the tests.
"$wineserver" --persistent
trap '"$wineserver" --kill 2>/dev/null || true' EXIT
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120
