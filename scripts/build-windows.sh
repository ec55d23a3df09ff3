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

# GoogleTest is built from the sources of Debian's googletest package, since the installed one is
# for Linux.
echo "== Windows build in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DGREVMIR_WINDOWS_TOOLKIT="$toolkit" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DGREVMIR_BUILD_BENCH=OFF \
    -DGREVMIR_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "$@" >"$build.configure.log" 2>&1 ||
    {
        tail -40 "$build.configure.log" >&2
        exit 1
    }
cmake --build "$build" -j "$jobs"
