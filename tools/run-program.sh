#!/bin/sh
# Builds the program and runs it against the simulated switch, as the management host
# would start it: "/I127.0.0.1", "/R" and "/W" on the command line, the agent port and
# the SNMP version in the per-device configuration file, the paths in the registry file.
#   tools/run-program.sh            SNMPv2c
#   VT_V3=1 tools/run-program.sh    SNMPv3 authPriv (MD5, DES) as user md5des
# VT_PROFILE=<file> picks another switch profile (tools/simswitch/profiles).
# While it runs, lines appended to the switch's control file change it (see the README).
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
./tools/setup-deps.sh
BUILD=${VT_PROGRAM_BUILD_DIR:-build-program}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target switchmanager -j "$(nproc)"
PROGRAM="$ROOT/$BUILD/main_window/switchmanager"

PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
PROFILE=${VT_PROFILE:-tools/simswitch/profiles/standalone.txt}
DIR=$(mktemp -d "${TMPDIR:-/tmp}/switchmanager-XXXXXX")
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

# The simulated switch on a free loopback port.
mkdir -p "$DIR/switch" "$DIR/conf" "$DIR/module"
PORT=$("$PY" -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$PY" tools/simswitch/simswitch.py --profile "$PROFILE" --dir "$DIR/switch" --port "$PORT" &
PID=$!
i=0
until MIBS= snmpget -m '' -v2c -c public -t 0.1 -r 0 "127.0.0.1:$PORT" 1.3.6.1.2.1.1.5.0 >/dev/null 2>&1; do
  i=$((i + 1))
  if [ $i -ge 100 ] || ! kill -0 "$PID" 2>/dev/null; then
    echo "The simulated switch did not start." >&2
    [ -f "$DIR/switch/snmpd.log" ] && cat "$DIR/switch/snmpd.log" >&2
    exit 1
  fi
done

# The registry: the module's help path (its folder holds the optional errmsg\ tables)
# and the host's folder of per-device configuration files.
cat > "$DIR/registry.txt" <<EOF
[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Modules\\HelpPath]
1.3.6.1.4.1.32473.11.70.9=$DIR/module/NX812Gdr.hlp
[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]
Path=$DIR/conf/
EOF

# The per-device configuration file: level and protocols are stored zero-based
# (SecurityLevel 2 = authPriv, AuthProtocol 1 = MD5, PrivProtocol 1 = DES, 0 = not set).
if [ "${VT_V3:-0}" = "1" ]; then
  cat > "$DIR/conf/127.0.0.1.cfg" <<EOF
[Program Information]
AgentPort=$PORT
Version=3
ContextName=
ContextEngineID=
SecurityModel=3
SecurityLevel=2
SecurityName=md5des
AuthProtocol=1
PrivProtocol=1
AuthPassword=md5desAuthPass
PrivPassword=md5desPrivPass
EOF
else
  cat > "$DIR/conf/127.0.0.1.cfg" <<EOF
[Program Information]
AgentPort=$PORT
Version=1
ContextName=
ContextEngineID=
SecurityModel=1
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
EOF
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program runs offscreen (message boxes print to stderr). Ctrl-C stops it."
  export QT_QPA_PLATFORM=offscreen VT_MSGBOX_AUTO=1
fi
echo "Simulated switch on 127.0.0.1:$PORT; program folder $DIR"
echo "Switch's control file $DIR/switch/control, SET record $DIR/switch/sets.log"
# The program's current folder keeps its SNMPv3 engine-boots file.
status=0
(cd "$DIR" && VT_REGISTRY_FILE="$DIR/registry.txt" "$PROGRAM" "/I127.0.0.1" "/Rpublic" "/Wprivate") || status=$?
exit $status
