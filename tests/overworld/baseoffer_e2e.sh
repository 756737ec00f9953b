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
# The straight course from the launch to the belt passes within the fort's arrival distance, where the fort starts
# an encounter of its own: the map ship flies first to a point south-west of the fort, well clear of every base,
# and on to the belt once the view that follows it has settled there.
views=$(logged "Overworld: view settled")
read -r via_x via_y <<< "$(map_point_on_screen 1080 450)" || fail "the waypoint could not be placed on the map"
echo "the waypoint on the map at $via_x $via_y"
order_map_ship "$via_x" "$via_y"
read -r via_x via_z <<< "$(last_logged "Overworld: player ship ordered to ")"
echo "the map ship flew by $via_x $via_z"
clear_of_places "$via_x" "$via_z" 70 || fail "the waypoint $via_x $via_z is not clear of the map's places"
wait_logged "Overworld: view settled" $((views + 1)) 60 || fail "the view did not settle at the waypoint"
read -r belt_x belt_y <<< "$(in_settled_view "field Halden Belt")"
[[ -n $belt_x ]] || fail "the Halden Belt is not in view from the waypoint"
echo "the Halden Belt on the map at $belt_x $belt_y"
# Within the belt's arrival distance the map builds space there: the belt's own encounter, not any other.
# The school's cutscene lines are counted from the order to the belt on.
shots_before=$(logged "Cutscene: shot started")
order_map_ship "$belt_x" "$belt_y"
wait_logged "Overworld: encounter built at Halden Belt " 1 120 ||
  fail "space was not built at the Halden Belt: $(last_logged "Overworld: encounter built at ")"
built=$(last_logged "Overworld: encounter built at ")
echo "encounter: $built"
[[ "$built" == "Halden Belt with "* ]] || fail "space was not built at the Halden Belt: $built"
# Space is loaded before the cutscene starts, a minute or more on a loaded machine: an Escape sooner skips nothing.
wait_logged "Cutscene: shot started" $((shots_before + 1)) 180 || fail "the school's intro cutscene did not start"
intro=$(wait_shot intro cutscene_text 150 60)
echo "intro: heading $(heading "$intro"), body $(body "$intro")"
above "$(heading "$intro")" 100 || fail "no cutscene heading"
above "$(body "$intro")" 150 || fail "no cutscene body text"
# The cutscene logs each Escape it takes: the first press on a shot arms the skip (the note shows), the second
# ends the shot, and the next shot starts or the cutscene ends. Each press waits for the one before to be taken:
# on a loaded machine two presses can land in one frame, where the second falls between shots and skips nothing.
# The launch from the fort played a cutscene of its own, so the log's counts are taken from here on.
armed_before=$(logged "Cutscene: skip armed")
ended_before=$(logged "Cutscene: ended")
cutscene_steps() {
  echo $(($(logged "Cutscene: skip armed") + $(logged "Cutscene: shot started") + $(logged "Cutscene: ended")))
}
steps_past() { (($(cutscene_steps) > $1)); }
skip_press() {
  local before press
  before=$(cutscene_steps)
  for ((press = 0; press < 3; press++)); do
    xdotool key --window "$window" Escape
    wait_until 20 steps_past "$before" && return 0
  done
  fail "the cutscene took no Escape"
}
cutscene_ended() { logged_at_least "Cutscene: ended" $((ended_before + 1)); }
skip_press
logged_at_least "Cutscene: skip armed" $((armed_before + 1)) || fail "the first Escape did not arm the skip"
armed=$(wait_shot armed skip_note 100 10)
above "$(skip_note "$armed")" 100 || fail "Escape shows no skip note"
for ((press = 0; press < 6; press++)); do
  cutscene_ended && break
  skip_press
done
cutscene_ended || fail "Escape did not end the cutscene"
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
# aim_error FILE: how far the beacon's green objective mark stands from the screen's centre. The mark is a solid
# patch of some 500 pixels; a smaller green patch is a glyph of the ship panel's green figures, which the script
# once steered for, round after round, with the mark gone.
aim_error() {
  local marker
  marker=$(largest_patch "$1" "g>0.6" "r<0.4" "b<0.4")
  [[ $marker == none ]] && return 1
  awk -v m="$marker" 'BEGIN { split(m, a, " "); if (a[3] < 200) exit 1; printf "%.4f %.4f\n", a[1] - 0.5, a[2] - 0.5 }'
}
# Each round: the lesson's end looked for, the nose kept on the mark, and a short burst of thrust (held all the way,
# the thrust would gain so much speed that on a loaded machine the ship passed the beacon's reach between frames).
recentre_steering
for ((try = 0; try < 60; try++)); do
  next=$(shot next)
  passes "$(next_lesson "$next")" 300 && break
  # Between the lessons the mark goes with the text; the next round looks again.
  error=$(aim_error "$next") || continue
  # shellcheck disable=SC2086
  # After a nudge the steering cursor goes back to the centre before the thrust; a burst lasts half a second of
  # the time space steps.
  if pinned $error; then
    turn_towards_edge $error
    recentre_steering
  elif awk -v e="$error" 'BEGIN { split(e, a, " "); exit !(a[1] ^ 2 + a[2] ^ 2 > 0.01) }'; then
    steer $error
    recentre_steering
  fi
  xdotool keydown --window "$window" w
  wait_space_seconds 0.5
  xdotool keyup --window "$window" w
done
echo "flew to the beacon: last aim ${error:-none}, $try rounds"
passes "$(next_lesson "$next")" 300 || next=$(wait_shot next next_lesson 300 20)
echo "next lesson: HUD text $(hud_text "$next"), changed text pixels $(line_changed "$next")"
above "$(next_lesson "$next")" 300 || fail "the HUD did not move on from the first lesson to the next"
stop_game
echo "base offer e2e passed"
