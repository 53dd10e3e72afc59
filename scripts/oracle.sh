#!/usr/bin/env bash
# Compares the answers of vorlanix with z3's on the regression files, on
# random QF_BV scripts, random BTOR2 files, random array and function scripts,
# random quantified scripts and random scripts of every logic (those also
# with cvc5's; fixed seeds). Installs Debian's z3 when missing.
# Exit status: 0 all agree, 1 a disagreement, 77 nothing was compared.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v z3 >/dev/null; then
  echo "oracle: installing z3"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq z3 >/dev/null
fi
build_dir=$("$root/scripts/setup.sh" | tail -n 1)
cmake --build "$build_dir" -j "$(nproc)"
if [ ! -x "$build_dir/vorlanix" ]; then
  echo "oracle: skipped: the library has no parser front end yet"
  exit 77
fi
python3 "$root/scripts/oracle.py" --solver "$build_dir/vorlanix" \
  --files "$root/test/regress" --random 300 --btor2 300 --btor2-arrays \
  --seed 1 -j "$(nproc)"
python3 "$root/scripts/fuzz_arrays.py" --solver "$build_dir/vorlanix" \
  --count 300 --seed 1 -j "$(nproc)" --out "$build_dir/fuzz-arrays"
python3 "$root/scripts/fuzz.py" --quant --solver "$build_dir/vorlanix" \
  --count 300 --seed 1 -j "$(nproc)" --out "$build_dir/fuzz-quant"
exec python3 "$root/scripts/fuzz_logics.py" --solver "$build_dir/vorlanix" \
  --generator "$build_dir/test/fuzz/fuzz_print_scripts" --count 2000 --seed 1 \
  -j "$(nproc)" --out "$build_dir/fuzz-logics"
