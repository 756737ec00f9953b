#!/usr/bin/env bash
# Plays the campaign's first story mission, the Lantern Run, on the real game from the strategic map to its reward.
# The start map docks the player at Fort Halden with the flight school done, so the fort's missions board offers the
# Lantern Run first; the accept button takes it and the undock button launches. Back on the map the quick save
# holds it among the player's missions, and the map ship flies to the Halden Belt, where space built there starts
# it: the marshal's dialog shows in the comms window, and once closed the Lantern's green mark on the HUD, which the
# steering mouse and bursts of thrust fly the ship to. Within reach of it the ambush cutscene fades in and shows its
# heading and body over the scene; Escape skips it, and the two cutter drones of the shipped mission are locked with
# the enemy key and fired at with darts (which home on the lock) and guns until the mission logs them driven off.
# The Lantern's thanks show in the comms window; the quick saves before the fight and after it hold the purse, which
# grew by the mission's reward.
# Usage: story_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"
source "$here/../support/mission_texts.sh"
source "$here/../support/base_board.sh"
source "$here/../support/steering.sh"

mission_file=Data/MainGame/Missions/02-fields001AMission.xml

# lantern_map: the start map docked at the fort with the flight school done, as a save keeps a done story mission in
# the player's ship element.
lantern_map() {
  docked_at_fort
  sed -i 's|^     <dockedBase attr1="Fort Halden"/>|     <completedMissionID attr1="tutorial"/>\n&|' \
    Data/MainGame/00-overworld.xml
  grep -qF '<completedMissionID attr1="tutorial"/>' Data/MainGame/00-overworld.xml ||
    fail "the start map does not hold the flight school done"
}

# The comms window's Close button.
close_x=0.11
close_y=0.89

# dialog_shown NAME BOUND: waits until the comms window has typed more than BOUND pixels of the contact's text, saved
# as NAME; then its Close button goes back to ship mode.
dialog_shown() {
  local dialog try
  dialog=$(wait_shot "$1" dialog_text "$2" 300)
  echo "$1: the contact's text $(dialog_text "$dialog") pixels"
  above "$(dialog_text "$dialog")" "$2" || fail "the comms window shows no $1"
  for ((try = 0; try < 4; try++)); do
    resync_cursor
    click_at "$close_x" "$close_y"
    park
    passes "$(dialog_text "$(wait_shot "$1_closed" dialog_text 0 20 below)")" 0 below && break
  done
  space_shown "$1_closed" > /dev/null
}

# mission_done NUMBER: whether the mission file logged its step NUMBER done; a failed step fails the script.
mission_done() {
  logged_at_least "Missions: mission $1 failed" 1 && fail "the mission's step $1 failed"
  logged_at_least "Missions: mission $1 done" 1
}
lantern_reached() { mission_done 200; }
cutters_gone() { mission_done 201; }
# saved_purse: the player's credits in the log's line of the last save.
saved_purse() { last_logged "Overworld: saved, " | sed -E 's/.*, ([0-9]+) credits, .*/\1/'; }

# fight_cutters: as a new player fights with what the mission's text names. The zero speed key stops the engines
# first: the ship still cruises as it flew to the Lantern, and would fly on past the drones, which drop in ahead of
# it facing away, out of their reach and the darts' (a ship cruising on held them off for minutes). Then round after
# round the enemy key locks the nearest drone, and for two seconds of the time space steps (a slow machine steps it
# behind the clock) the dart rack lets go at its own rate and the guns fire, until the mission logs the drones
# driven off. The darts home on the lock (and on another drone once theirs is gone), so the ship only turns when a
# drone's red mark stands at the screen's edge, with the dart key still held: drones that circle the ship close by
# move faster across the view than a loaded machine's late screenshots follow, and turning after them without
# firing once lost them for the step's whole four minutes. The third round's screenshot shows the fight.
fight_cutters() {
  local round mark
  mark_colour=("r>0.7" "g<0.3" "b<0.3")
  hold_keys backslash
  for ((round = 0; round < 150; round++)); do
    hold_keys t
    xdotool keydown --window "$window" x mousedown --window "$window" 3
    mark=$(frames_mark)
    until cutters_gone || above "$(space_seconds_since "$mark")" 2; do
      wait_shown_frames 1
    done
    xdotool mouseup --window "$window" 3
    cutters_gone && { xdotool keyup --window "$window" x; echo "fought the cutters in $((round + 1)) rounds"; return 0; }
    ((round == 2)) && shot fight > /dev/null
    # shellcheck disable=SC2086
    aim=$(aim_error "$(shot round)") && pinned $aim && turn_towards_edge $aim
    xdotool keyup --window "$window" x
  done
  shot unfinished_fight > /dev/null
  fail "the cutters were not driven off in $round rounds"
}

