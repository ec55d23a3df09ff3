#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest: wine-run.sh WINE PROGRAM [ARGUMENTS...]
# Now and then Wine ends a program before it has started: it exits with a failure at once and
# the program writes nothing, where a test program always writes its first line. And now and then
# the host's loader fails its own check while Wine's process is taken down ("Inconsistency
# detected by ld.so"), after the program has ended. Either start is tried again, at most twice,
# and said so on the error output; a program that ran and failed by itself is never run again.
wine="$1"
shift
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
status=0
for attempt in 1 2 3; do
    status=0
    "$wine" "$@" >"$out" 2>"$err" || status=$?
    cat "$err" >&2
    if ((status == 0)); then
        break
    fi
    if [[ ! -s "$out" ]]; then
        echo "wine-run: Wine ended the program with status $status before it wrote anything" \
            "(start $attempt of 3)" >&2
    elif grep -q '^Inconsistency detected by ld.so: dl-fini.c' "$err"; then
        echo "wine-run: the host's loader failed as Wine's process was taken down" \
            "(start $attempt of 3)" >&2
    else
        break
    fi
done
cat "$out"
exit "$status"
