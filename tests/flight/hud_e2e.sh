#!/usr/bin/env bash
# Flies the duel sector in the test program FlightTest and checks the flight aids and marks on screenshots:
# the crosshair (a white ring) over the aim point ahead between the sight frame's two cyan arcs, the floor
# grid's blue lines under the ship and the momentum grid's brackets beside it, the orientation bar (cyan) at the
# bottom, the pirate ahead wearing the
# relation mark of an enemy (red or orange corner brackets); then a click of the left button with the cursor
# on the pirate makes it the target (its health bar on the target panel). Turning away to the right puts the
# target off the screen to the left: the off-screen arrow (amber) sits on the left edge and points left,
# its chevron's wide end on the right. The shared status panel in the top right corner shows the ship's
# health bar lit. The fighter has a gravity drive: its charge bar shows under the ship controls. Last, the
# program flies a frigate with a fighter bay in the hangar sector: its hangar panel shows above the radar (the
# fighter's screenshots show none there).
# Usage: hud_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/shown_frames.sh"

enter_flight_test_copy "$run_dir"
trap 'leave_run_copy' EXIT

fail() { fail_with_game_output "$1"; }
shot() {
  grab "$build_dir/hud_e2e_$1.png"
  echo "$build_dir/hud_e2e_$1.png"
}
orientation_bar() { count_where "$1" 0.39 0.9 0.22 0.03 "b>0.75" "g>0.7" "r<0.75"; }
# The white ring of the crosshair: near-white pixels of a box round the centre, the middle three tenths of its
# columns (where the aim point's own dot lies) left out.
ring_part() { count_where "$1" "$2" 0.42 0.028 0.16 "r>0.55" "g>0.55" "b>0.55"; }
crosshair() { echo $(($(ring_part "$1" 0.46) + $(ring_part "$1" 0.512))); }
# The sight frame's cyan arcs left and right of the crosshair, at its height.
sight_arc() { count_where "$1" "$2" 0.46 0.025 0.08 "b>0.4" "g>0.3" "r<0.35"; }
# The floor grid's and the brackets' blue lines in the lower half, away from the hull.
grid_lines() { count_where "$1" 0 0.55 1 0.3 "b>0.4" "b-r>0.2" "g>0.3"; }
enemy_mark() { count_where "$1" 0.4 0.36 0.2 0.24 "r>0.6" "g<0.6" "b<0.25"; }
panel_health() { lit "$1" 0.8 0.07 0.105 0.015; }
# The hangar panel's bars and buttons above the radar; the gravity drive's charge bar under the ship controls.
hangar_panel() { lit "$1" 0.83 0.37 0.15 0.12; }
drive_bar() { lit "$1" 0.04 0.255 0.2 0.012; }

# Yaw has no key by default: the test's key map binds L to yaw right.
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<unbuffered>\n<command>\n<commandID attr1="yaw_right"/>\n<keyID attr1="38"/>\n</command>\n</unbuffered>\n' \
  > Config/shipKeyMap.xml
# The amber pixels of the left band, where the arrow sits for a target to the left: their count, and how far
# their mean column lies right of the middle of their span (above 0 when the chevron's wide end is right).
arrow_pixels() { count_where "$1" 0.12 0.2 0.2 0.6 "r>0.7" "g>0.4" "g<0.9" "b<0.4"; }
arrow_lean() { screen_tool lean "$1" 0.12 0.2 0.2 0.6 "r>0.7" "g>0.4" "g<0.9" "b<0.4"; }
# The target's green corner brackets anywhere in the view above the panels: while they show, the target is on the
# screen, and amber in the left band is its engines' glow or its smoke, not the arrow.
target_bracket() { count_where "$1" 0.05 0.05 0.75 0.73 "g>0.7" "r<0.5" "b<0.5"; }
start_flight_test duelSector
space=$(wait_shot space orientation_bar 20 60)
echo "space: orientation bar $(orientation_bar "$space"), crosshair $(crosshair "$space"), grid $(grid_lines "$space")"
[[ $(orientation_bar "$space") -gt 20 ]] || fail "no orientation bar at the bottom of the screen"
space=$(wait_shot space crosshair 30 20)
[[ $(crosshair "$space") -gt 30 ]] || fail "no crosshair over the aim point"
[[ $(grid_lines "$space") -gt 100 ]] || fail "no floor grid under the ship"
echo "space: sight frame arcs $(sight_arc "$space" 0.385) and $(sight_arc "$space" 0.59)"
[[ $(sight_arc "$space" 0.385) -gt 10 && $(sight_arc "$space" 0.59) -gt 10 ]] || fail "no sight frame round the crosshair"
echo "space: panel health bar lit $(panel_health "$space")"
above "$(panel_health "$space")" 0.3 || fail "no lit health bar on the status panel"
echo "space: gravity drive bar $(drive_bar "$space"), hangar panel $(hangar_panel "$space")"
above "$(drive_bar "$space")" 0.2 || fail "no gravity drive bar for the fighter's drive"
above "$(hangar_panel "$space")" 0.05 && fail "a hangar panel shows for a fighter without a hangar"
marked=$(wait_shot marked enemy_mark 8 20)
echo "marked: enemy mark pixels $(enemy_mark "$marked"), target bar $(target_bar "$marked")"
[[ $(enemy_mark "$marked") -gt 8 ]] || fail "no relation mark on the pirate ahead"
above "$(target_bar "$marked")" 0.15 && fail "a target shows before the click"

# The pirate sits near the screen's centre, where the cursor rests in the maneuver mouse mode: a left click
# there picks it.
xdotool click --window "$window" 1
locked=$(wait_shot locked target_bar 0.15 30)
echo "clicked: target bar $(target_bar "$locked")"
above "$(target_bar "$locked")" 0.15 || fail "a click on the pirate did not make it the target"

# Short turns, each looked at, so that the ship does not turn the target round to the other side.
# A turn is held for 0.4 s of the time space steps (on a slow machine fewer than the clock's).
off_screen() { [[ $(arrow_pixels "$1") -gt 30 && $(target_bracket "$1") -lt 20 ]] && echo 1 || echo 0; }
for _ in $(seq 12); do
  xdotool keydown --window "$window" l
  wait_space_seconds 0.4
  xdotool keyup --window "$window" l
  away=$(wait_shot away off_screen 0 4)
  [[ $(off_screen "$away") == 1 ]] && break
done
echo "turned away: arrow pixels $(arrow_pixels "$away"), bracket $(target_bracket "$away"), lean $(arrow_lean "$away")"
[[ $(arrow_pixels "$away") -gt 30 ]] || fail "no off-screen arrow on the left edge"
above "$(arrow_lean "$away")" 0.5 || fail "the off-screen arrow does not point toward the target on the left"
kill -0 "$game" 2>/dev/null || fail "the test program ended"

kill "$game"
wait "$game" 2>/dev/null || true
start_flight_test hangarSector
hangar=$(wait_shot hangar hangar_panel 0.05 40)
echo "frigate: hangar panel $(hangar_panel "$hangar")"
above "$(hangar_panel "$hangar")" 0.05 || fail "no hangar panel for the frigate's fighter bay"
