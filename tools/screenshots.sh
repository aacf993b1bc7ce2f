#!/usr/bin/env bash
# Takes the README's screenshots of the real program under Xvfb, with a small window
# manager for the frames: the toolbar, then each tool window opened by its shortcut, then
# the roll log with the rows those openings rolled, opened from the menu.
# Usage: tools/screenshots.sh [build dir] [output dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/screenshots}"
source tools/packages.sh
tavu_install_packages shots
mkdir -p "$out"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" TAVU_OUT="$out" TAVU_BIN="$build/bin/tavu"

xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  set -u
  openbox >/dev/null 2>&1 &
  sleep 1
  "$TAVU_BIN" >/dev/null 2>&1 &
  sleep 3
  bar=$(xdotool search --onlyvisible --name "^Tavu$" | head -1)
  press() { xdotool windowactivate --sync "$bar" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$1"; sleep 0.8; }
  shoot() { import -window "$1" "$TAVU_OUT/$2.png"; }
  shoot "$bar" toolbar
  names=(roll check contest other attack defence damage reaction)
  for i in 1 2 3 4 5 6 7 8; do
    press "$i"
    win=$(xdotool getactivewindow)
    xdotool windowmove --sync "$win" 40 400 >/dev/null 2>&1 || true
    sleep 0.5
    shoot "$win" "${names[$((i-1))]}"
    press "$i"
  done
  # Roll log: the tenth entry of the menu.
  press F10
  for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool key Down; sleep 0.1; done
  xdotool key Return; sleep 1
  shoot "$(xdotool search --onlyvisible --name "^Roll log" | head -1)" log
  press v; shoot "$bar" toolbar-vertical; press v
  # Dice by hand, the fourteenth entry of the menu: the check asks for its faces and
  # refuses too few.
  press F10
  for _ in $(seq 14); do xdotool key Down; sleep 0.1; done
  xdotool key Return; sleep 0.5
  press 2
  win=$(xdotool getactivewindow)
  xdotool windowmove --sync "$win" 40 400 >/dev/null 2>&1 || true
  xdotool key Return; sleep 0.5
  xdotool type --delay 80 "35"; xdotool key Return; sleep 0.5
  shoot "$win" by-hand
  xdotool key Escape; press 2
  press x
'
echo "Screenshots in $out"
