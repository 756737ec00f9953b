#!/usr/bin/env bash
# Plays the strategic map of the real game from New Game: the map shows the player's ship, bases and fields
# with their markers and the health, time and credits frame; a right click on an empty point of the map puts
# a go-to marker there and a left click confirms it, after which the ship travels there (its position in the
# log moves toward the point and its marker moves on screen); the wheel zooms and a drag with the right
# button turns the view; a left click on a base selects it and shows its name in the selection panel.
# Usage: map_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
trap 'xdotool mouseup 3 2>/dev/null || true; leave_run_copy' EXIT
# The GUI cursor follows the mouse one to one (slow mode at full slider), so it stays under xdotool's pointer.
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/map_e2e_$1.png"
  echo "$build_dir/map_e2e_$1.png"
}
# Window-relative pixels of a point given as fractions of the 1280 x 800 window.
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.6; }
# Pixels of a region (x y w h, shares of the screen) that pass an fx test.
pixels_where() {
  convert "$1" -crop "$(region "$1" "$2" "$3" "$4" "$5")" +repage -fx "$6 ? 1 : 0" -format '%[fx:round(mean*w*h)]' info:
}
# The last logged map position of the player's ship ("x z").
last_position() { grep -F "Overworld: player ship" OgreLogfile.log | tail -1 | awk '{ print $(NF-1), $NF }'; }

rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 1 # New Game
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not show the map"
sleep 3
point 0.5 0.35

# The map: the frame with its credits, the health bar and the time dots at the bottom left, markers of
# the objects over the dark map, and the player's ship in the middle.
map=$(shot map)
frame_text=$(brightest "$map" 0.02 0.81 0.27 0.05)
health=$(pixels_where "$map" 0.02 0.89 0.27 0.03 'g>0.5 && r<0.4')
markers=$(lit "$map" 0.0 0.1 1.0 0.65)
echo "map: frame text $frame_text, health pixels $health, lit share of the map $markers"
above "$frame_text" 0.5 || fail "no credits text in the status frame"
[[ $health -gt 50 ]] || fail "no health bar in the status frame"
above "$markers" 0.0005 || fail "no markers or objects on the map"
grep -qF "Overworld: player ship shown at" OgreLogfile.log || fail "no player's ship on the map"

# A left click on a base in view selects it: its name in the selection panel at the right.
wait_for_log OgreLogfile.log "Overworld: base " 30 "$game" || fail "no base in view on the map"
base_line=$(grep -F "Overworld: base " OgreLogfile.log | head -1)
base_name=$(echo "$base_line" | sed -E 's/.*Overworld: base (.*) in view at .*/\1/')
read -r base_x base_y <<< "$(echo "$base_line" | awk '{ print $(NF-1), $NF }')"
echo "base: $base_name at $base_x $base_y"
click_at "$base_x" "$base_y" 1
wait_for_log OgreLogfile.log "Overworld: selected $base_name" 10 "$game" || fail "a click on the base did not select it"
point 0.5 0.3
selected=$(shot selected)
panel=$(brightest "$selected" 0.81 0.51 0.17 0.05)
echo "selection panel: name brightness $panel"
above "$panel" 0.5 || fail "the selection panel shows no name"

# A right click on an empty point puts a go-to marker there; a left click confirms the route.
before=$(last_position)
click_at 0.62 0.62 3
click_at 0.62 0.62 1
wait_for_log OgreLogfile.log "Overworld: player ship ordered to" 10 "$game" || fail "the right click gave no order"
ordered=$(grep -F "Overworld: player ship ordered to" OgreLogfile.log | tail -1 | awk '{ print $(NF-1), $NF }')
sleep 6
moving=$(shot moving)
wait_for_log OgreLogfile.log "Overworld: player ship stopped at" 90 "$game" || fail "the ship did not arrive"
after=$(last_position)
echo "ship: from $before, ordered to $ordered, stopped at $after"
awk -v b="$before" -v o="$ordered" -v a="$after" 'BEGIN {
  split(b, p, " "); split(o, q, " "); split(a, r, " ");
  before = (q[1]-p[1])^2 + (q[2]-p[2])^2; after = (q[1]-r[1])^2 + (q[2]-r[2])^2;
  exit !(before > 1 && after < before / 4) }' || fail "the ship did not travel to the ordered point"
point 0.5 0.2
sleep 1
arrived=$(shot arrived)
echo "screen: changed pixels while travelling $(changed "$map" "$moving" 0 0.1 1 0.65)"
[[ $(changed "$map" "$arrived" 0 0.1 1 0.65) -gt 100 ]] || fail "the map on screen did not change as the ship moved"

# The wheel zooms the view in: the picture changes round the pointer, which stays where it was.
for _ in 1 2 3 4 5; do xdotool click 4; sleep 0.1; done
sleep 2
zoomed=$(shot zoomed)
echo "zoom: changed pixels $(changed "$arrived" "$zoomed" 0 0.1 1 0.65)"
[[ $(changed "$arrived" "$zoomed" 0 0.1 1 0.65) -gt 100 ]] || fail "the wheel did not zoom the map"
# A drag with the right button turns the view.
xdotool mousedown 3
sleep 0.3
for step in 1 2 3 4 5 6 7 8; do xdotool mousemove_relative -- 15 0; sleep 0.05; done
xdotool mouseup 3
point 0.5 0.2
sleep 2
dragged=$(shot dragged)
echo "drag: changed pixels $(changed "$zoomed" "$dragged" 0 0.1 1 0.65)"
[[ $(changed "$zoomed" "$dragged" 0 0.1 1 0.65) -gt 100 ]] || fail "the drag did not move the view"
