#!/usr/bin/env bash
# The in-game menu on the real program (the test program FlightTest in the duel sector).
# In flight Escape opens the menu: its column of buttons shows over the paused game; Load shows the load screen,
# which says that there are no saves yet; Escape goes back to the menu; Difficulty shows its screen, whose Back
# leads to the menu; on Options, holding the field-of-view "-" button narrows the view of the paused game at once
# (the scene beside the options frame changes while the screen is still open), its Default brings the view back,
# the flat grid's box on the Ship tab, off by default, is ticked, and Confirm leads back to the menu; Resume closes
# the menu, and the grid now shows below the horizon where the flight's HUD came up without it. The screenshots land in BUILD_DIR for a look.
# Usage: ingame_menu_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

enter_flight_test_copy "$run_dir"
# The camera's dust streams on behind the paused game's menus, and the field of view's check compares the paused
# scene beside the options frame.
mkdir -p Config
printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<bDustSystem attr1="0"/>' > Config/gameplayConfig.cfg1
# The game's cursor stands where the pointer is, whatever the mouse speed: the pointer goes to the corner first,
# then to the point. Each move is seen by frames of its own: on a loaded machine a press in the frame of the motion
# lands where the cursor was.
point_at() {
  xdotool mousemove --window "$window" 0 0
  wait_shown_frames 2
  xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"
  wait_shown_frames 2
}
# Every click and key is followed by screenshots until what it leads to shows.
press_at() {
  point_at "$1" "$2"
  hold_button 1
}
escape() { xdotool key --window "$window" --clearmodifiers Escape; }
# The load screen's notice line.
load_notice() { lit "$1" 0.17 0.775 0.5 0.03; }
difficulty_boxes() { lit "$1" 0.35 0.35 0.3 0.25; }
options_frame() { lit "$1" 0.08 0.1 0.22 0.5; }
# The Ship tab's General page (its page tab lit, where the Graphics page is black) and, on it, the flat grid's
# box, which changes when ticked.
grid_box_shown() { above "$(lit "$1" 0.092 0.155 0.05 0.02)" 0.1 && echo 1 || echo 0; }
grid_box_ticked() { (($(changed "$ship_tab" "$1" 0.118 0.49 0.016 0.03) > 10)) && echo 1 || echo 0; }
# The grid's lines (the blue of its major and minor lines) below the horizon of the cockpit view, between the
# HUD's button column and its radar and above the cockpit's sill, on either side of the HUD's sight frame (the
# same blue, round the crosshair).
grid_band() { count_where "$1" "$2" 0.5 "$3" 0.3 'b-r>0.2' 'g-r>0.1' 'b>0.35'; }
grid_lines() { echo $(($(grid_band "$1" 0.28 0.11) + $(grid_band "$1" 0.61 0.19))); }
# The paused scene left of the options frame, in pixels that differ from the screenshot $scene_before.
scene_beside_options() { changed "$scene_before" "$1" 0 0.1 0.055 0.8; }

start_flight_test duelSector
flight=$(wait_shot flight message 0.5 40)
# The flight's HUD up (the floor grid shows with it when its option is on).
hud_up=$(space_shown flight_hud)
# The menu shows: its column is lit well above the flight's, and no options frame covers the scene. The
# difficulty screen shows: the menu's column is gone and its boxes are lit.
menu_bound=$(awk -v f="$(menu_column "$flight")" 'BEGIN { print f + 0.04 }')
menu_shown() { above "$(menu_column "$1")" "$menu_bound" && ! above "$(options_frame "$1")" 0.03 && echo 1 || echo 0; }
difficulty_shown() { above "$menu_bound" "$(menu_column "$1")" && above "$(difficulty_boxes "$1")" 0.01 && echo 1 || echo 0; }
escape
menu=$(wait_shot menu menu_shown 0 20)
echo "menu: column $(menu_column "$menu") (flight $(menu_column "$flight"))"
(($(menu_shown "$menu"))) || fail "the menu's buttons do not show"

