#!/usr/bin/env bash
# Checks the C functions against functions.txt (the 168 names of the
# interface, one per line):
#   check_functions.sh exports LIBRARY HEADER  the library exports exactly
#                                              them, the header declares them
#   check_functions.sh calls SOURCE_DIR        the C tests call every one
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
expected="$here/functions.txt"
case "$1" in
  exports)
    nm -D --defined-only "$2" | awk '{print $3}' | grep '^vorlanix_' | sort |
      diff -u "$expected" - || { echo "exported C functions differ"; exit 1; }
    grep -oE '\bvorlanix_[a-z0-9_]+\(' "$3" | tr -d '(' | sort -u |
      diff -u "$expected" - || { echo "declared C functions differ"; exit 1; }
    ;;
  calls)
    missing=0
    while read -r name; do
      # A call, or a function pointer in a table of cases.
      if ! grep -qE "\\b$name\\b *[(,)]" "$2"/*.c; then
        echo "not called by the C tests: $name"
        missing=1
      fi
    done < "$expected"
    exit $missing
    ;;
  *) echo "usage: $0 exports LIBRARY HEADER | calls SOURCE_DIR"; exit 2 ;;
esac
