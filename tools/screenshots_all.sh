#!/usr/bin/env bash
# Takes every window of the real program under Xvfb and a small window manager, at
# QT_SCALE_FACTOR 1, 1.5 and 2, with a light and a dark desktop palette, and with the
# English and the padded text library (texts 40% longer) and each translation, for a
# person to look at. Runs build/bin/tavu_desktop; the padded library is
# build/texts/padded/tavu.dll; a translation (build/bin/tavu-<tag>.dll) is chosen as a
# fresh start chooses it, from the desktop's language (LANGUAGE=<tag>).
# Usage: tools/screenshots_all.sh [build dir] [output dir]
#   TAVU_SHOT_SCALES, TAVU_SHOT_PALETTES and TAVU_SHOT_LIBRARIES narrow the set, for
#   example TAVU_SHOT_SCALES=2 TAVU_SHOT_LIBRARIES="padded pt-BR"; TAVU_SHOT_DISPLAY runs
#   the X server on that display number rather than the first free one.
# Each set goes to <output dir>/<scale>-<palette>-<library>/<window>.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-$build/screenshots}"
source tools/packages.sh
tavu_install_packages shots
scales=(${TAVU_SHOT_SCALES:-1 1.5 2})
palettes=(${TAVU_SHOT_PALETTES:-light dark})
translations=()
for file in "$build"/bin/tavu-*.dll; do
  [[ -e $file ]] && translations+=("$(basename "$file" .dll | sed 's/^tavu-//')")
done
libraries=(${TAVU_SHOT_LIBRARIES:-english padded ${translations[*]}})
[[ -x "$build/bin/tavu_desktop" ]] || { echo "Build tavu_desktop first"; exit 1; }
display=(-a)
[[ -n ${TAVU_SHOT_DISPLAY:-} ]] && display=(-n "$TAVU_SHOT_DISPLAY")

# The English library's path: a translation is found beside it.
library_path() {
  case "$1" in
    padded) echo "$build/texts/padded/tavu.dll" ;;
    *) echo "$build/bin/tavu.dll" ;;
  esac
}

# The desktop's language: English, or the translation's tag.
desktop_language() {
  case "$1" in
    english | padded) echo "en_GB" ;;
    *) echo "${1/-/_}" ;;
  esac
}

# One run of the program: every window in turn, each shot as the window manager frames it.
shoot_set() {
  local folder="$1" scale="$2" palette="$3" library="$4" language="$5"
  local config
  config="$(mktemp -d)"
  mkdir -p "$folder"
  LANGUAGE="$language" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" QT_SCALE_FACTOR="$scale" \
    TAVU_OUT="$folder" TAVU_BIN="$build/bin/tavu_desktop" TAVU_PALETTE="$palette" TAVU_LIBRARY="$library" \
    xvfb-run "${display[@]}" -s '-screen 0 2560x1600x24' bash -c '
    set -u
    openbox >/dev/null 2>&1 &
    sleep 1
    "$TAVU_BIN" --palette "$TAVU_PALETTE" --library "$TAVU_LIBRARY" >/dev/null 2>&1 &
    sleep 3
    bar=$(xdotool search --onlyvisible --name "^Tavu$" | head -1)
    press() { xdotool windowactivate --sync "$bar" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$1"; sleep 0.8; }
    shoot() { import -window "$1" "$TAVU_OUT/$2.png"; }
    # A window below the bar, shot once it has settled there.
    place() { xdotool windowmove --sync "$1" 40 400 >/dev/null 2>&1 || true; sleep 0.5; shoot "$1" "$2"; }
    # The n-th entry of the command menu (separators are skipped by the keys).
    menu() { press F10; for ((k = 0; k < $1; k++)); do xdotool key Down; sleep 0.1; done; xdotool key Return; sleep 1.2; }
    # The bar stays on top: it goes to the corner, the windows below it, so it covers none.
    xdotool windowmove --sync "$bar" 0 0 >/dev/null 2>&1 || true
    shoot "$bar" toolbar
    names=(roll check contest other attack defence damage reaction)
    for i in 1 2 3 4 5 6 7 8; do
      press "$i"
      place "$(xdotool getactivewindow)" "${names[$((i-1))]}"
      press "$i"
    done
    menu 10
    # The only window open with a caption of its own (in any language): the roll log.
    log=$(xdotool search --onlyvisible --name " - Tavu$" | head -1)
    place "$log" log
    xdotool windowclose "$log" 2>/dev/null || xdotool key --window "$log" Escape
    sleep 0.5
    # The modal windows: preferences, dice list editor, About; Escape closes each.
    for entry in "6 preferences" "7 editor" "11 about"; do
      set -- $entry
      menu "$1"
      place "$(xdotool getactivewindow)" "$2"
      xdotool key Escape; sleep 0.6
    done
    # The quick window: quick mode, then the check window rolls with Enter.
    press q; press 2; xdotool key Return; sleep 2
    quick=$(xdotool search --onlyvisible --name "Tavu$" | grep -v "^$bar$" | head -1)
    [[ -n "$quick" ]] && place "$quick" quick
    press q
    # The toolbar in its other displays.
    press v; shoot "$bar" toolbar-vertical
    press i; shoot "$bar" toolbar-vertical-captions
    press i; press s; shoot "$bar" toolbar-vertical-icons
    press s; press v
    press i; shoot "$bar" toolbar-captions
    press i; press s; shoot "$bar" toolbar-icons
    press s
    press x
  '
  rm -rf "$config"
}

for scale in "${scales[@]}"; do
  for palette in "${palettes[@]}"; do
    for library in "${libraries[@]}"; do
      folder="$out/$scale-$palette-$library"
      echo "Shooting $folder"
      shoot_set "$folder" "$scale" "$palette" "$(library_path "$library")" "$(desktop_language "$library")"
    done
  done
done
echo "Screenshots in $out"
