#!/usr/bin/env bash
# The battle editor on the real program: from the main menu New Game docks at a base in the test program
# EditorTest, and the docked simulator screen's battle editor button opens the editor over the game. There the
# player places two hostile groups of ships from the palette (the info panel's preview shows each chosen ship),
# selects them with a dragged rectangle and removes them with Delete, moves the camera with a held W, then
# loads a saved battle through the load panel (two hostile groups and a sun), saves it under a new name by
# typing it into the save panel and pressing Return, adds a ship and loads the saved file back, which takes the
# added ship away again, and presses Play: the editor leaves, the docked mode starts the autosaved battle in
# space, and the two sides lose health as they fight. Every step waits on what it shows (the log, the ship
# count line, a panel drawn or gone); screenshots of each step are checked and kept in the build folder.
# Usage: editor_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

enter_game_copy "$1" "$2"
rm -f EditorTest && cp "$run_dir"/EditorTest EditorTest
mkdir -p Save/CustomBattle
# The player's saved battle: the shipped skirmish, three of the player's ships against three pirates by a sun.
cp "$run_dir"/Data/InstantAction/Scenarios/ringSkirmish-01.xml Save/CustomBattle/ringBattle.xml

# The test program's own lines and the docked mode's tell what happened.
fail() {
  grep -F -e "EditorTest:" -e "Docked:" OgreLogfile.log >&2 || true
  fail_with_game_output "$1"
}

# The docked simulator screen's navigation button and its battle editor button; the editor's buttons and
# panels, the palette's first ship lines and the info panel's Add button (shares of the window).
simulator_x=0.816
nav_y=0.04
battle_editor_x=0.24
battle_editor_y=0.91
play_x=0.051
save_x=0.150
load_x=0.249
buttons_y=0.060
first_item_y=0.329
panel_button_x=0.425
panel_button_y=0.705
item_x=0.06
hornet_y=0.634
jackal_y=0.653
add_x=0.85
add_y=0.51

# The pointer's place while a screenshot is measured: the bottom right corner, away from every measured region.
park() { point 0.94 0.975; }
# The share of lit pixels on the editor's second row of buttons (clear of the stars and of a sun behind them).
buttons() { lit "$1" 0.005 0.115 0.2 0.025; }
# The editor is drawn once its buttons and its ship count line over the view show (1), which a file panel
# hides.
drawn() { above "$(buttons "$1")" 0.05 && above "$(brightest "$1" 0.31 0 0.4 0.04)" 0.5 && echo 1 || echo 0; }
preview() { brightest "$1" 0.725 0.07 0.25 0.2; }
# Pixels of the ship count line's text (the stars and the sun's ring behind it move with the camera), of the middle of the view and of the file panels' region that differ from
# the screenshot $previous.
count() { text_changed "$previous" "$1" 0.31 0 0.4 0.04; }
view() { changed "$previous" "$1" 0.31 0.1 0.38 0.8; }
panel() { changed "$previous" "$1" 0.35 0.25 0.3 0.5; }
# expect_count NAME BOUND MESSAGE: waits until the ship count line differs from $previous's by more than the
# bound; prints the screenshot, saved as NAME.
expect_count() {
  local file
  file=$(wait_shot "$1" count "$2" 30)
  above "$(count "$file")" "$2" || fail "$3"
  echo "$file"
}
# same_count NAME MESSAGE: waits until the ship count line reads as on $previous; prints the screenshot.
same_count() {
  local file
  file=$(wait_shot "$1" count 20 30 below)
  if above "$(count "$file")" 20; then fail "$2"; fi
  echo "$file"
}
# editor_shown NAME MESSAGE: waits until the editor is drawn; prints the screenshot.
editor_shown() {
  local file
  park
  file=$(wait_shot "$1" drawn 0 60)
  above "$(drawn "$file")" 0 || fail "$2"
  echo "$file"
}
# The editor logs the count of its objects (ships, suns, the light) and of overlapping pairs whenever either
# changes. placed: that count of objects; placed_clear COUNT: true once COUNT objects stand clear of each other.
placement() { grep -F " objects placed, " OgreLogfile.log | tail -1 | sed -E 's/.*Editor: //'; }
placed() { placement | awk '{ print $1 }'; }
placed_clear() { [[ "$(placement)" == "$1 objects placed, 0 pairs overlap" ]]; }
placed_is() { [[ "$(placement)" == "$1 objects placed, "* ]]; }
# open_panel X NAME MESSAGE: a click on the button row opens a file panel, which hides the editor's buttons; the
# click is made again while they still show, as a click in the frame of the pointer's move is lost.
open_panel() {
  local opened previous=$editor
  opened=$(click_until "$1" "$buttons_y" "$2" buttons 0.05 below)
  if above "$(buttons "$opened")" 0.05 || ! above "$(panel "$opened")" 1000; then fail "$3"; fi
}
# load_first NAME COUNT: loads the load panel's first (newest) file, until the editor holds COUNT objects. The
# panel opens in place of the editor's windows (and over the first view of the editor), which come back once the
# file is read; the file's line and the panel's Load button are clicked again while the panel stays open.
load_first() {
  local try
  open_panel "$load_x" "$1_panel" "the load panel did not open"
  for ((try = 0; try < 3; try++)); do
    click_at 0.5 "$first_item_y"
    click_at "$panel_button_x" "$panel_button_y"
    park
    wait_until 30 placed_is "$2" && break
  done
  placed_is "$2" || fail "$1 did not read the file: $(placement)"
  editor_shown "$1" "the load panel did not close: $1 failed" > /dev/null
}
# place Y: a click on the palette's line at Y shows its ship in the info panel, and the panel's Add button places
# it; both are clicked again until the editor holds one object more.
place() {
  local want try
  want=$(($(placed) + 1))
  for ((try = 0; try < 4; try++)); do
    click_at "$item_x" "$1"
    click_at "$add_x" "$add_y"
    wait_until 15 placed_is "$want" && return 0
  done
  fail "the Add button placed no ship: $(placement)"
}

