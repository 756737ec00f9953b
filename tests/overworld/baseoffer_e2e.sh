#!/usr/bin/env bash
# Takes a mission from a base's board on the real game. A New Game whose start map puts the player's ship in
# "Fort Halden" (a military base) enters the docked mode; the missions screen lists what the base offers at the
# player's first rank with its side (after the fort's flight school, a destroy-military-debris mission); a click
# shows the generated mission on the panel and the accept button takes it (the list marks it accepted); the main
# screen lists it among the player's missions; the undock button launches the player, which starts the accepted
# mission: back on the map from the launch's space, the wreck the mission is about stands near the fort, named as
# the mission's target in the player's ship element of the quick save. Screenshots of each step are checked and
# kept in the build folder.
# Usage: baseoffer_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"

enter_game_copy "$1" "$2"
# The start map with the player's ship docked at the fort.
docked_at_fort

# Shares of the window: the navigation bar, the second row of the missions list (the fort's flight school comes
# first), the accept button on the mission panel, the list and the panel; the first of the held missions' rows on
# the main screen.
nav_y=0.04
undock_x=0.06
missions_x=0.6
main_x=0.168
mission_row_x=0.097
mission_row_y=0.176
accept_x=0.657
accept_y=0.806
list_area="0.02 0.13 0.27 0.1"
panel_area="0.6 0.12 0.39 0.73"
held_area="0.7 0.2 0.29 0.05"
# The brightest point of the missions list; the pixels of an area that differ from the screenshot $before.
# shellcheck disable=SC2086
list_lit() { brightest "$1" $list_area; }
# shellcheck disable=SC2086
list_changed() { changed "$before" "$1" $list_area; }
# shellcheck disable=SC2086
panel_changed() { changed "$before" "$1" $panel_area; }
# shellcheck disable=SC2086
held_changed() { changed "$before" "$1" $held_area; }

start_game
new_game
wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock at the base"
resync_cursor
# shellcheck disable=SC2086
main=$(steady_shot main $held_area)

# The missions screen lists the fort's offer; a click shows it on the panel.
click_at "$missions_x" "$nav_y"
wait_logged "Docked: screen DockedMission shown" 1 20 || fail "the missions screen did not open"
resync_cursor
missions=$(wait_shot missions list_lit 0.5 20)
above "$(list_lit "$missions")" 0.5 || fail "the base's board lists no mission"
# shellcheck disable=SC2086
missions=$(steady_shot missions $panel_area)
click_at "$mission_row_x" "$mission_row_y"
before=$missions
shown=$(wait_shot shown panel_changed 500 20)
above "$(panel_changed "$shown")" 500 || fail "the mission panel did not show"
# shellcheck disable=SC2086
shown=$(steady_shot shown $list_area)
click_at "$accept_x" "$accept_y"
resync_cursor
before=$shown
accepted=$(wait_shot accepted list_changed 30 20)
above "$(list_changed "$accepted")" 30 || fail "the list does not mark the mission accepted"

# The main screen lists the missions the player holds, the accepted one among them.
click_at "$main_x" "$nav_y"
wait_logged "Docked: screen DockedMain shown" 2 20 || fail "the main screen did not open again"
resync_cursor
before=$main
held=$(wait_shot held held_changed 100 20)
above "$(held_changed "$held")" 100 || fail "the main screen does not list the accepted mission"

# The launch starts the accepted mission.
click_at "$undock_x" "$nav_y"
wait_logged "Overworld: player ship launched from Fort Halden" 1 30 || fail "the map ship did not leave the base"
space_shown space > /dev/null

# The started mission put its target on the map: the wreck it names is one of the map's debris.
shown=$(logged "Overworld: player ship shown at")
leave_space 1
map_shown map $((shown + 1)) > /dev/null
save=$(quick_save) || fail "the quick save did not save the map"
# The target's name from the mission in the player's ship element, then the map debris of that name.
target=$(python3 - "$save" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S)
mission = player and re.search(r'<missionType attr1="destroy_military_debris"/>(?:(?!</generatedMission>).)*'
                               r'<missionLocation attr1="([^"]+)"/>', player.group(0), re.S)
print(mission.group(1) if mission else "")
PY
)
echo "the mission's target: ${target:-none}"
[[ -n $target ]] || fail "the started mission names no target"
grep -A2 '<debris_Object>' "$save" | grep -qF "<name attr1=\"$target\"/>" ||
  fail "the mission's target $target is not on the map"
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedMission shown" \
  "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" ||
  fail "the steps came out of order"
stop_game
echo "base offer e2e passed"
