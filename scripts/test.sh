#!/usr/bin/env bash
# Builds and runs every test.
# Usage:
#   scripts/test.sh              the regular build
#   scripts/test.sh --sanitize   a separate build with ASan and UBSan
#   scripts/test.sh --release    a separate Release build (no benchmarks)
#   scripts/test.sh --oracle     answers compared with z3's (scripts/oracle.sh)
#   scripts/test.sh --fuzz       each libFuzzer target for a minute (scripts/fuzz_targets.sh)
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
case "$#:${1:-}" in
  0:|1:--sanitize|1:--release) ;;
  1:--oracle) exec "$root/scripts/oracle.sh" ;;
  1:--fuzz) exec "$root/scripts/fuzz_targets.sh" 60 ;;
  *) echo "test.sh: unknown arguments '$*': expected none, --sanitize, --release, --oracle or --fuzz" >&2
     exit 2 ;;
esac
build_dir=$("$root/scripts/setup.sh" "$@" | tail -n 1)
jobs=$(nproc)

cmake --build "$build_dir" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$jobs"
