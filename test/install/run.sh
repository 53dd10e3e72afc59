#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a
# client with find_package and one with pkg-config.
set -euo pipefail
build_dir=$1
src_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
pc_dir=$(dirname "$(find "$work/prefix" -name vorlanix.pc)")
lib_dir=$(dirname "$pc_dir")
cmake -S "$src_dir" -B "$work/client" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/client" >/dev/null
LD_LIBRARY_PATH="$lib_dir" "$work/client/client" | grep -q "bvadd"

flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs vorlanix)
c++ -o "$work/client_pc" "$src_dir/client.cpp" $flags
LD_LIBRARY_PATH="$lib_dir" "$work/client_pc" >/dev/null
echo "install test passed"
