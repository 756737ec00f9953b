#!/usr/bin/env bash
# The main menu's screens on the real game: every main button opens its screen and the screen's Back
# (or Close, or the exit question's No) brings the main menu back; a save in the game's save format is
# listed in Load Game and loading it starts the game, on the strategic map; a changed field of view and a rebound key are
# still there after a restart; and the window resized to 1024 x 640 still shows every main button.
# Screenshots land in BUILD_DIR for a look. Usage: screens_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
# A still scene: screenshots of the same screen compare exactly.
rm -rf Data/IntroScreens
mkdir -p Config Save
# The GUI cursor stays under the pointer that xdotool moves (mouse speed factor 1).
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1
# A save as the game state writes its head, with the start map as its map.
{
  printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<version attr1="8888"/>' \
    '<startType attr1="main_game"/>' '<dateSaved attr1="12/14/2026 10:00"/>'
  tail -n +2 Data/MainGame/00-overworld.xml
} > Save/frontier.sav1

fail() {
  echo "$1" >&2
  cat game.out >&2 || true
  exit 1
}
window=
start_game() {
  rm -f OgreLogfile.log
  ./Kestrava > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || fail "no game window"
  sleep 1
}
# Clicks a point of the window (pixels of the 1280 x 800 window).
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 1
}
shot() {
  xdotool mousemove --window "$window" 1275 5
  sleep 0.5
  import -window root "$build_dir/screens_e2e_$1.png"
  echo "$build_dir/screens_e2e_$1.png"
}
# Share of pixels that differ clearly between two screenshots in a region (WxH+X+Y).
difference() {
  { compare -metric AE -fuzz 15% -extract "$3" "$1" "$2" null: 2>&1 || true; } | awk -v area="${3%%+*}" \
    '{ split(area, s, "x"); printf "%.4f", $1 / (s[1] * s[2]) }'
}
below() { awk -v v="$1" -v max="$2" 'BEGIN { exit !(v < max) }'; }
same() { below "$(difference "$1" "$2" "$3")" 0.01; }
# Main buttons: Guide, New Game, Load Game, Options, Controls, Credits, Exit.
main_button() { click 218 $((263 + $1 * 60)); }
leave_through_exit() {
  main_button 6
  click 550 452
  local status=0
  wait_for_exit "$game" 15 || status=$?
  game=
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}
whole=1280x800+0+0

start_game
menu=$(shot menu)
# Button, screen name, its Back or Close, and a region only that screen draws.
while read -r button name back_x back_y region; do
  main_button "$button"
  screen=$(shot "$name")
  above "$(difference "$menu" "$screen" "$region")" 0.05 || fail "$name did not open"
  click "$back_x" "$back_y"
  back=$(shot "${name}_back")
  same "$menu" "$back" "$whole" || fail "the back button of $name did not return to the menu"
done <<'SCREENS'
0 guide 1119 712 1100x600+60+90
3 options 1093 720 1050x600+110+110
4 controls 1126 732 1150x560+60+140
5 credits 640 736 1100x560+70+60
6 exit_question 730 452 384x192+448+304
SCREENS

# Load Game lists the save by its name and date (loading it comes last, since the game then stays entered).
main_button 2
listed=$(shot load)
above "$(difference "$menu" "$listed" 820x240+230+160)" 0.002 || fail "the save is not listed"
click 976 683
same "$menu" "$(shot load_back)" "$whole" || fail "the back button of Load Game did not return to the menu"

# One step more field of view, confirmed; a new key for Quick Save (F8 before), kept by Back.
main_button 3
click 494 360
fov=$(shot fov_changed)
# The last digits of the field of view (120 before) and of the Quick Save key (F8 before).
fov_digits=40x16+368+352
key_digit=16x16+644+519
above "$(difference "$build_dir/screens_e2e_options.png" "$fov" "$fov_digits")" 0.05 ||
  fail "the field of view did not change"
click 723 720
main_button 4
click 646 527
# The capture reads the keyboard's state each frame, so the key is held for a while.
xdotool keydown --window "$window" F9
sleep 0.5
xdotool keyup --window "$window" F9
sleep 1
key=$(shot key_changed)
above "$(difference "$build_dir/screens_e2e_controls.png" "$key" "$key_digit")" 0.05 ||
  fail "the Quick Save key did not change"
click 1126 732
leave_through_exit

start_game
main_button 3
same "$fov" "$(shot fov_restarted)" "$fov_digits" || fail "the field of view did not survive the restart"
click 1093 720
main_button 4
same "$key" "$(shot key_restarted)" "$key_digit" || fail "the rebound key did not survive the restart"
click 1126 732

# A smaller window: the GUI follows it and every main button is still inside it, in its place.
xdotool windowsize "$window" 1024 640
sleep 2
small=$(shot small_window)
for i in 0 1 2 3 4 5 6; do
  y=$(((263 + i * 60) * 640 / 800))
  deviation=$(convert "$small" -crop "200x20+75+$((y - 10))" +repage -format '%[fx:standard_deviation]' info:)
  above "$deviation" 0.05 || fail "main button $i is not shown in the 1024 x 640 window"
done
xdotool windowsize "$window" 1280 800
sleep 2
# Loading the save starts the game on its strategic map, where Escape opens the in-game menu and the game
# stays entered.
main_button 2
click 264 170
click 302 683
wait_for_log OgreLogfile.log "Entering GameState..." 30 "$game" || fail "loading the save did not start the game"
sleep 2
xdotool key --window "$window" Escape
sleep 1
kill -0 "$game" || fail "Escape in the loaded game ended the program"
if grep -aqF ": Leaving GameState..." OgreLogfile.log; then fail "Escape on the map left the game"; fi
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "every main screen opens and closes; a save is listed and loads; settings and keys survive a restart"
