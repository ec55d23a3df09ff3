#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the example saves.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh run
cmake --preset release
cmake --build build/release -j "$(nproc)"

# The program starts in the current folder unless it stored another one on an earlier exit.
cd examples
"$root/build/release/bin/grevmir-savinfo" ./*.sav ./*.SAV 2>/dev/null || true
exec "$root/build/release/bin/grevmir-pbm-tool"
