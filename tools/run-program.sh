#!/bin/sh
# Builds and runs the program against the simulated switch.
# The program is not built yet: for now this starts the simulated switch on a
# free loopback port (stand-alone profile, or VT_PROFILE=<file>), prints where it
# listens and its credentials, and keeps it running until Ctrl-C.
set -eu
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
PROFILE=${VT_PROFILE:-tools/simswitch/profiles/standalone.txt}
DIR=$(mktemp -d "${TMPDIR:-/tmp}/simswitch-XXXXXX")
PID=""
cleanup() {
  if [ -n "$PID" ]; then
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=""
  fi
  rm -rf "$DIR"
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT TERM

PORT=$("$PY" -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$PY" tools/simswitch/simswitch.py --profile "$PROFILE" --dir "$DIR" --port "$PORT" --announce &
PID=$!
i=0
while [ $i -lt 100 ] && kill -0 "$PID" 2>/dev/null; do
  if MIBS= snmpget -m '' -v2c -c public -t 0.1 -r 0 "127.0.0.1:$PORT" 1.3.6.1.2.1.1.5.0 >/dev/null 2>&1; then
    echo "The program is not built yet. The simulated switch answers on 127.0.0.1:$PORT; Ctrl-C stops it."
    break
  fi
  i=$((i + 1))
done
status=0
wait "$PID" || status=$?
PID=""
# Reached only when the agent ends by itself: a bad profile or a port in use.
echo "The simulated switch stopped (status $status)." >&2
[ -f "$DIR/snmpd.log" ] && cat "$DIR/snmpd.log" >&2
exit 1
