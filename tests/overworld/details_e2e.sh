#!/usr/bin/env bash
# The map's screens on the real game from New Game: a base selected on the map opens its details screen with
# the base's 3D model in the middle and its facts and description in the side panels; Escape brings the map back.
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

start_game
new_game
map_shown map > /dev/null

# Select a base in view, then its DETAILS button at the foot of the selection panel.
wait_logged "Overworld: base " 1 30 || fail "no base in view on the map"
base_line=$(grep -F "Overworld: base " OgreLogfile.log | head -1)
base_name=$(echo "$base_line" | sed -E 's/.*Overworld: base (.*) in view at .*/\1/')
read -r base_x base_y <<< "$(echo "$base_line" | awk '{ print $(NF-1), $NF }')"
click_at "$base_x" "$base_y"
wait_logged "Overworld: selected $base_name" 1 10 || fail "a click on the base did not select it"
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
stop_game
echo "details screen shown and closed"
