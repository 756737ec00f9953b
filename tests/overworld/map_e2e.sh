#!/usr/bin/env bash
# Plays the strategic map of the real game from New Game: the map shows the player's ship, bases and fields
# with their markers and the health, time and credits frame; a right click on an empty point of the map puts
# a go-to marker there and a left click confirms it, after which the ship travels there (its position in the
# log moves toward the point and its marker moves on screen); the wheel zooms and a drag with the right
# button turns the view; a left click on a base selects it and shows its name in the selection panel.
# Usage: map_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

enter_game_copy "$1" "$2"

# The last logged map position of the player's ship ("x z").
last_position() { grep -F "Overworld: player ship" OgreLogfile.log | tail -1 | awk '{ print $(NF-1), $NF }'; }
# The map's own measures: the credits text and the health bar of the status frame at the bottom left, and the lit
# share of the map above it, where the markers of the objects show over the dark map.
health() { count_where "$1" 0.02 0.89 0.27 0.03 "g>0.5" "r<0.4"; }
markers() { lit "$1" 0.0 0.1 1.0 0.65; }
# 1 once the frame's text, its health bar and the markers all show, else 0.
map_drawn() {
  above "$(map_frame "$1")" 0.5 && (($(health "$1") > 50)) && above "$(markers "$1")" 0.0005 && echo 1 || echo 0
}
# The brightness of the name in the selection panel at the right.
panel_name() { brightest "$1" 0.81 0.51 0.17 0.05; }
# changed_from BEFORE AFTER: the pixels of the map's view that differ between two screenshots.
changed_from() { changed "$1" "$2" 0 0.1 1 0.65; }
# view_after NAME BEFORE: waits until the view differs from the screenshot BEFORE, then until it has come to rest;
# prints the last screenshot, saved as NAME.
view_after() {
  view_before=$2
  wait_shot "$1" changed_from_before 100 20 > /dev/null
  steady_shot "$1" 0 0.1 1 0.65
}
changed_from_before() { changed_from "$view_before" "$1"; }

start_game
new_game
map_shown map > /dev/null

# The map: the frame with its credits, the health bar and the time dots at the bottom left, markers of
# the objects over the dark map, and the player's ship in the middle.
point 0.5 0.35
map=$(wait_shot map map_drawn 0.5 40)
text=$(map_frame "$map")
bar=$(health "$map")
lit_share=$(markers "$map")
echo "map: frame text $text, health pixels $bar, lit share of the map $lit_share"
above "$text" 0.5 || fail "no credits text in the status frame"
((bar > 50)) || fail "no health bar in the status frame"
above "$lit_share" 0.0005 || fail "no markers or objects on the map"
grep -qF "Overworld: player ship shown at" OgreLogfile.log || fail "no player's ship on the map"

# A left click on a base in view selects it: its name in the selection panel at the right.
wait_logged "Overworld: base " 1 30 || fail "no base in view on the map"
base_line=$(grep -F "Overworld: base " OgreLogfile.log | head -1)
base_name=$(echo "$base_line" | sed -E 's/.*Overworld: base (.*) in view at .*/\1/')
read -r base_x base_y <<< "$(echo "$base_line" | awk '{ print $(NF-1), $NF }')"
echo "base: $base_name at $base_x $base_y"
click_at "$base_x" "$base_y"
wait_logged "Overworld: selected $base_name" 1 10 || fail "a click on the base did not select it"
point 0.5 0.3
selected=$(wait_shot selected panel_name 0.5 20)
name_lit=$(panel_name "$selected")
echo "selection panel: name brightness $name_lit"
above "$name_lit" 0.5 || fail "the selection panel shows no name"

# A right click on an empty point puts a go-to marker there; a left click confirms the route.
before=$(last_position)
click_at 0.62 0.62 3
click_at 0.62 0.62 1
wait_logged "Overworld: player ship ordered to" 1 10 || fail "the right click gave no order"
ordered=$(last_logged "Overworld: player ship ordered to ")
moving=$(shot moving)
wait_logged "Overworld: player ship stopped at" 1 90 || fail "the ship did not arrive"
after=$(last_position)
echo "ship: from $before, ordered to $ordered, stopped at $after"
awk -v b="$before" -v o="$ordered" -v a="$after" 'BEGIN {
  split(b, p, " "); split(o, q, " "); split(a, r, " ");
  before = (q[1]-p[1])^2 + (q[2]-p[2])^2; after = (q[1]-r[1])^2 + (q[2]-r[2])^2;
  exit !(before > 1 && after < before / 4) }' || fail "the ship did not travel to the ordered point"
point 0.5 0.2
arrived=$(view_after arrived "$map")
travelled=$(changed_from "$map" "$arrived")
echo "screen: changed pixels while travelling $(changed_from "$map" "$moving"), after arriving $travelled"
((travelled > 100)) || fail "the map on screen did not change as the ship moved"

# The wheel zooms the view in: the picture changes round the pointer, which stays where it was.
for _ in 1 2 3 4 5; do xdotool click 4; sleep 0.1; done
zoomed=$(view_after zoomed "$arrived")
zoom=$(changed_from "$arrived" "$zoomed")
echo "zoom: changed pixels $zoom"
((zoom > 100)) || fail "the wheel did not zoom the map"
# A drag with the right button turns the view.
xdotool mousedown 3
sleep 0.3
for _ in 1 2 3 4 5 6 7 8; do xdotool mousemove_relative -- 15 0; sleep 0.05; done
xdotool mouseup 3
point 0.5 0.2
dragged=$(view_after dragged "$zoomed")
turn=$(changed_from "$zoomed" "$dragged")
echo "drag: changed pixels $turn"
((turn > 100)) || fail "the drag did not move the view"
stop_game
