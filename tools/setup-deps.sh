#!/bin/sh
# Installs the Debian packages the build, the tests and the simulated switch need.
# Idempotent: does nothing when everything is present.
set -eu
PKGS="build-essential cmake pkg-config libgtest-dev libgmock-dev python3 \
qt6-base-dev libsnmp-dev snmpd snmp libjpeg-dev libssl-dev \
xvfb xauth imagemagick clang libclang-rt-14-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
# snmpd's package may start the system's own agent on port 161; it is left as it is: the
# tests and tools/run-program.sh start their own agents on free loopback ports.
