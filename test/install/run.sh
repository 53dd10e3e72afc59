#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a
# client with find_package, and with pkg-config the clients here and the
# examples: C++ at the standard each chooses, C as C99 with -Werror.
set -euo pipefail
build_dir=$1
src_dir=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$src_dir/../../examples" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
pc_dir=$(dirname "$(find "$work/prefix" -name vorlanix.pc)")
lib_dir=$(dirname "$pc_dir")
cmake -S "$src_dir" -B "$work/client" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/client" >/dev/null
LD_LIBRARY_PATH="$lib_dir" "$work/client/client" | grep -q "bvadd"

cflags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags vorlanix)
libs=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --libs vorlanix)
# The package names the include path only: a language standard there would
# warn in every C compile and override a C++ client's own choice.
case "$cflags" in
  *-std=*) echo "vorlanix.pc forces a language standard: $cflags" >&2; exit 1 ;;
esac

c++ -std=c++20 -o "$work/client_pc" "$src_dir/client.cpp" $cflags $libs
LD_LIBRARY_PATH="$lib_dir" "$work/client_pc" >/dev/null
c++ -std=c++23 -Wall -Werror -o "$work/example_cpp" "$examples/bitvector.cpp" $cflags $libs
LD_LIBRARY_PATH="$lib_dir" "$work/example_cpp" | grep -q "^unsat$"

cc -std=c99 -pedantic -Wall -Werror -o "$work/client_c" "$src_dir/client.c" $cflags $libs
LD_LIBRARY_PATH="$lib_dir" "$work/client_c" | grep -q "(bvadd x x) unsat"
cc -std=c99 -pedantic -Wall -Werror -o "$work/example_c" "$examples/c_client.c" $cflags $libs
LD_LIBRARY_PATH="$lib_dir" "$work/example_c" >/dev/null
echo "install test passed"