# start_game with the test program.
rm -f OgreLogfile.log
xdotool mousemove 640 400
./EditorTest > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the main menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"

new_game
wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock"
resync_cursor
click_logged "$simulator_x" "$nav_y" "Docked: screen Simulator shown"
resync_cursor
click_logged "$battle_editor_x" "$battle_editor_y" "Entering Instant State..."
editor=$(editor_shown editor "the editor's buttons did not show")

# Place two hostile groups from the palette, which opens on the ships: two Hornets (the battle's first ship
# becomes the player's) and two pirate Jackals. A click on a line shows the ship in the info panel, whose
# Add button places it where the camera looks; the ship count line then names both sides.
wait_until 30 placed_clear "$(placed)" || fail "the editor logs no placed objects"
empty=$(placed)
# The count line as it reads with no ships. The editor writes it a frame after its first, and a star there
# can pass for its text, so the editor's first screenshot may show it blank on a loaded machine.
unplaced=$(steady_shot unplaced 0.31 0 0.4 0.04)
for y in "$hornet_y" "$hornet_y" "$jackal_y" "$jackal_y"; do
  place "$y"
done
previous=$unplaced
placed=$(expect_count placed 100 "placing ships did not change the ship count")
# The info panel's preview draws the chosen ship's model (the panel's image is black without it); the model
# turns, so the brightest point is watched for a moment.
placed=$(wait_shot placed preview 0.25 10)
above "$(preview "$placed")" 0.25 || fail "the info panel's preview shows no model"

# Placed where the camera looks, the ships push each other apart until they no longer overlap, the last of
# them under the palette; the wheel over the view backs the camera off until all of them show. A rectangle
# dragged over the four placed ships then selects them, and the Delete key removes them: the ship count line
# reads as it did before they were placed.
# The editor logs when the ships stand clear of each other; the drifting takes longer on a slow machine.
wait_until 120 placed_clear $((empty + 4)) || fail "the placed ships did not come clear of each other: $(placement)"
point 0.6 0.5
xdotool click --repeat 5 --delay 100 5
# A rectangle dragged over the ships (pressed, moved, released) selects them and Delete removes them, until the
# editor logs its objects back to what it held before they were placed: on a loaded machine a press or a
# release can land in the frame of the pointer's move, where the rectangle starts or ends short of the ships,
# or the camera may still be gliding back. The editor logs each rectangle it takes, so a drag it never saw is
# made again at once.
drag_select() {
  point 0.3125 0.475
  xdotool mousedown 1
  point 0.4375 0.625
  point 0.5625 0.8
  xdotool mouseup 1
  park
}
for ((try = 0; try < 4; try++)); do
  steady_shot zoomed 0.31 0.1 0.38 0.8 > /dev/null
  drags=$(logged "Editor: rectangle caught ")
  drag_select
  wait_logged "Editor: rectangle caught " $((drags + 1)) 20 || continue
  echo "rectangle caught $(last_logged "Editor: rectangle caught ")" >&2
  xdotool key --window "$window" Delete
  wait_until 10 placed_is "$empty" && break
