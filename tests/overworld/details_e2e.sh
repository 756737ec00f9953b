#!/usr/bin/env bash
# The map's screens on the real game from New Game, the player's ship wanted from the start: the status frame
# shows the wanted warning; hovering a base names it with the order the ship would take ("Command >> "); a base
# selected on the map shows its model in the selection panel and opens its details screen with the base's 3D
# model in the middle and its facts and description in the side panels; Escape brings the map back; a right
# click on the base sends the ship there; the time dilation box, clicked, reads ACTIVE and, clicked again, lets
# time run.
# Usage: details_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

enter_game_copy "$1" "$2"

# The details screen's facts panel at the left, and the lit share round the model in the middle.
facts() { brightest "$1" 0.02 0.15 0.24 0.3; }
model() { lit "$1" 0.3 0.25 0.4 0.5; }
# 1 once both show, else 0.
details_drawn() { above "$(facts "$1")" 0.5 && above "$(model "$1")" 0.002 && echo 1 || echo 0; }
# Pixels round the model that differ from the details screen's.
left_details() { changed "$details" "$1" 0.3 0.25 0.4 0.5; }

# The player's ship of the shipped start map is wanted for a quarter of an hour.
start_map=Data/MainGame/00-overworld.xml
python3 - "$run_dir/$start_map" > start.xml <<'PY'
import re, sys
text = open(sys.argv[1]).read()
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S).group(0)
sys.stdout.write(text.replace(player, player.replace('</ship_Object>', '<wantedTimer attr1="900"/>\n</ship_Object>')))
PY
rm -f "$start_map"
mv start.xml "$start_map"
grep -qF '<wantedTimer attr1="900"/>' "$start_map" || fail "the start map's player is not wanted"

# The red "Wanted:" of the status frame's wanted line.
wanted_red() { count_where "$1" 0.02 0.845 0.27 0.04 "r>0.6" "g<0.3" "b<0.3"; }
# The selection panel's model preview (the panel's own frame left out).
preview() { lit "$1" 0.815 0.565 0.16 0.21; }
# The hover text below and right of the pointer at X Y.
hover_text() { lit "$1" "$2" "$3" 0.2 0.08; }
hover_at() { hover_text "$1" "$(awk -v v="$base_x" 'BEGIN { print v + 0.02 }')" "$(awk -v v="$base_y" 'BEGIN { print v + 0.02 }')"; }
# The white share of the time dilation box's label: "INACTIVE" all white, "ACTIVE" with a dark "IN".
dilation_label() { white "$1" 0.047 0.946 0.14 0.03; }

start_game
new_game
map_shown map > /dev/null

# While wanted the status frame shows the warning in red.
wanted=$(wait_shot wanted wanted_red 20 40)
echo "wanted: red pixels $(wanted_red "$wanted")"
above "$(wanted_red "$wanted")" 20 || fail "the status frame shows no wanted warning"

# Select a base in view, then its DETAILS button at the foot of the selection panel.
wait_logged "Overworld: base " 1 30 || fail "no base in view on the map"
base_line=$(grep -F "Overworld: base " OgreLogfile.log | head -1)
base_name=$(echo "$base_line" | sed -E 's/.*Overworld: base (.*) in view at .*/\1/')
read -r base_x base_y <<< "$(echo "$base_line" | awk '{ print $(NF-1), $NF }')"

# Hovering the base names it with the order the player's ship would take on it.
resync_cursor
point "$base_x" "$base_y"
wait_logged "Overworld: hovering $base_name, Command >> " 1 20 || fail "hovering the base named no order"
echo "hover: $(last_logged "Overworld: hovering ")"
hover=$(wait_shot hover hover_at 0.01 20)
echo "hover: lit share of the text $(hover_at "$hover")"
above "$(hover_at "$hover")" 0.01 || fail "no hover text beside the pointer"

click_at "$base_x" "$base_y"
wait_logged "Overworld: selected $base_name" 1 10 || fail "a click on the base did not select it"
point 0.5 0.05
selected=$(wait_shot selected preview 0.01 40)
echo "selected: lit share of the preview $(preview "$selected")"
above "$(preview "$selected")" 0.01 || fail "the selection panel shows no model of the base"
click_at 0.895 0.837
wait_logged "Overworld: details of $base_name shown" 1 10 || fail "DETAILS did not open the screen"
point 0.5 0.05
details=$(wait_shot details details_drawn 0.5 40)
facts=$(facts "$details")
model=$(model "$details")
echo "details: facts brightness $facts, lit share round the model $model"
above "$facts" 0.5 || fail "the details screen shows no facts"
above "$model" 0.002 || fail "the details screen shows no model"

# Escape returns to the map.
xdotool key Escape
back=$(wait_shot back left_details 100 20)
moved=$(left_details "$back")
echo "back: changed pixels round the model against the details $moved"
((moved > 100)) || fail "Escape did not leave the details screen"

# The time dilation box, clicked while time runs, reads ACTIVE, and clicked again lets time run. This is done
# away from the bases: the map slows time by itself for a while after it shows, and again while the ship is
# close to a base (the proximity alert), and the box reads ACTIVE then without a click.
wait_logged "Overworld: time dilation off" 1 20 || fail "the map's own slowing of time never ended"
resync_cursor
park
before=$(shot dilation_off)
ons=$(logged "Overworld: time dilation on")
click_at 0.030 0.962
wait_logged "Overworld: time dilation on" $((ons + 1)) 10 || fail "the box did not start time dilation"
park
inactive=$(dilation_label "$before")
bound=$(awk -v v="$inactive" 'BEGIN { print v * 0.85 }')
dilation=$(wait_shot dilation dilation_label "$bound" 20 below)
echo "dilation: white share of the label from $inactive to $(dilation_label "$dilation")"
below "$(dilation_label "$dilation")" "$bound" || fail "the box's label does not read ACTIVE"
offs=$(logged "Overworld: time dilation off")
click_at 0.030 0.962
wait_logged "Overworld: time dilation off" $((offs + 1)) 10 || fail "the box did not end time dilation"

# A right click on the base orders the ship there, which flies off at once and, reaching the base, goes into space
# there (a ship still under way at the base's arrival distance logs no stop first).
resync_cursor
click_at "$base_x" "$base_y" 3
wait_logged "Overworld: ordered onto $base_name" 1 10 || fail "a right click on the base gave no order"
wait_logged "Overworld: encounter built at $base_name" 1 120 || fail "the ordered ship never reached $base_name"
echo "order: the ship reached $base_name"

stop_game
echo "map screens shown"
