#!/usr/bin/env bash
# Runs every benchmark of a build once; each prints its figures and its ratio to the floor.
set -euo pipefail

build="${1:?usage: run-benchmarks.sh BUILD_DIR}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
for name in grevmir_bench_save grevmir_bench_window grevmir_bench_hover grevmir_bench_app; do
    binary="$(find "$build" -type f -name "$name" -perm -u+x -print -quit)"
    if [[ -z "$binary" ]]; then
        echo "missing benchmark: $name" >&2
        status=1
        continue
    fi
    echo "-- $name"
    "$binary" || status=1
done
exit "$status"
