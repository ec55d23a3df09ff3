#!/usr/bin/env bash
# Cross-builds the whole project for 64-bit Windows with mingw-w64: grevmir-pbm-tool.exe, zip.exe,
# grevmir-savinfo.exe and the tests, linked statically on the Windows toolkit (a static Qt and
# libzip that scripts/build-windows-toolkit.sh builds once into its cache).
#
#   bash scripts/build-windows.sh [build folder, default build/windows] [CMake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build/windows}"
shift || true
jobs="$(nproc)"

toolkit="$(bash scripts/build-windows-toolkit.sh | tail -1)"

# The windows preset: the mingw-w64 toolchain on the toolkit, GoogleTest built from the sources of
# Debian's googletest package, since the installed one is for Linux.
echo "== Windows build in $build"
mkdir -p "$(dirname "$build")"
# A build folder made on another toolkit keeps that toolkit's Qt in its cache: begin it afresh.
cache="$build/CMakeCache.txt"
if [[ -f "$cache" ]] && ! grep -q "^Qt6_DIR:PATH=$toolkit/" "$cache"; then
    echo "== the toolkit changed: configuring $build afresh"
    rm -rf "$cache" "$build/CMakeFiles"
fi
GREVMIR_WINDOWS_TOOLKIT="$toolkit" cmake --preset windows -B "$build" "$@" \
    >"$build.configure.log" 2>&1 ||
    {
        tail -40 "$build.configure.log" >&2
        exit 1
    }
cmake --build "$build" -j "$jobs"
