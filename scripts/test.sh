#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit and window tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the parts without Qt built for
# Windows and run under Wine, the fuzzers for a bounded time, the benchmarks once, which print
# their figures (the start-up on Linux and, from the Windows build, under Wine), and the Debian
# package, built and checked.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
fuzz_seconds="${GREVMIR_FUZZ_SECONDS:-30}"

# Each stage's time, printed again at the end.
stage_started=$SECONDS
stage_times=()
stage_done() {
    stage_times+=("$1: $((SECONDS - stage_started)) s")
    stage_started=$SECONDS
}

bash scripts/install-deps.sh
stage_done "packages"

echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build build/sanitize -j "$jobs"
# The test preset sets the same for the tests; the fuzzers below run with it too.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest_log="$(mktemp)"
windows_log="$(mktemp)"
package_log="$(mktemp)"
trap 'rm -f "$ctest_log" "$windows_log" "$package_log"' EXIT
ctest --preset sanitize -j "$jobs" | tee "$ctest_log"

stage_done "Linux tests"

echo "== Windows: the whole program cross-built with mingw-w64, every test run under Wine"
bash scripts/test-windows.sh build/windows | tee "$windows_log"
stage_done "Windows toolkit, build and tests"

echo "== Fuzzers, ${fuzz_seconds} s each"
cmake --preset fuzz
cmake --build build/fuzz -j "$jobs"
bash tests/fuzz/run-fuzzers.sh build/fuzz "$fuzz_seconds"
stage_done "fuzzers"

echo "== Benchmarks (figures only; no time fails the run)"
cmake --preset bench
cmake --build build/release -j "$jobs"
# The Windows build of the tests above carries the start-up's probes, timed under Wine beside Linux.
bash scripts/run-benchmarks.sh build/release build/windows
stage_done "benchmarks"

echo "== Debian package: lintian, AppStream, its dependencies, its programs run from it unpacked"
deb="$(CMAKE_BUILD_PARALLEL_LEVEL="$jobs" bash scripts/package-linux.sh | tail -n 1)"
bash tests/package/check-deb.sh "$deb" | tee "$package_log"
stage_done "Debian package"

printf 'stage %s\n' "${stage_times[@]}"

# CTest's summaries, Linux and Windows added up with the package's checks, again as the run's last
# line, so that they are not lost behind the benchmarks.
passed=0
failed=0
for log in "$ctest_log" "$windows_log"; do
    summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)"
    log_failed="$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+)/\1/' <<<"$summary")"
    log_total="$(sed -E 's/.* out of ([0-9]+)/\1/' <<<"$summary")"
    passed=$((passed + log_total - log_failed))
    failed=$((failed + log_failed))
done
package_summary="$(grep -E '^package: [0-9]+ passed, [0-9]+ failed$' "$package_log" | tail -1)"
passed=$((passed + $(sed -E 's/^package: ([0-9]+) passed.*/\1/' <<<"$package_summary")))
failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$package_summary")))
echo "tests: $passed passed, $failed failed"
