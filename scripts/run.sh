#!/usr/bin/env bash
# Builds the command-line program and runs it on a file.
# Usage: scripts/run.sh [OPTION...] FILE
#   OPTION: the program's own (build/vorlanix --help lists them)
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$("$root/scripts/setup.sh" | tail -n 1)
cmake --build "$build_dir" -j "$(nproc)" --target vorlanix-bin >&2
exec "$build_dir/vorlanix" "$@"
