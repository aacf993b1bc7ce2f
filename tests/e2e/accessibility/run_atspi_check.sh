#!/usr/bin/env bash
# Runs the screen-reader check (atspi_check.py) on the built Tavu: a display of its own
# with openbox, a session bus of its own, and the accessibility bus that the session bus
# starts on demand. Fails, never skips, when any of them cannot start.
# Usage: run_atspi_check.sh <tavu program> <work folder>
set -euo pipefail
tavu=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
for program in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$program" >/dev/null || { echo "FAIL: $program is missing (tools/packages.sh installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number to the descriptor.
mkfifo "$work/display"
exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <&3 || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export LANGUAGE=en_GB NO_AT_BRIDGE=0
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$tavu"
