#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan) in their own
# build folder and runs each for a bounded time: under a minute all told. Each starts
# from the seeds in tests/fuzz/corpus/<target> (real replies, index and value bytes,
# read only) and keeps what it finds in its build folder.
# Usage: tools/run-fuzz.sh [seconds per target, default 11]
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-11}
BUILD=${VT_FUZZ_BUILD_DIR:-build-fuzz}
TARGETS="fuzz_index_decode fuzz_value_from_vb fuzz_partial_decode fuzz_reply_pdu"
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DVT_FUZZ=ON -DVT_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for t in $TARGETS; do
  cmake --build "$BUILD" --target "$t" -j "$(nproc)"
done
status=0
for t in $TARGETS; do
  corpus="$BUILD/corpus/$t"
  seeds="tests/fuzz/corpus/$t"
  mkdir -p "$corpus" "$BUILD/crashes"
  echo "== $t (${SECONDS_EACH}s)"
  # A crash leaves its input in $BUILD/crashes; turn it into a regular test case.
  ASAN_OPTIONS=detect_leaks=0 "$BUILD/tests/fuzz/$t" -max_total_time="$SECONDS_EACH" \
    -max_len=256 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$BUILD/crashes/$t-" "$corpus" "$seeds" || status=1
done
exit $status
