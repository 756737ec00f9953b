#!/usr/bin/env bash
# The battle editor on the real program: from the main menu New Game docks at a base in the test program
# EditorTest, whose stand-in simulator desk opens the battle editor over the game. There the player places
# two hostile groups of ships from the palette (the info panel's preview shows each chosen ship), selects
# them with a dragged rectangle and removes them with Delete, moves the camera with a held W, then loads a
# saved battle through the load panel (two hostile groups and a sun), saves it under a new name by typing it
# into the save panel and pressing Return, loads that file back, and presses Play: the editor leaves, the
# desk starts the autosaved battle in space, and the two sides lose health as they fight. Screenshots of
# each step are checked and kept in the build folder.
# Usage: editor_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -f EditorTest && cp "$run_dir"/EditorTest EditorTest
mkdir -p Config Save/CustomBattle
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1
# The player's saved battle: the shipped skirmish, three of the player's ships against three pirates by a sun.
cp "$run_dir"/Data/InstantAction/Scenarios/ringSkirmish-01.xml Save/CustomBattle/ringBattle.xml

fail() {
  echo "$1" >&2
  grep -F "EditorTest:" OgreLogfile.log >&2 || true
  fail_with_game_output "$1"
}
shot() {
  xdotool mousemove --window "$window" 1200 780
  sleep 1
  import -window root "$build_dir/editor_e2e_$1.png"
  echo "$build_dir/editor_e2e_$1.png"
}
click_at() {
  xdotool mousemove --window "$window" "$(awk -v f="$1" 'BEGIN { printf "%d", f * 1280 }')" \
    "$(awk -v f="$2" 'BEGIN { printf "%d", f * 800 }')"
  sleep 0.4
  xdotool click 1
  sleep 1
}
# The editor's buttons and panels (shares of the window).
play_x=0.051
save_x=0.150
load_x=0.249
buttons_y=0.060
first_item_y=0.329
panel_button_x=0.425
panel_button_y=0.705

rm -f OgreLogfile.log
xdotool mousemove 640 400
./EditorTest > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the main menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
menu=$(shot menu)

click_at 0.17 0.404
wait_for_log OgreLogfile.log "EditorTest: opening the battle editor" 120 "$game" || fail "New Game did not dock"
wait_for_log OgreLogfile.log "Entering Instant State..." 60 "$game" || fail "the battle editor did not open"
sleep 3
editor=$(shot editor)
above "$(brightest "$editor" 0.005 0.04 0.29 0.04)" 0.5 || fail "the editor's buttons did not show"

# Place two hostile groups from the palette, which opens on the ships: two Hornets (the battle's first ship
# becomes the player's) and two pirate Jackals. A click on a line shows the ship in the info panel, whose
# Add button places it where the camera looks; the ship count line then names both sides.
item_x=0.06
hornet_y=0.634
jackal_y=0.653
add_x=0.85
add_y=0.51
for y in "$hornet_y" "$hornet_y" "$jackal_y" "$jackal_y"; do
  click_at "$item_x" "$y"
  click_at "$add_x" "$add_y"
done
placed=$(shot placed)
above "$(changed "$editor" "$placed" 0.31 0 0.4 0.04)" 100 || fail "placing ships did not change the ship count"
# The info panel's preview draws the chosen ship's model (the panel's image is black without it).
above "$(brightest "$placed" 0.725 0.07 0.25 0.2)" 0.25 || fail "the info panel's preview shows no model"

# A rectangle dragged over the four placed ships selects them, and the Delete key removes them: the ship
# count goes back to what it was before.
xdotool mousemove --window "$window" 400 380
sleep 0.4
xdotool mousedown 1
xdotool mousemove --window "$window" 560 500
sleep 0.3
xdotool mousemove --window "$window" 720 640
sleep 0.6
xdotool mouseup 1
sleep 1
xdotool key --window "$window" Delete
deleted=$(shot deleted)
above "$(changed "$placed" "$deleted" 0.31 0 0.4 0.04)" 100 || fail "Delete did not remove the selected ships"
# A right click on empty space puts the camera into map mode, where the held keys move it.
xdotool mousemove --window "$window" 900 600
sleep 0.4
xdotool click 3
sleep 1
xdotool keydown --window "$window" w
sleep 2
xdotool keyup --window "$window" w
moved=$(shot moved)
above "$(changed "$deleted" "$moved" 0.31 0.1 0.38 0.8)" 500 || fail "holding W did not move the camera"

