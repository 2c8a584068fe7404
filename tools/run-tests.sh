#!/bin/sh
# Builds everything with the sanitizers on and runs every test.
# Usage: tools/run-tests.sh [ctest arguments], e.g. -LE agent for the quick tests only.
set -eu
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
BUILD=${VT_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$BUILD" -DVT_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"
