#!/usr/bin/env bash
# Compares the answers of vorlanix with z3's on the regression files (and
# checks the models and values of those over arrays and functions), on
# random QF_BV scripts, random BTOR2 files, random array and function scripts,
# random quantified scripts and random scripts of every logic (those also
# with cvc5's), and runs slices of the campaign that draws the solver's
# options per script, on QF_BV scripts and on long incremental sessions
# (fixed seeds throughout). scripts/setup.sh installs the oracles.
# Usage: scripts/oracle.sh (no arguments)
# Exit status: 0 all agree, 1 a disagreement, 77 nothing was compared.
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$("$root/scripts/setup.sh" | tail -n 1)
if ! command -v z3 >/dev/null; then
  echo "oracle: skipped: z3 is not installed"
  exit 77
fi
cmake --build "$build_dir" -j "$(nproc)"
solver="$build_dir/vorlanix"
python3 "$root/scripts/oracle.py" --solver "$solver" \
  --files "$root/test/regress" --random 300 --btor2 300 --btor2-arrays \
  --seed 1 -j "$(nproc)"
# The models and values that the regression files over arrays and functions
# print, checked back in z3.
python3 "$root/scripts/check_replies.py" --solver "$solver" \
  --files "$root/test/regress/array" --files "$root/test/regress/fun" \
  --files "$root/test/regress/model" -j "$(nproc)"
python3 "$root/scripts/fuzz_arrays.py" --solver "$solver" \
  --count 300 --seed 1 -j "$(nproc)" --out "$build_dir/fuzz-arrays"
python3 "$root/scripts/fuzz.py" --quant --solver "$solver" \
  --count 300 --seed 1 -j "$(nproc)" --out "$build_dir/fuzz-quant"
python3 "$root/scripts/fuzz_logics.py" --solver "$solver" \
  --generator "$build_dir/test/fuzz/fuzz_print_scripts" --count 2000 --seed 1 \
  -j "$(nproc)" --out "$build_dir/fuzz-logics"
# Long incremental sessions under the preprocessing and abstraction options
# that are off by default, every model checked; then options drawn per
# script. The budgets bound a slow machine, and the counts say how many
# scripts ran.
python3 "$root/scripts/fuzz_options.py" --solver "$solver" --sessions \
  --count 200 --seed 5001 --seconds 180 -j "$(nproc)" \
  --out "$build_dir/fuzz-sessions"
exec python3 "$root/scripts/fuzz_options.py" --solver "$solver" \
  --count 200 --seed 1001 --seconds 300 -j "$(nproc)" \
  --out "$build_dir/fuzz-options"