press_at 0.5 0.31 # Load Game (in flight it takes the slot of Save Game, which is not offered)
load=$(wait_shot load load_notice 0.03 10)
echo "load: notice $(load_notice "$load") (menu $(load_notice "$menu"))"
above "$(load_notice "$load")" 0.03 || fail "the empty load screen does not say that there are no saves"
escape
back=$(wait_shot back menu_shown 0 20)
(($(menu_shown "$back"))) || fail "Escape on the load screen did not lead back to the menu"

press_at 0.5 0.505 # Difficulty
difficulty=$(wait_shot difficulty difficulty_shown 0 20)
echo "difficulty: boxes $(difficulty_boxes "$difficulty"), menu column $(menu_column "$difficulty")"
(($(difficulty_shown "$difficulty"))) || fail "no difficulty screen"
press_at 0.58 0.715 # Back
back=$(wait_shot difficulty_back menu_shown 0 20)
(($(menu_shown "$back"))) || fail "Back on the difficulty screen did not lead back to the menu"

# Options: the field of view follows its button at once, on the paused game behind the screen.
press_at 0.5 0.375 # Options
options=$(wait_shot options options_frame 0.03 20)
above "$(options_frame "$options")" 0.03 || fail "no options screen"
scene_before=$options
settled=$(shot options_settled)
still=$(scene_beside_options "$settled")
echo "options: the paused scene beside the frame, $still pixels differ untouched"
point_at 0.26 0.451 # the field of view's "-" button, which repeats while held
xdotool mousedown 1
narrowed=$(wait_shot options_narrowed scene_beside_options $((still + 300)) 20)
xdotool mouseup 1
moved=$(scene_beside_options "$narrowed")
echo "options: $moved pixels of the scene differ with the narrower view"
above "$moved" $((still + 300)) || fail "the field of view did not change the scene at once"
# The field of view's Default, pressed again while the view has not come back: on a loaded machine a click in the
# frame of the pointer's motion is lost, and a second press of Default changes nothing once it has taken.
for ((try = 0; try < 3; try++)); do
  press_at 0.449 0.451
  restored=$(wait_shot options_restored scene_beside_options $((still + 300)) 10 below)
  above "$(scene_beside_options "$restored")" $((still + 300)) || break
done
echo "options: $(scene_beside_options "$restored") pixels differ with the default view again"
above "$(scene_beside_options "$restored")" $((still + 300)) && fail "the default field of view did not come back"
# The flat grid, off by default, is switched on on the Ship tab's General page (the page it opens at).
press_at 0.223 0.118 # the Ship tab
ship_tab=$(wait_shot options_ship_tab grid_box_shown 0 20)
(($(grid_box_shown "$ship_tab"))) || fail "the Ship tab did not show its General page"
press_at 0.2 0.507 # Flat tactical grid
ticked=$(wait_shot options_grid_ticked grid_box_ticked 0 20)
(($(grid_box_ticked "$ticked"))) || fail "the flat grid's box did not take the click"
press_at 0.565 0.9 # Confirm
confirmed=$(wait_shot confirmed menu_shown 0 20)
(($(menu_shown "$confirmed"))) || fail "Confirm did not lead back to the menu"
press_at 0.5 0.245 # Resume
gridded() { above "$(menu_column "$1")" "$menu_bound" && echo 0 || echo $(($(grid_lines "$1") - $(grid_lines "$hud_up"))); }
resumed=$(wait_shot resumed gridded 1000 20)
echo "resumed: column $(menu_column "$resumed"), message $(message "$resumed")"
above "$(menu_column "$menu")" "$(menu_column "$resumed")" || fail "Resume did not close the menu"
echo "grid: $(grid_lines "$hud_up") grid pixels before the option, $(grid_lines "$resumed") after it"
[[ $(grid_lines "$hud_up") -lt 300 ]] || fail "the flat grid shows while its option is off"
[[ $(gridded "$resumed") -gt 1000 ]] || fail "the flat grid does not show once its option is on"
echo "the in-game menu leads where it should"
