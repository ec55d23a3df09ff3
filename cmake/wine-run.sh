#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest: wine-run.sh WINE PROGRAM [ARGUMENTS...]
# Now and then Wine ends a program before it has started: it exits with a failure at once and
# the program writes nothing, where a test program always writes its first line. Such a start
# is tried again, at most twice, and said so on the error output; a program that ran and failed
# is never run again.
wine="$1"
shift
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
for attempt in 1 2 3; do
    status=0
    "$wine" "$@" >"$out" || status=$?
    if ((status == 0)) || [[ -s "$out" ]]; then
        break
    fi
    echo "wine-run: Wine ended the program with status $status before it wrote anything" \
        "(start $attempt of 3)" >&2
done
cat "$out"
exit "$status"