done
placed_is "$empty" || fail "Delete did not remove the selected ships: $(placement)"
previous=$unplaced
deleted=$(wait_shot deleted count 20 15 below)
above "$(count "$deleted")" 20 && fail "the ship count line does not read as before the ships were placed"
previous=$placed
above "$(count "$deleted")" 100 || fail "the ship count line still reads as with the ships"

# A right click on empty space puts the camera into map mode, where the held keys move it.
click_at 0.703 0.75 3
xdotool keydown --window "$window" w
previous=$deleted
moved=$(wait_shot moved view 500 30)
xdotool keyup --window "$window" w
above "$(view "$moved")" 500 || fail "holding W did not move the camera"

# Load the saved battle: its name is the only item of the load list. Its six ships fill the count line; with its
# sun, planet and two asteroids the editor holds ten objects more than when empty.
load_first load $((empty + 10))
previous=$deleted
loaded=$(expect_count loaded 100 "loading the saved battle did not bring its ships")

# Save it under a new name typed into the save panel; Return saves. The name is kept to the scenario folder.
open_panel "$save_x" save_panel "the save panel did not open"
xdotool type --window "$window" --delay 120 "duel/../e2e"
xdotool key --window "$window" Return
saved=$(wait_for_file "Save/CustomBattle/duele2e.xml" 60) || fail "Return did not save the battle as duele2e"
[[ ! -e Save/e2e.xml && ! -e e2e.xml ]] || fail "the typed name reached outside the scenario folder"
[[ $(grep -c "<ship_Object>" "$saved") -eq 6 ]] || fail "the saved battle does not hold the six ships"
grep -q '<sun_Object>' "$saved" || fail "the saved battle has no sun"
shot saved > /dev/null
xdotool key --window "$window" Escape
editor_shown save_closed "Escape did not close the save panel" > /dev/null

# One more ship changes the count; loading the new file back (the newest, so the first item) takes it away.
place "$jackal_y"
previous=$loaded
park
expect_count added 10 "the added ship did not change the ship count" > /dev/null
load_first reload $((empty + 10))
previous=$loaded
same_count reloaded "loading the saved file back did not restore its ships" > /dev/null

click_logged "$play_x" "$buttons_y" "Leaving InstantState..."
wait_logged "Docked: simulator battle lastBattleAutoSave from source 4" 1 60 ||
  fail "Play did not hand the battle to the docked mode"
autosave=Save/CustomBattle/lastBattleAutoSave.xml
[[ -f $autosave ]] || fail "no autosave of the battle"
grep -q '<bPlayerShip attr1="1"/>' "$autosave" || fail "the autosave has no player's ship"
[[ $(grep -c "<ship_Object>" "$autosave") -eq 6 ]] || fail "the autosave does not hold the reloaded six ships"
check_log_order OgreLogfile.log "Docked: screen Simulator shown" "Entering Instant State..." \
  "Leaving InstantState..." "Docked: simulator battle lastBattleAutoSave from source 4" ||
  fail "the editor did not leave before the battle"

# In space both sides are there and lose health while they fight.
wait_logged "EditorTest: side player 3 ships" 1 120 || fail "the battle did not start in space"
space=$(space_shown space)
above "$(mean "$space" 0 0 1 1)" 0.01 || fail "space is black"
first=$(grep -F "EditorTest: side player" OgreLogfile.log | head -1)
health() { echo "$1" | sed -E "s/.*side $2 [0-9]+ ships ([0-9.e+-]+) health.*/\1/"; }
# The sides close in and trade fire within two minutes of the battle's own time, which a slow machine steps
# behind the clock (tests/support/shown_frames.sh).
fought() {
  local last
  last=$(grep -F "EditorTest: side player" OgreLogfile.log | tail -1)
  awk -v a="$(health "$first" player)" -v b="$(health "$last" player)" -v c="$(health "$first" others)" \
    -v d="$(health "$last" others)" 'BEGIN { exit !(b < a || d < c) }'
}
battle_start=$(frames_mark)
until fought || above "$(space_seconds_since "$battle_start")" 120; do
  wait_shown_frames 10
done
echo "first: $first" >&2
echo "last:  $(grep -F "EditorTest: side player" OgreLogfile.log | tail -1)" >&2
fought || fail "neither side lost health"
shot fight > /dev/null
# The dragged rectangle is drawn with a material the game ships.
! grep -F "Can't assign material to the ManualObject selectionRectangle" OgreLogfile.log ||
  fail "the selection rectangle has no material"
echo "editor e2e passed"
