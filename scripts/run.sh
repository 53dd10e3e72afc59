#!/usr/bin/env bash
# Builds the command-line program and runs it on a file:
#   scripts/run.sh [OPTION...] FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$("$root/scripts/setup.sh" | tail -n 1)
cmake --build "$build_dir" -j "$(nproc)" --target vorlanix-bin >&2
exec "$build_dir/vorlanix" "$@"
