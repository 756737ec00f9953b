#!/usr/bin/env bash
# The main menu's screens on the real game: every main button opens its screen and the screen's Back
# (or Close, or the exit question's No) brings the main menu back; a save in the game's save format is
# listed in Load Game and loading it starts the game, on the strategic map, and loads again over the running game from
# the in-game menu; the guide's docking topic shows; a changed field of view and a rebound key are still there after a
# restart; and the window resized to 1024 x 640 still shows every main button.
# Screenshots land in BUILD_DIR for a look. Usage: screens_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

# A still scene (screenshots of the same screen compare exactly) and the GUI cursor under the pointer that
# xdotool moves.
enter_game_copy "$1" "$2"
mkdir -p Save
# A save as the game state writes its head, with the start map as its map.
{
  printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<version attr1="8888"/>' \
    '<startType attr1="main_game"/>' '<dateSaved attr1="12/14/2026 10:00"/>'
  tail -n +2 Data/MainGame/00-overworld.xml
} > Save/frontier.sav1

# Points are pixels of the 1280 x 800 window: click X Y, and press X Y NAME CHECK BOUND [below] as click_until.
share() { awk -v p="$1" -v size="$2" 'BEGIN { print (p + 0.5) / size }'; }
click() { click_at "$(share "$1" 1280)" "$(share "$2" 800)"; }
press() { click_until "$(share "$1" 1280)" "$(share "$2" 800)" "${@:3}"; }
same() { below "$(differing "$1" "$2" "$3")" 0.01; }
whole=1280x800+0+0
# Measures as wait_shot checks: how much of $region differs from the main menu's screenshot $menu, of the
# whole screen, and the main buttons drawn (as the first screenshot of the menu finds them).
opened() { differing "$menu" "$1" "$region"; }
menu_left() { differing "$menu" "$1" "$whole"; }
# shown_buttons FILE HEIGHT: how many of the seven main buttons show (their text varies the pixels) in a
# window of that height.
shown_buttons() {
  local i y deviation shown=0
  for i in 0 1 2 3 4 5 6; do
    y=$(((263 + i * 60) * $2 / 800))
    deviation=$(convert "$1" -crop "$((200 * $2 / 640))x$((20 * $2 / 640))+$((75 * $2 / 640))+$((y - 10 * $2 / 640))" \
      +repage -format '%[fx:standard_deviation]' info:)
    above "$deviation" 0.05 && shown=$((shown + 1))
  done
  echo "$shown"
}
buttons() { shown_buttons "$1" 800; }
# menu_back X Y NAME: clicks a screen's Back (or Close) until the main menu shows as it did at first; fails when
# it does not.
menu_back() {
  local back
  back=$(press "$1" "$2" "$3" menu_left 0.0099 below)
  same "$menu" "$back" "$whole" || fail "$3: the main menu did not come back"
}
# Main buttons: Guide, New Game, Load Game, Options, Controls, Credits, Exit.
# open_screen BUTTON NAME REGION [SHARE]: clicks the main button until more than SHARE (0.05 unless told) of
# REGION differs from the main menu; prints the screenshot.
open_screen() {
  region=$3
  press 218 $((263 + $1 * 60)) "$2" opened "${4:-0.05}"
}
leave_through_exit() {
  open_screen 6 exit_again 384x192+448+304 > /dev/null
  click 550 452
  local status=0
  wait_for_exit "$game" 15 || status=$?
  game=
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}

start_game
menu=$(settled_shot menu buttons 6)
# Button, screen name, its Back or Close, and a region only that screen draws.
while read -r button name back_x back_y region; do
  screen=$(open_screen "$button" "$name" "$region")
  above "$(opened "$screen")" 0.05 || fail "$name did not open"
  menu_back "$back_x" "$back_y" "${name}_back"
done <<'SCREENS'
0 guide 1119 712 1100x600+60+90
3 options 1093 720 1050x600+110+110
4 controls 1126 732 1150x560+60+140
5 credits 640 736 1100x560+70+60
6 exit_question 730 452 384x192+448+304
SCREENS

# The guide's docking topic: its text and its pictures replace the welcome's.
guide=$(open_screen 0 guide_again 1100x600+60+90)
topic_region=760x520+450+150
topic_changed() { differing "$guide" "$1" "$topic_region"; }
docking=$(press 140 261 guide_docking topic_changed 0.01)
above "$(topic_changed "$docking")" 0.01 || fail "the guide's docking topic did not show"
menu_back 1119 712 guide_docking_back

