#!/usr/bin/env bash
# Flies the simulator's first dogfight in the real game, as a player reaches it: a New Game whose start map has
# the player docked at Fort Halden, with the progress file holding the Drone Dogfight unlocked (as the Lantern Run
# leaves it). The simulator button lists the dogfight by name among the locked rows; its row shows the
# description and the start button starts the battle in space, where the mission's text asks for the four drones.
# The drones of the run copy keep their hull's speed and orders but carry no guns and one point of hull, so that
# the script's rounds (the nearest enemy locked, the guns and the dart rack held) win without piloting; the
# scenario file stays as shipped. Once the four are down the mission logs its end and the HUD says so; the
# in-game menu, which draws its cursor under the pointer, and its exit button leave the simulator for the docked
# main screen, over the fort's hangar again.
# Screenshots of the simulator screen, the fight and the end are checked and kept in the build folder.
# Usage: dogfight_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/base_board.sh"
source "$here/../support/mission_texts.sh"
source "$here/../support/steering.sh"

enter_game_copy "$1" "$2"
trap 'xdotool mouseup 3 keyup x 2>/dev/null || true; leave_run_copy' EXIT
scenario=droneDogfight
# The missions' own lines tell how far the fight came.
eval "game_$(declare -f fail)"
fail() {
  grep -F "Missions: " OgreLogfile.log >&2 || true
  game_fail "$1"
}

# unlocked_in_progress SCENARIO: replaces the progress file (a link into the run folder, so never written through)
# with a fresh install's, which the game fills with its defaults, plus the scenario unlocked and new, keyed by the
# hash of its name as the game keys it (djb2, 32 bits).
unlocked_in_progress() {
  local progress=Data/Unlock/unlock.lock1
  mkdir -p Data/Unlock
  rm -f "$progress"
  python3 - "$1" > "$progress" <<'PY'
import sys
key = 5381
for c in sys.argv[1].encode():
    key = (key * 33 + c) & 0xFFFFFFFF
print('<?xml version="1.0" encoding="utf-8"?>\n<instantActions>\n     <instantAction>')
print('          <scenarioID attr1="%d"/>\n          <bNew attr1="1"/>' % key)
print('     </instantAction>\n</instantActions>')
PY
}

# worn_drones: the test's own hull for the scenario's drones, the shipped one without its gun and with one point
# of hull; the shipped file is a link into the run folder, so it is replaced.
worn_drones() {
  local drone=Data/Ships/Drones/fighterDrone01.xml
  rm -f "$drone"
  sed -e '/<weapon>/,/<\/weapon>/d' -e 's/^<health attr1="[0-9.]*"\/>/<health attr1="1"\/>/' \
    "$run_dir/$drone" > "$drone"
  grep -qF '<health attr1="1"/>' "$drone" || fail "the drone's hull was not worn"
  ! grep -qF '<weapon>' "$drone" || fail "the drone kept its gun"
}

docked_at_fort
unlocked_in_progress "$scenario"
worn_drones

# The simulator's main list holds the shipped scenarios in the order of their file names, a row each; its first
# row's middle, the height of a row, and the scenario's row. The start button below the lists (shares of the
# window).
simulator_x=0.816
first_row_y=0.176
row_height=0.0193
row=$(find Data/InstantAction/Scenarios -maxdepth 1 -name '*.xml' -printf '%f\n' | LC_ALL=C sort |
  grep -nxF "$scenario.xml" | cut -d: -f1)
[[ -n $row ]] || fail "no scenario file $scenario.xml"
row_y=$(awk -v first="$first_row_y" -v height="$row_height" -v row="$row" 'BEGIN { printf "%.4f", first + (row - 1) * height }')
row_x=0.12
start_battle_x=0.09
start_battle_y=0.91
# The text of the scenario's row past where a "LOCKED" row ends (the unlocked name runs on), and the description
# panel's first lines.
row_text() { bright_pixels "$1" 0.1 "$(awk -v y="$row_y" 'BEGIN { print y - 0.008 }')" 0.2 0.016; }
description() { bright_pixels "$1" 0.32 0.13 0.25 0.08; }

start_game
new_game
docked_main_screen
main_screen_drawn
click_logged "$simulator_x" "$nav_y" "Docked: screen Simulator shown"
resync_cursor
listed=$(settled_shot simulator_list row_text 40)
above "$(row_text "$listed")" 40 || fail "the simulator does not list the unlocked dogfight on row $row"
simulator=$(click_until "$row_x" "$row_y" simulator description 100)
above "$(description "$simulator")" 100 || fail "the dogfight's row shows no description"

