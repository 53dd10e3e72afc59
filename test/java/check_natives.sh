#!/usr/bin/env bash
# Checks the Java natives:
#   check_natives.sh exports LIBRARY HEADER  the library exports exactly the
#                                            241 functions the header declares
#   check_natives.sh calls SOURCE_DIR        every native of VorlanixNativeJNI
#                                            is called by a test class
set -euo pipefail
case "$1" in
  exports)
    declared=$(grep -oE '\bJava_[A-Za-z0-9_]+' "$3" | sort -u)
    count=$(wc -l <<<"$declared")
    [ "$count" -eq 241 ] || { echo "the header declares $count natives, not 241"; exit 1; }
    nm -D --defined-only "$2" | awk '{print $3}' | grep '^Java_' | sort |
      diff -u <(echo "$declared") - || { echo "exported natives differ"; exit 1; }
    ;;
  calls)
    class="$2/VorlanixNativeJNI.java"
    names=$(grep -oE 'static native [A-Za-z]+ [A-Za-z0-9_]+\(' "$class" |
            sed -E 's/.* ([A-Za-z0-9_]+)\($/\1/' | sort -u)
    # A call, or a method reference in a table of cases.
    used=$(find "$2" -name '*.java' ! -name VorlanixNativeJNI.java -exec cat {} + |
           grep -oE '(\b[A-Za-z0-9_]+ *\(|::[A-Za-z0-9_]+)' | tr -d ':( ' | sort -u)
    missing=$(comm -23 <(echo "$names") <(echo "$used"))
    if [ -n "$missing" ]; then
      echo "not called by the Java tests:"
      echo "$missing"
      exit 1
    fi
    ;;
  *) echo "usage: $0 exports LIBRARY HEADER | calls SOURCE_DIR"; exit 2 ;;
esac
