#!/usr/bin/env bash
# Takes missions from a base's board on the real game. A New Game whose start map puts the player's ship in
# "Fort Halden" (a military base) enters the docked mode; the missions screen lists what the base offers at the
# player's first rank with its side (the flight school, then a destroy-military-debris mission); a click shows
# each on the panel and the accept button takes it (the list marks it accepted); the main screen lists them
# among the player's missions; the undock button launches the player, which starts the accepted missions. Back
# on the map from the launch's space, the wreck the generated mission is about stands near the fort, named as
# the mission's target in the player's ship element of the quick save. Then the map ship flies to the Halden
# Belt, where the school is flown: space built there starts the school with its intro cutscene, Escape skips
# the cutscene and the first lesson shows on the HUD; thrust flies the ship to the beacon ahead, which ends the
# lesson, and the HUD moves on to the next one. Screenshots of each step are checked and kept in the build
# folder.
# Usage: baseoffer_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"
source "$here/../support/mission_texts.sh"

enter_game_copy "$1" "$2"
steady_intro
trap 'xdotool mouseup 3 keyup w 2>/dev/null || true; "$work/key_repeat" on; leave_run_copy' EXIT
# The start map with the player's ship docked at the fort.
docked_at_fort

# Shares of the window: the navigation bar, the first two rows of the missions list (the school, the generated
# mission), the accept button on the mission panel, the list and the panel; the first of the held missions' rows
# on the main screen.
nav_y=0.04
undock_x=0.06
missions_x=0.6
main_x=0.168
mission_row_x=0.097
school_row_y=0.154
debris_row_y=0.176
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
# take_mission ROW_Y: a click on the row shows its mission on the panel; the accept button takes it and the list
# marks it accepted. Sets $shown to the last screenshot.
take_mission() {
  local accepted
  # shellcheck disable=SC2086
  missions=$(steady_shot missions $panel_area)
  click_at "$mission_row_x" "$1"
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
}
take_mission "$school_row_y"
take_mission "$debris_row_y"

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
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedMission shown" \
  "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" ||
  fail "the steps came out of order"

shown=$(logged "Overworld: player ship shown at")
leave_space 1
map_shown map $((shown + 1)) > /dev/null
# The generated mission put its target on the map: the wreck it names is one of the map's debris.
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

# The school is flown in the Halden Belt beside the fort. On the map, a right click on the belt's place and a
# left click send the map ship there; once it stops, the overworld key builds space at the belt, where the
# school's mission file starts the intro cutscene: its heading and body over the scene. Escape skips its two
# shots (the first press of each shows the skip note) and ship mode comes back with the first lesson's text on
# the HUD.
resync_cursor
# The belt lies beyond the bottom of the first view: the wheel zooms out until the map logs it in view, clear of
# the bottom edge.
belt="Overworld: field Halden Belt in view at "
belt_clear() { logged_at_least "$belt" 1 && last_logged "$belt" | awk '{ exit !($2 < 0.9) }'; }
point 0.5 0.5
for ((try = 0; try < 20; try++)); do
  xdotool click --repeat 5 --delay 40 5
  wait_until 2 belt_clear && break
done
shot zoomed > /dev/null
belt_clear || fail "the Halden Belt is not in view on the map"
read -r belt_x belt_y <<< "$(last_logged "$belt")"
echo "the Halden Belt on the map at $belt_x $belt_y"
stops=$(logged "Overworld: player ship stopped at")
click_at "$belt_x" "$belt_y" 3
click_at "$belt_x" "$belt_y" 1
wait_logged "Overworld: player ship stopped at" $((stops + 1)) 120 || fail "the map ship did not fly to the belt"
shot belt > /dev/null
built=$(into_space "$(($(logged "Overworld: encounter built at ") + 1))")
echo "encounter: $built"
[[ "$built" == "Halden Belt with "* ]] || fail "space was not built at the Halden Belt: $built"
intro=$(wait_shot intro cutscene_text 150 60)
echo "intro: heading $(heading "$intro"), body $(body "$intro")"
above "$(heading "$intro")" 100 || fail "no cutscene heading"
above "$(body "$intro")" 150 || fail "no cutscene body text"
xdotool key --window "$window" Escape
armed=$(wait_shot armed skip_note 100 20)
above "$(skip_note "$armed")" 100 || fail "Escape shows no skip note"
for _ in 1 2 3; do
  xdotool key --window "$window" Escape
  sleep 0.3
done
lesson=$(wait_shot lesson hud_text 300 30)
echo "lesson: HUD text $(hud_text "$lesson"), heading $(heading "$lesson")"
above "$(hud_text "$lesson")" 300 || fail "no lesson text on the HUD after the cutscene"
above "$(heading "$lesson")" 50 && fail "the cutscene heading stays after the cutscene"

# The school set the beacon 600 ahead of the ship. Held thrust flies there; within 250 of it the first lesson is
# done and the HUD shows the next one (lock the training drone), in place of the first.
# The first line of the lesson text.
hud_line="0.72 0.16 0.26 0.04"
# shellcheck disable=SC2086
lesson=$(steady_shot lesson $hud_line)
# shellcheck disable=SC2086
line_changed() { text_changed "$lesson" "$1" $hud_line; }
# The changed text once a full lesson text stands there again (0 while the text is cleared between lessons).
next_lesson() { if above "$(hud_text "$1")" 300; then line_changed "$1"; else echo 0; fi; }
xdotool keydown --window "$window" w
next=$(wait_shot next next_lesson 300 60)
xdotool keyup --window "$window" w
echo "next lesson: HUD text $(hud_text "$next"), changed text pixels $(line_changed "$next")"
above "$(next_lesson "$next")" 300 || fail "the HUD did not move on from the first lesson to the next"
stop_game
echo "base offer e2e passed"
