#!/usr/bin/env bash
# A new player's first hour on the real game, from New Game on the shipped start map, done the way the game's own
# Guide tells it, with the mouse as a new player has it (the options' mouse factor untouched): the map shows;
# hovering Fort Halden names it beside the pointer; the map order on a base (the order button, the right mouse
# button, on Fort Halden) sends the ship there, and reaching the fort builds space there by itself, where the
# ship's view shows; targeted with the next-target key, the fort takes the ship in as it flies on into the bay; the
# docked screens show the base, its commerce and its missions board, and the launch button takes the ship out again,
# where, once the HUD reads OVERWORLD - AVAILABLE, the overworld key takes it back to the map; a quick save keeps
# that map, and the in-game menu's Load Game and Continue Last load it over the running game, which shows the loaded
# map with the ship where it was saved. Screenshots of each step are checked and kept in BUILD_DIR.
# Usage: firsthour_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"
source "$here/../support/mission_texts.sh"
source "$here/../support/base_board.sh"

enter_game_copy "$1" "$2"
# The mouse settings a new game starts with: the drawn cursor must stay under the pointer by itself.
rm -f Config/gameplayConfig.cfg1
trap 'xdotool mouseup 3 keyup s 2>/dev/null || true; leave_run_copy' EXIT

# The word after the HUD's "OVERWORLD -" at the top right: a red "UNAVAILABLE" while space may not be left, a green
# "AVAILABLE" once it may; leave_allowed is the green word's pixels while no red one shows, else 0.
leave_refused() { count_where "$1" 0.845 0.1 0.06 0.02 "r>0.6" "g<0.3" "b<0.3"; }
leave_allowed() {
  if below "$(leave_refused "$1")" 5; then count_where "$1" 0.845 0.1 0.06 0.02 "g>0.6" "r<0.5" "b<0.5"; else echo 0; fi
}

start_game
new_game
map=$(map_shown map)

# The map order on the fort: a right click on its drawn marker, which stands 0.035 of the window below its place
# (made again while no order follows).
wait_logged "Overworld: base Fort Halden in view at " 1 60 || fail "Fort Halden is not in view on the map"
read -r fort_u fort_v <<< "$(last_logged "Overworld: base Fort Halden in view at ")"
icon_v=$(awk -v v="$fort_v" 'BEGIN { print v + 0.035 }')
echo "Fort Halden on the map at $fort_u $fort_v, its marker at $fort_u $icon_v"

# Hovering the fort names it in white just right of and below the pointer, where the map is dark.
hover_name() {
  count_where "$1" "$(awk -v u="$fort_u" 'BEGIN { print u + 0.02 }')" "$(awk -v v="$icon_v" 'BEGIN { print v + 0.015 }')" \
    0.07 0.025 'r>0.8' 'g>0.8' 'b>0.8'
}
resync_cursor
point "$fort_u" "$icon_v"
wait_logged "Overworld: hovering Fort Halden" 1 20 || fail "hovering Fort Halden named nothing"
hovered=$(wait_shot hover_fort hover_name $(($(hover_name "$map") + 60)) 20)
echo "hover: white pixels beside the pointer $(hover_name "$map") before, $(hover_name "$hovered") on the fort"
above "$(hover_name "$hovered")" $(($(hover_name "$map") + 60)) || fail "no name drawn beside the pointer on Fort Halden"

hops=$(hops_ended)
for ((try = 0; try < 3; try++)); do
  click_at "$fort_u" "$icon_v" 3
  wait_logged "Overworld: ordered onto Fort Halden" 1 10 && break
done
logged_at_least "Overworld: ordered onto Fort Halden" 1 || fail "the right click on Fort Halden gave no order"
# The pointer goes out of the way while the ship flies: once space is built, moving the mouse steers the ship.
park
# Reaching the fort builds space there by itself, as the Guide says: the fort's station and its ships, and the
# ship's view, with no key pressed. The ship may still be under way on the map when it reaches the fort's arrival
# distance, so no stop is logged first.
wait_logged "Overworld: encounter built at " 1 120 || fail "reaching Fort Halden built no space there"
built=$(last_logged "Overworld: encounter built at ")
echo "encounter: $built"
[[ "$built" == "Fort Halden with "* ]] || fail "space was not built at Fort Halden: $built"
wait_hop_end "$hops"
space=$(space_shown arrived)
above "$(leave_refused "$space")" 20 || fail "the HUD does not read OVERWORLD - UNAVAILABLE next to the fort"

