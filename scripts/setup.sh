#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures a build folder. Idempotent; quick when everything is there.
#   scripts/setup.sh              configure build/
#   scripts/setup.sh --sanitize   configure build-sanitize/ with ASan and UBSan
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential git pkg-config python3 cmake ninja-build libgmp-dev
          libcadical-dev libsymfpu-dev default-jdk-headless libgtest-dev
          libbenchmark-dev time)
# Oracles for the comparison tests; optional, the tests skip without them.
optional=(z3 cvc5)

missing=()
for p in "${packages[@]}" "${optional[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${packages[@]}" >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${optional[@]}" >/dev/null 2>&1 ||
    echo "setup: optional oracles not installed: ${optional[*]}"
fi

build_dir="$root/build"
# Warnings in the project's own code fail these builds.
flags=(-DVORLANIX_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir="$root/build-sanitize"
  flags+=(-DVORLANIX_SANITIZE=ON -DVORLANIX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
if [ ! -f "$build_dir/build.ninja" ] ||
   ! grep -q '^VORLANIX_WERROR:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$build_dir" -G Ninja "${flags[@]}" >/dev/null
fi
echo "$build_dir"
