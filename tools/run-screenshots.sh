#!/bin/sh
# Runs the picture-taking tests in a real X server (Xvfb) so that a person can look at the
# windows: every test whose name holds "Snapshot", "Screenshot" or "Picture", the pixel checks
# of what is drawn ("Drawn"), a dialog over a 12-unit stack's window on a 1024 x 768 screen,
# and the main window with its front panels (stand-alone, five and six units). The PNGs land in
# the build folder's "screenshots" folder.
# Usage: tools/run-screenshots.sh [build folder, default build-test]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-test}
OUT="$(cd "$BUILD" && pwd)/screenshots"
mkdir -p "$OUT"
status=0
for t in $(find "$BUILD/tests" -maxdepth 2 -type f -name '*_tests' -perm -u+x | sort); do
  if "$t" --gtest_list_tests 2>/dev/null | grep -Eq 'Snapshot|Screenshot|Picture|Drawn'; then
    echo "== $(basename "$t")"
    QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 VT_SOURCE_DIR="$(pwd)" VT_BINARY_DIR="$OUT" \
      xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$t" --gtest_filter='*Snapshot*:*Screenshot*:*Picture*:*Drawn*' || status=1
  fi
done
# A dialog centred over the window of a 12-unit stack, on a 1024 x 768 screen.
DIALOGS="$BUILD/tests/dialogs/dialogs_agent_tests"
if [ -x "$DIALOGS" ]; then
  echo "== $(basename "$DIALOGS") (1024 x 768)"
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 VT_SOURCE_DIR="$(pwd)" VT_BINARY_DIR="$OUT" \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$DIALOGS" --gtest_filter='TwelveUnitStack.*' || status=1
fi
# The front panels: the stand-alone window and five- and six-unit stacks against the simulated switch.
PANELS="$BUILD/tests/front_panels/front_panels_agent_tests"
if [ -x "$PANELS" ]; then
  echo "== $(basename "$PANELS")"
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 VT_SOURCE_DIR="$(pwd)" VT_PANEL_PNG_DIR="$OUT" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$PANELS" --gtest_filter='*Standalone*:*FiveUnits*:*SixUnits*' || status=1
fi
ls "$OUT"/*.png 2>/dev/null || true
exit $status
