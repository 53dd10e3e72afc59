#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a
# client with find_package, one with pkg-config and a C client with
# pkg-config.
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

# A C client: the include path only, the C++ flags are not for it.
cflags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags-only-I vorlanix)
libs=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --libs vorlanix)
cc -std=c99 -pedantic -Wall -Werror -o "$work/client_c" "$src_dir/client.c" $cflags $libs
LD_LIBRARY_PATH="$lib_dir" "$work/client_c" | grep -q "(bvadd x x) unsat"
echo "install test passed"
