#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan on; clang's own
# warnings are not errors here, the gcc builds hold the code to -Werror) and runs them
# side by side, each for a bounded time on its seed corpus plus the inputs it
# finds. Fails on a crash, a sanitizer report, a leak or an input over 10 s.
# Usage: scripts/fuzz_targets.sh [SECONDS [TARGET...]]
#   SECONDS per target (default 60); TARGET: smt2_bytes, smt2_script,
#   btor2, c_api (default all)
# Inputs found are kept in build-fuzz/corpus/<target>; crash reproducers in
# build-fuzz/artifacts/.
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz_targets.sh: SECONDS must be a number, not '$seconds' (see --help)" >&2
               exit 2 ;;
esac
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(smt2_bytes smt2_script btor2 c_api)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: installing clang"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang >/dev/null
fi
major=$(clang++ -dumpversion | cut -d. -f1)
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzz: installing libFuzzer (libclang-rt-$major-dev)"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "libclang-rt-$major-dev" >/dev/null
fi

"$root/scripts/setup.sh" >/dev/null  # the other packages
build_dir="$root/build-fuzz"
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja \
    -DVORLANIX_FUZZ=ON -DVORLANIX_TESTS=OFF -DVORLANIX_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build_dir/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t"
  "$build_dir/test/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/$t-" \
    "$build_dir/corpus/$t" "$root/test/fuzz/corpus/$t" \
    >"$build_dir/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz: $t: $(grep -m1 'stat::number_of_executed_units' "$build_dir/fuzz_$t.log" | awk '{print $2}') inputs, no fault"
  else
    status=1
    echo "fuzz: $t FAILED; its log:"
    grep -v '^#[0-9]' "$build_dir/fuzz_$t.log" | tail -n 60
  fi
done
exit $status
