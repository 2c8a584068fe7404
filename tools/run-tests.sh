#!/bin/sh
# Builds everything with the sanitizers on and runs every test, then the fuzz targets
# for a bounded time.
# Usage: tools/run-tests.sh [ctest arguments], e.g. -LE agent for the quick tests only
# (the fuzz run is skipped when arguments are given).
set -eu
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
BUILD=${VT_TEST_BUILD_DIR:-build-test}
# -O1 with line tables keeps the sanitized build quick on two cores and its reports readable.
cmake -S . -B "$BUILD" -DVT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
(cd "$BUILD" && ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@")
if [ $# -eq 0 ]; then
  ./tools/run-screenshots.sh "$BUILD"
  ./tools/run-fuzz.sh 11
fi