# The pointer's place is the steering cursor's in space: it goes to the centre at once, so that the ship holds the
# heading it starts on, where the drones come from.
fades=$(logged "Screen: fade-in ended")
click_logged "$start_battle_x" "$start_battle_y" "Docked: simulator battle "
xdotool mousemove --window "$window" 640 400
[[ $(last_logged "Docked: simulator battle ") == "$scenario from source 0" ]] ||
  fail "the start button started $(last_logged "Docked: simulator battle ")"
# The hangar's floor under the docked screens is as bright as the HUD's speed readout: space shows once the
# battle has faded in from black.
wait_logged "Screen: fade-in ended" $((fades + 1)) 120 || fail "the battle never faded in"
space_shown battle > /dev/null
recentre_steering
mission_text() { hud_text "$1"; }
briefed=$(wait_shot briefed mission_text 100 40)
above "$(mission_text "$briefed")" 100 || fail "no mission text on the HUD in the dogfight"

# fight_until_cleared: round after round, the enemy key locks the nearest drone, and for two seconds of the world's
# time (a slow machine steps it behind the clock) the dart rack lets go at its own rate (each dart homes on the locked
# drone) and the guns fire, their aim assist on it, until the mission logs the four drones down. The drones come at
# the ship head-on and then circle it; the fourth round's screenshot shows the fight.
# A round ends early once the drones are down, so that the range's last, short mission is still on when the watch
# for its text starts.
drones_down() { (($(logged "Missions: mission 6 done") > 0)); }
fight_until_cleared() {
  local round mark
  for ((round = 0; round < 150; round++)); do
    hold_keys t
    xdotool keydown --window "$window" x
    xdotool mousedown --window "$window" 3
    mark=$(frames_mark)
    until drones_down || above "$(space_seconds_since "$mark")" 2; do
      wait_shown_frames 1
    done
    xdotool mouseup --window "$window" 3
    xdotool keyup --window "$window" x
    drones_down && return 0
    ((round == 3)) && shot fight > /dev/null
  done
  shot unfinished_fight > /dev/null
  fail "the drones were not all destroyed in $round rounds"
}
fight_until_cleared
# The range's last mission puts its own text up for a few seconds, one line where the briefing has two: the HUD's
# first line of mission text lit and its second dark (1), which neither the briefing nor a drone's blast in front of
# it shows.
first_line() { bright_pixels "$1" 0.55 0.158 0.43 0.02; }
second_line() { bright_pixels "$1" 0.55 0.178 0.43 0.022; }
end_text() { above "$(first_line "$1")" 100 && below "$(second_line "$1")" 40 && echo 1 || echo 0; }
cleared=$(watch_shots "$build_dir/dogfight_e2e_cleared.png" end_text 0 200)
above "$(end_text "$cleared")" 0 || fail "the HUD showed no new mission text once the drones were down"
wait_logged "Missions: mission 7 done" 1 120 || fail "the range's last mission did not end"

above "$(menu_column "$(in_game_menu menu)")" 0.02 || fail "Escape did not open the in-game menu"
# The menu draws its cursor under the pointer: where the pointer rests beside the buttons the picture changes as it
# comes and goes (the paused space behind stands still).
cursor_spot="0.36 0.375 0.03 0.05"
point 0.36 0.375
with_cursor=$(shot menu_cursor)
point 0.6 0.72
without_cursor=$(shot menu_cursor_away)
# shellcheck disable=SC2086
cursor_drawn=$(changed "$with_cursor" "$without_cursor" $cursor_spot)
above "$cursor_drawn" 100 || fail "the simulator's in-game menu draws no cursor under the pointer ($cursor_drawn pixels)"
click_logged 0.5 0.635 "Docked: screen DockedMain shown"
resync_cursor
main_screen_drawn
shot back > /dev/null
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen Simulator shown" \
  "Docked: simulator battle $scenario from source 0" "Missions: mission 6 done" "Missions: mission 7 done" ||
  fail "the steps came out of order"
(($(logged "Docked: screen DockedMain shown") == 2)) || fail "the simulator did not end on the docked main screen"
echo "dogfight e2e passed"
