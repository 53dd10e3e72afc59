#!/usr/bin/env bash
# Runs one Java test class with the virtual machine's JNI checks. A line of
# those checks that starts with "WARNING" (local references over capacity,
# a call with an exception pending) fails the case even when the class
# passed.
#   run_java_test.sh JAVA CLASSES LIBRARY TEST_LIBRARY [-D... | -X... | --stdin=FILE]... CLASS [ARGS...]
set -uo pipefail
java=$1 classes=$2 library=$3 test_library=$4
shift 4
props=()
stdin=/dev/null
while [ $# -gt 0 ]; do
  case "$1" in
    -D* | -X*) props+=("$1") ;;
    --stdin=*) stdin=${1#--stdin=} ;;
    *) break ;;
  esac
  shift
done
class=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$java" -Xcheck:jni -XX:+UseSerialGC -XX:TieredStopAtLevel=1 --enable-native-access=ALL-UNNAMED \
  -Dvorlanix.library="$library" -Dvorlanix.test_library="$test_library" "${props[@]}" \
  -cp "$classes" "org.kovaline.ostrel.solvers.vorlanix.api.$class" "$@" <"$stdin" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if grep -q '^WARNING' "$log"; then
  echo "run_java_test: the JNI checks warned"
  exit 1
fi
exit "$status"
