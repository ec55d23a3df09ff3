#!/bin/sh
# Runs each fuzz target for SECONDS on a copy of its seed corpus (the committed seeds stay as
# they are). Exits non-zero when any target finds a crash, a leak or a hang; what it found is
# kept in BUILD_DIR/fuzz-findings.
#
# usage: run-fuzzers.sh BUILD_DIR SECONDS
# BUILD_DIR is configured with CC=clang CXX=clang++ -DGREVMIR_FUZZ=ON -DGREVMIR_SANITIZE=ON.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
case $seconds in
    '' | *[!0-9]*) echo "$0: SECONDS must be a whole number" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../../examples
findings=$build/fuzz-findings
work=$(mktemp -d --tmpdir grevmir-fuzz.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM

failed=0
for pair in grevmir_fuzz_save_summary:save grevmir_fuzz_map_table:maps grevmir_fuzz_unpack:unpack; do
    target=${pair%%:*}
    corpus=${pair#*:}
    binary=$build/tests/fuzz/$target
    if [ ! -x "$binary" ]; then
        echo "$0: $binary is missing; build it first" >&2
        failed=1
        continue
    fi
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp "$here/corpus/$corpus"/* "$work/$target/corpus/"
    # The example saves and their Maps.txt are seeds too (see CMakeLists.txt).
    case $corpus in
        save) cp "$examples"/*.sav "$examples"/*.SAV "$examples"/*/*.sav "$work/$target/corpus/" ;;
        maps) cp "$examples/Maps.txt" "$work/$target/corpus/" ;;
    esac
    echo "== $target: $seconds s"
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/corpus" >"$work/$target/log" 2>&1; then
        failed=1
        mkdir -p "$findings/$target"
        cp "$work/$target/log" "$work/$target/artifacts"/* "$findings/$target/" 2>/dev/null
        echo "$target FAILED; log and inputs in $findings/$target" >&2
        tail -n 40 "$work/$target/log" >&2
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$work/$target/log" | tail -n 2
    fi
done
exit $failed
