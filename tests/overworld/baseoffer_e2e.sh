#!/usr/bin/env bash
# Takes missions from a base's board on the real game. A New Game whose start map puts the player's ship in
# "Fort Halden" (a military base) enters the docked mode; the missions screen lists what the base offers at the
# player's first rank with its side (the flight school, then a destroy-military-debris mission); a click shows
# each on the panel and the accept button takes it (the list marks it accepted); the main screen lists them
# among the player's missions; the undock button launches the player, which starts the accepted missions. Back
# on the map from the launch's space, the wreck the generated mission is about stands near the fort, named as
# the mission's target in the player's ship element of the quick save. Then the map ship flies to the Halden
# Belt, by a waypoint clear of the fort, where the school is flown: space built there on arrival starts the
# school with its intro cutscene, Escape skips the cutscene and the first lesson shows on the HUD; thrust flies
# the ship to the beacon ahead, which ends the lesson, and the HUD moves on to the next one. Screenshots of each
# step are checked and kept in the build folder.
# Usage: baseoffer_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"
source "$here/../support/mission_texts.sh"
source "$here/../support/base_board.sh"
source "$here/../support/steering.sh"

enter_game_copy "$1" "$2"
steady_intro
trap 'xdotool mouseup 3 keyup w 2>/dev/null || true; "$work/key_repeat" on; leave_run_copy' EXIT
# The start map with the player's ship docked at the fort.
docked_at_fort

start_game
new_game
docked_main_screen

# The missions screen lists the fort's offer; a click shows each on the panel, which the accept button takes; the
# main screen lists them among the player's missions.
open_missions_screen
take_mission "$school_row_y"
take_mission "$debris_row_y"
held_missions_listed

# The launch starts the accepted mission.
undock_from_fort

back_on_map map > /dev/null
# The generated mission put its target on the map: the wreck it names is one of the map's debris.
save=$(quick_save) || fail "the quick save did not save the map"
# The target's name from the mission in the player's ship element, then the map debris of that name.
target=$(held_mission_value "$save" destroy_military_debris missionLocation)
echo "the mission's target: ${target:-none}"
[[ -n $target ]] || fail "the started mission names no target"
grep -A2 '<debris_Object>' "$save" | grep -qF "<name attr1=\"$target\"/>" ||
  fail "the mission's target $target is not on the map"

# The school is flown in the Halden Belt beside the fort. On the map, a right click on the belt's place and a
# left click send the map ship there; within the belt's arrival distance space is built at the belt, where the
# school's mission file starts the intro cutscene: its heading and body over the scene. Escape skips its two
# shots (the first press of each shows the skip note) and ship mode comes back with the first lesson's text on
# the HUD.
# The cutscene lines are counted from the order to the belt on.
shots_before=$(logged "Cutscene: shot started")
fly_to_halden_belt
# Space is loaded before the cutscene starts, a minute or more on a loaded machine: an Escape sooner skips nothing.
wait_logged "Cutscene: shot started" $((shots_before + 1)) 180 || fail "the school's intro cutscene did not start"
intro=$(wait_shot intro cutscene_text 150 60)
echo "intro: heading $(heading "$intro"), body $(body "$intro")"
above "$(heading "$intro")" 100 || fail "no cutscene heading"
above "$(body "$intro")" 150 || fail "no cutscene body text"
# Escape skips the cutscene (the launch from the fort played one of its own before).
skip_cutscene armed
lesson=$(wait_shot lesson hud_text 300 30)
echo "lesson: HUD text $(hud_text "$lesson"), heading $(heading "$lesson")"
above "$(hud_text "$lesson")" 300 || fail "no lesson text on the HUD after the cutscene"
above "$(heading "$lesson")" 50 && fail "the cutscene heading stays after the cutscene"

# The school set the beacon 2,000 ahead of the ship as the lesson began (the intro holds the world still), but the
# belt's rocks may knock the cruising ship off its heading; the steering mouse turns it onto the
# beacon's mark (a player's steering), and within 250 of the beacon the first lesson is done and the HUD shows the
# next one (lock the training drone), in place of the first.
# The first line of the lesson text.
hud_line="0.72 0.16 0.26 0.04"
# shellcheck disable=SC2086
lesson=$(steady_shot lesson $hud_line)
# shellcheck disable=SC2086
line_changed() { text_changed "$lesson" "$1" $hud_line; }
# The changed text once a full lesson text stands there again (0 while the text is cleared between lessons).
next_lesson() { if above "$(hud_text "$1")" 300; then line_changed "$1"; else echo 0; fi; }
lesson_passed() { passes "$(next_lesson "$1")" 300; }
# Short bursts of thrust: held all the way, the thrust would gain so much speed that on a loaded machine the ship
# passed the beacon's reach between frames.
steer_rounds 60 lesson_passed thrust_burst
next=$round_shot
echo "flew to the beacon: last aim ${aim:-none}, $rounds rounds"
passes "$(next_lesson "$next")" 300 || next=$(wait_shot next next_lesson 300 20)
echo "next lesson: HUD text $(hud_text "$next"), changed text pixels $(line_changed "$next")"
above "$(next_lesson "$next")" 300 || fail "the HUD did not move on from the first lesson to the next"
stop_game
echo "base offer e2e passed"
