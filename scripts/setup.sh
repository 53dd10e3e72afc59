#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures a build folder. Idempotent; quick when everything is there.
# Usage:
#   scripts/setup.sh              configure build/
#   scripts/setup.sh --sanitize   configure build-sanitize/ with ASan and UBSan
#   scripts/setup.sh --release    configure build-release/: Release, no benchmarks
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)

build_dir="$root/build"
# Warnings in the project's own code fail these builds.
flags=(-DVORLANIX_WERROR=ON)
case "${1:-}" in
  --sanitize)
    build_dir="$root/build-sanitize"
    flags+=(-DVORLANIX_SANITIZE=ON -DVORLANIX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
  --release)
    build_dir="$root/build-release"
    flags+=(-DCMAKE_BUILD_TYPE=Release -DVORLANIX_BENCH=OFF) ;;
  "") ;;
  *) echo "setup.sh: unknown argument '$1': expected none, --sanitize or --release (see --help)" >&2
     exit 2 ;;
esac

packages=(build-essential git pkg-config python3 cmake ninja-build libgmp-dev
          libcadical-dev libsymfpu-dev default-jdk-headless libgtest-dev
          libbenchmark-dev time)
# Oracles for the comparison tests; optional, the tests skip without them.
optional=(z3 cvc5)
# Written when installing the oracles failed, so that later calls do not
# ask the package servers again; remove it to try once more.
oracle_mark="$build_dir/oracles-not-installed"

missing_of() {
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
updated=""
apt_install() {
  if [ -z "$updated" ]; then
    $sudo apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@" >/dev/null
}

mapfile -t missing < <(missing_of "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  apt_install "${missing[@]}"
fi
mapfile -t missing < <(missing_of "${optional[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  if [ -f "$oracle_mark" ]; then
    echo "setup: optional oracles not installed: ${missing[*]} (an earlier attempt failed; remove $oracle_mark to try again)"
  else
    echo "setup: installing the optional oracles ${missing[*]}"
    if ! apt_install "${missing[@]}" 2>/dev/null; then
      mkdir -p "$build_dir"
      : > "$oracle_mark"
      echo "setup: optional oracles not installed: ${missing[*]}; the comparison tests will be skipped, and setup does not try again while $oracle_mark exists"
    fi
  fi
fi

if [ ! -f "$build_dir/build.ninja" ] ||
   ! grep -q '^VORLANIX_WERROR:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$build_dir" -G Ninja "${flags[@]}" >/dev/null
fi
echo "$build_dir"
