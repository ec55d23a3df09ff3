#!/usr/bin/env bash
# Cross-builds the whole project for 64-bit Windows with mingw-w64, on the static Qt and libzip of
# scripts/build-windows-toolkit.sh, and runs every test under Wine: in a Wine prefix of the build
# folder's own, with Windows-1252 as the ANSI code page, the window tests on Qt's windows
# platform in an X server of their own (Xvfb). Exits non-zero when a Windows test fails.
#
#   bash scripts/test-windows.sh [build folder, default build/windows]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build/windows}"
jobs="$(nproc)"

bash scripts/install-deps.sh
bash scripts/build-windows.sh "$build"

# The loader that the toolchain file found and CTest runs the tests with.
wine="$(sed -n 's/^GREVMIR_WINE:FILEPATH=//p' "$build/CMakeCache.txt")"
if [[ ! -x "$wine" ]]; then
    echo "no Wine loader found (install wine64)" >&2
    exit 1
fi
source scripts/wine-session.sh
wine_session_start "$wine" "$build"

# Still open under Wine: the drive list's tests expect the Linux volumes and home entry, and the
# delete tests look for the save in the freedesktop trash of the test's data folder, which Wine's
# recycle bin does not take from the test's environment.
not_yet='^(grevmir_window_lists|grevmir_actions_delete)$'
echo "== Windows tests under Wine (not yet run there: $not_yet)"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -E "$not_yet"