# Load Game lists the save by its name and date (loading it comes last, since the game then stays entered).
list_region=820x240+230+160
listed=$(open_screen 2 load "$list_region" 0.002)
above "$(differing "$menu" "$listed" "$list_region")" 0.002 || fail "the save is not listed"
menu_back 976 683 load_back

# One step more field of view, confirmed; a new key for Quick Save (F8 before), kept by Back.
# The last digits of the field of view (120 before) and of the Quick Save key (F8 before).
fov_digits=40x16+368+352
key_digit=16x16+644+519
fov_changed() { differing "$build_dir/screens_e2e_options.png" "$1" "$fov_digits"; }
key_changed() { differing "$build_dir/screens_e2e_controls.png" "$1" "$key_digit"; }
open_screen 3 options_again 1050x600+110+110 > /dev/null
fov=$(press 494 360 fov_changed fov_changed 0.05)
above "$(fov_changed "$fov")" 0.05 || fail "the field of view did not change"
menu_back 723 720 fov_confirmed
open_screen 4 controls_again 1150x560+60+140 > /dev/null
# The capture reads the keyboard's state each frame, so the key is held until the new key shows.
for ((try = 0; try < 3; try++)); do
  click 646 527
  xdotool keydown --window "$window" F9
  key=$(settled_shot key_changed key_changed 0.05)
  xdotool keyup --window "$window" F9
  above "$(key_changed "$key")" 0.05 && break
done
above "$(key_changed "$key")" 0.05 || fail "the Quick Save key did not change"
# The GUI cursor follows the parked pointer a frame later, and a screenshot taken before it left the key's digits
# counts it as a change: the key's screenshot is taken again until two in a row agree on the digits.
for ((try = 0; try < 10; try++)); do
  sleep 0.5
  settled=$(shot key_settled)
  same "$key" "$settled" "$key_digit" && break
  cp "$settled" "$key"
done
menu_back 1126 732 key_kept
leave_through_exit

start_game
settled_shot menu_restarted buttons 6 > /dev/null
restarted=$(open_screen 3 fov_restarted 1050x600+110+110)
same "$fov" "$restarted" "$fov_digits" || fail "the field of view did not survive the restart"
menu_back 1093 720 fov_restarted_back
restarted=$(open_screen 4 key_restarted 1150x560+60+140)
same "$key" "$restarted" "$key_digit" || fail "the rebound key did not survive the restart"
menu_back 1126 732 key_restarted_back

# A smaller window: the GUI follows it and every main button is still inside it, in its place.
small_buttons() { shown_buttons "$1" 640; }
xdotool windowsize "$window" 1024 640
small=$(settled_shot small_window small_buttons 6)
echo "1024 x 640 window: $(small_buttons "$small") of 7 main buttons shown"
[[ $(small_buttons "$small") -eq 7 ]] || fail "not every main button is shown in the 1024 x 640 window"
xdotool windowsize "$window" 1280 800
full=$(settled_shot full_window menu_left 0.0099 below)
same "$menu" "$full" "$whole" || fail "the main menu did not come back in the 1280 x 800 window"
# Loading the save starts the game on its strategic map, where Escape opens the in-game menu and the game
# stays entered.
open_screen 2 load_again "$list_region" 0.002 > /dev/null
click 264 170
click 302 683
wait_for_log OgreLogfile.log "Entering GameState..." 30 "$game" || fail "loading the save did not start the game"
wait_logged "Overworld: player ship shown at" 1 120 || fail "the loaded game did not show its map"
map=$(settled_shot map menu_left 0.05)
xdotool key --window "$window" Escape
in_game_menu=$(wait_shot in_game_menu menu_column "$(menu_column "$map")" 20)
above "$(menu_column "$in_game_menu")" "$(menu_column "$map")" || fail "Escape on the map did not open the in-game menu"
kill -0 "$game" || fail "Escape in the loaded game ended the program"
if grep -aqF ": Leaving GameState..." OgreLogfile.log; then fail "Escape on the map left the game"; fi
# The in-game menu's Load Game, then Continue Last: the save loads over the running game and its map shows again.
continue_last_save
wait_logged "Overworld: player ship shown at" 2 120 || fail "the save did not load over the running game"
kill -0 "$game" || fail "loading over the running game ended the program"
settled_shot reloaded_map menu_left 0.05 > /dev/null
stop_game
echo "every main screen opens and closes; a save is listed and loads; settings and keys survive a restart"
