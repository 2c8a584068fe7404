#!/bin/sh
# Keeps N CPUs busy (default: twice the core count) until it is stopped (Ctrl-C, or a kill of
# its process id, which takes the busy loops with it). For running the agent tests the way a
# busy machine runs them:
#   tools/cpu-load.sh & load=$!; (cd build-test && ctest -L agent -j"$(nproc)"); kill $load
set -eu
n=${1:-$(( $(nproc) * 2 ))}
pids=""
trap 'kill $pids 2>/dev/null; exit 0' INT TERM EXIT
i=0
while [ "$i" -lt "$n" ]; do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
    i=$((i + 1))
done
wait