# Load the saved battle: its name is the only item of the load list.
click_at "$load_x" "$buttons_y"
load_panel=$(shot load_panel)
above "$(changed "$editor" "$load_panel" 0.35 0.25 0.3 0.5)" 1000 || fail "the load panel did not open"
click_at 0.5 "$first_item_y"
click_at "$panel_button_x" "$panel_button_y"
sleep 2
loaded=$(shot loaded)
above "$(changed "$load_panel" "$loaded" 0.35 0.25 0.3 0.5)" 1000 || fail "the load panel did not close"

# Save it under a new name typed into the save panel; Return saves.
click_at "$save_x" "$buttons_y"
xdotool type --window "$window" --delay 120 "duel/../e2e"
xdotool key --window "$window" Return
sleep 2
saved=$(wait_for_file "Save/CustomBattle/duele2e.xml" 10) || fail "Return did not save the battle as duele2e"
[[ ! -e Save/e2e.xml && ! -e e2e.xml ]] || fail "the typed name reached outside the scenario folder"
[[ $(grep -c "<ship_Object>" "$saved") -eq 6 ]] || fail "the saved battle does not hold the six ships"
grep -q '<sun_Object>' "$saved" || fail "the saved battle has no sun"
shot saved > /dev/null
xdotool key --window "$window" Escape
sleep 1

# Load the new file back: it is the newest, so the first item.
click_at "$load_x" "$buttons_y"
click_at 0.5 "$first_item_y"
click_at "$panel_button_x" "$panel_button_y"
sleep 2
reloaded=$(shot reloaded)

click_at "$play_x" "$buttons_y"
wait_for_log OgreLogfile.log "EditorTest: starting the custom battle lastBattleAutoSave" 30 "$game" ||
  fail "Play did not hand the battle to the game"
[[ -f Save/CustomBattle/lastBattleAutoSave.xml ]] || fail "no autosave of the battle"
grep -q '<bPlayerShip attr1="1"/>' Save/CustomBattle/lastBattleAutoSave.xml || fail "the autosave has no player's ship"
check_log_order OgreLogfile.log "Entering Instant State..." "Leaving InstantState..." \
  "EditorTest: starting the custom battle lastBattleAutoSave" || fail "the editor did not leave before the battle"

# In space both sides are there and lose health while they fight.
wait_for_log OgreLogfile.log "EditorTest: side player 3 ships" 120 "$game" || fail "the battle did not start in space"
sleep 3
space=$(shot space)
above "$(mean "$space" 0 0 1 1)" 0.01 || fail "space is black"
first=$(grep -F "EditorTest: side player" OgreLogfile.log | head -1)
health() { echo "$1" | sed -E "s/.*side $2 [0-9]+ ships ([0-9.e+-]+) health.*/\1/"; }
# The sides close in and trade fire; a slow machine takes longer, so the log is watched for up to 90 s.
fought() {
  local last
  last=$(grep -F "EditorTest: side player" OgreLogfile.log | tail -1)
  awk -v a="$(health "$first" player)" -v b="$(health "$last" player)" -v c="$(health "$first" others)" \
    -v d="$(health "$last" others)" 'BEGIN { exit !(b < a || d < c) }'
}
for ((i = 0; i < 90; i++)); do
  fought && break
  sleep 1
done
echo "first: $first" >&2
echo "last:  $(grep -F "EditorTest: side player" OgreLogfile.log | tail -1)" >&2
fought || fail "neither side lost health"
shot fight > /dev/null
echo "editor e2e passed"