# back_in_space: waits until the fight's text shows on the HUD once the cutscene is over. An Escape of the skip that
# lands just as the cutscene's closing fade ends opens the in-game menu over space instead, which hides the HUD and
# holds the fight; its Resume button closes it. The steering cursor then goes back to the centre, where the click
# left the pointer off it.
back_in_space() {
  local try file
  for ((try = 0; try < 3; try++)); do
    file=$(wait_shot fight_text hud_text 300 10)
    above "$(hud_text "$file")" 300 && break
    above "$(menu_column "$file")" 0.02 || continue
    echo "an Escape of the skip opened the in-game menu: Resume closes it"
    resync_cursor
    click_at 0.5 0.245 # Resume
  done
  above "$(hud_text "$file")" 300 || fail "the fight's text does not show on the HUD after the cutscene"
  recentre_steering
}

enter_game_copy "$1" "$2"
steady_cutscene lanternAmbush.xml
trap 'xdotool mouseup 3 keyup w keyup x 2>/dev/null || true; "$work/key_repeat" on; leave_run_copy' EXIT
lantern_map

start_game
new_game
docked_main_screen
# The board lists the Lantern Run first: a click shows it on the panel, the accept button takes it.
open_missions_screen
take_mission "$school_row_y"
echo "the mission panel: $(panel_text "$shown") text pixels"
held_missions_listed
undock_from_fort
map=$(back_on_map map)
save=$(quick_save) || fail "the quick save did not save the map"
purse_before=$(saved_purse)
echo "the purse before the mission: $purse_before credits"
[[ $purse_before =~ ^[0-9]+$ ]] || fail "the save on the map holds no purse"
grep -qF '<scriptedMissionID attr1="02-fields001AMission"/>' "$save" || fail "the player does not hold the Lantern Run"

# Space built at the belt starts the mission with the marshal's dialog.
shots_before=$(logged "Cutscene: shot started")
hops=$(hops_ended)
fly_to_halden_belt
dialog_shown dialog 3000
# The hop into the belt ends once the dialog is closed.
wait_hop_end "$hops"
# The Lantern is marked: the ship flies to it.
steer_rounds 80 lantern_reached thrust_burst
echo "flew to the Lantern: last aim ${aim:-none}, $rounds rounds"
wait_until 60 lantern_reached || fail "the ship did not reach the Lantern"

# Within reach of the Lantern the ambush cutscene opens black and fades in over two seconds of the game's time; then
# it types its heading and body over the scene; Escape skips it. The game logs when the fade is half way, so only
# screenshots taken wholly before it count as shots of the fade, however slow the machine; the darkest of them is
# judged (none may fall there when the frames are very long).
wait_logged "Cutscene: shot started" $((shots_before + 1)) 120 || fail "the ambush cutscene did not start"
last_line() { grep -nF -- "$1" OgreLogfile.log | tail -1 | cut -d: -f1; }
fade_running() { (($(last_line "Screen: fade-in half way" || true) + 0 < $(last_line "Cutscene: shot started"))); }
darkest=
for ((try = 0; try < 20; try++)); do
  fade_running || break
  taken=$(shot ambush_fade_try)
  fade_running || break
  level=$(mean "$taken" 0 0 1 1)
  [[ -n "$darkest" ]] && ! below "$level" "$darkest" && continue
  darkest=$level
  cp "$taken" "${taken%_try.png}.png"
done
ambush=$(wait_shot ambush cutscene_text 150 60)
echo "ambush: the screen's mean ${darkest:-(no screenshot inside the fade)} in the fade," \
  "$(mean "$ambush" 0 0 1 1) after it; heading $(heading "$ambush"), body $(body "$ambush")"
[[ -z "$darkest" ]] || below "$darkest" "$(awk -v m="$(mean "$ambush" 0 0 1 1)" 'BEGIN { print m * 0.7 }')" ||
  fail "the cutscene did not fade in"
above "$(heading "$ambush")" 100 || fail "no cutscene heading"
above "$(body "$ambush")" 150 || fail "no cutscene body text"
skip_cutscene ambush_armed
back_in_space
hud_before=$(shot hud_before)

# The drones are locked and fired at until both are gone.
fight_cutters
dialog_shown thanks 1500

# The reward is in the purse: a quick save in space holds the player's credits, grown from those of the save on the
# map by the credits the mission file pays; and the HUD's credits box (top right) shows the change.
save=$(quick_save) || fail "the quick save in space did not save"
reward=$(sed -n 's/.*<credits attr1="\([0-9]*\)".*/\1/p' "$run_dir/$mission_file")
purse_after=$(saved_purse)
echo "the purse after the fight: $purse_after credits, the mission pays $reward"
[[ $reward =~ ^[0-9]+$ && $purse_after =~ ^[0-9]+$ ]] || fail "no reward in the mission file or no purse in the save"
((purse_after == purse_before + reward)) || fail "the purse holds $purse_after credits, not $((purse_before + reward))"
grep -qF "<credits attr1=\"$purse_after\"/>" "$save" || fail "the save file does not hold the purse"
purse_changed() { changed "$hud_before" "$1" 0.88 0.025 0.095 0.03; }
purse=$(wait_shot purse purse_changed 30 20)
echo "the HUD's credits: $(purse_changed "$purse") pixels changed"
above "$(purse_changed "$purse")" 30 || fail "the HUD's credits did not change with the reward"
stop_game
echo "the Lantern Run paid its reward"