# Coming from the start the ship faces the fort's bay. The next-target key (comma), pressed again a second later
# while the ship has not docked, makes the fort its target sooner or later, and flying straight on at its cruise the
# ship comes into the bay (or rests there against the fort's rock) with the fort targeted and docks: what the Guide
# tells a new player.
docks=$(logged "Docked: screen DockedMain shown")
# The key steps through every ship, pod, station, planet, base and rock in space, the fort after the ships: the
# more ships came to the fort, the more presses it takes (about twenty as a rule).
for ((press = 0; press < 120; press++)); do
  hold_keys comma
  wait_space_seconds 1
  logged_at_least "Docked: screen DockedMain shown" $((docks + 1)) && break
done
logged_at_least "Docked: screen DockedMain shown" $((docks + 1)) ||
  fail "flying on with the next-target key pressed, the ship never docked at Fort Halden"
echo "docked at Fort Halden after $((press + 1)) presses of the next-target key"
resync_cursor

# Docked: the main screen, commerce and the missions board, then the launch back into space (the launch's own
# helper keeps its screenshot as "space": the view the fort's space was built with is kept as "arrived").
main_screen_drawn
open_commerce_screen
open_missions_screen
cuts=$(logged "Cutscene: ended")
undock_from_fort
# The launch is shown from outside the base; the ship's view and its HUD take over when that cutscene ends.
wait_logged "Cutscene: ended" $((cuts + 1)) 120 || fail "the launch's cutscene never ended"
space_shown launched > /dev/null
# The launch leaves the ship flying out at its cruise inside the fort's arrival distance, where the HUD reads
# OVERWORLD - UNAVAILABLE; once it reads AVAILABLE, the overworld key takes the ship back to the map.
for ((second = 0; second < 120; second++)); do
  free=$(shot flying_out)
  above "$(leave_allowed "$free")" 20 && break
  wait_space_seconds 1
done
echo "flew out for $second s of space time: AVAILABLE pixels $(leave_allowed "$free")"
above "$(leave_allowed "$free")" 20 || fail "the HUD never read OVERWORLD - AVAILABLE while the ship flew out"
back_on_map map_again > /dev/null

# A quick save of the map; the in-game menu loads the newest save over the running game and the map shows again,
# the ship where the save put it.
save=$(quick_save) || fail "the quick save did not save the map"
saved=$(last_logged "Overworld: saved, player ship at ")
saved=${saved%%,*}
echo "saved: $save, the ship at $saved"
shown=$(logged "Overworld: player ship shown at")
loads=$(logged "Overworld: loaded, ")
above "$(menu_column "$(in_game_menu menu)")" 0.02 || fail "Escape did not open the in-game menu"
continue_last_save
wait_logged "Overworld: player ship shown at" $((shown + 1)) 120 || fail "the save did not load over the running game"
kill -0 "$game" 2>/dev/null || fail "loading over the running game ended the program"
map_shown loaded $((shown + 1)) > /dev/null
reloaded=$(last_logged "Overworld: player ship shown at ")
echo "loaded: $(($(logged "Overworld: loaded, ") - loads)) load, the ship shown at $reloaded"
# The save keeps six figures of the position and the log one decimal: rounded twice, it may differ by a tenth.
awk -v a="$reloaded" -v b="$saved" \
  'BEGIN { split(a, p, " "); split(b, q, " "); exit !((p[1] - q[1])^2 + (p[2] - q[2])^2 < 1) }' ||
  fail "the loaded map shows the ship at $reloaded, not where it was saved ($saved)"
kill -0 "$game" 2>/dev/null || fail "the game ended after the load"
stop_game
echo "first hour played: ordered onto Fort Halden, space at the fort, docked, commerce and the board, launched, back on the map, a save loaded in the game"
