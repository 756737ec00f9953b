#!/usr/bin/env bash
# The in-game menu on the real program (the test program FlightTest in the duel sector).
# In flight Escape opens the menu: its column of buttons shows over the paused game; Load shows the load screen,
# which says that there are no saves yet; Escape goes back to the menu; Difficulty shows its screen, whose Back
# leads to the menu; Resume closes the menu. The screenshots land in BUILD_DIR for a look.
# Usage: ingame_menu_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_flight_test_copy "$run_dir"
fail() { fail_with_game_output "$1"; }
shot() {
  import -window root "$build_dir/ingame_menu_e2e_$1.png"
  echo "$build_dir/ingame_menu_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
# The game moves its own cursor by the pointer's motion times the default mouse speed (1.3): the pointer goes to
# the corner first, where the cursor stops too, then by the point's distance divided by that speed.
click_at() {
  xdotool mousemove --window "$window" 0 0
  sleep 0.4
  xdotool mousemove --window "$window" "$(px "$1" 984.6)" "$(px "$2" 615.4)"
  sleep 0.4
  xdotool click 1
  sleep 1
}
escape() {
  xdotool key --window "$window" --clearmodifiers Escape
  sleep 1
}
# The menu's column of buttons (lit text on the buttons' frames) and the load screen's notice line.
menu_column() { lit "$1" 0.42 0.22 0.16 0.42; }
load_notice() { lit "$1" 0.17 0.775 0.5 0.03; }
difficulty_boxes() { lit "$1" 0.35 0.35 0.3 0.25; }

start_flight_test duelSector
flight=$(wait_shot flight message 0.5 40)
escape
menu=$(wait_shot menu menu_column 0.02 10)
echo "menu: column $(menu_column "$menu") (flight $(menu_column "$flight"))"
above "$(menu_column "$menu")" "$(menu_column "$flight")" || fail "the menu's buttons do not show"

click_at 0.5 0.375 # Load Game
load=$(wait_shot load load_notice 0.03 10)
echo "load: notice $(load_notice "$load") (menu $(load_notice "$menu"))"
above "$(load_notice "$load")" 0.03 || fail "the empty load screen does not say that there are no saves"
escape
back=$(wait_shot back menu_column 0.02 10)
above "$(menu_column "$back")" "$(menu_column "$flight")" || fail "Escape on the load screen did not lead back to the menu"

click_at 0.5 0.57 # Difficulty
difficulty=$(wait_shot difficulty difficulty_boxes 0.01 10)
echo "difficulty: boxes $(difficulty_boxes "$difficulty")"
above "$(difficulty_boxes "$difficulty")" 0.01 || fail "no difficulty screen"
click_at 0.58 0.715 # Back
click_at 0.5 0.245 # Resume
resumed=$(shot resumed)
echo "resumed: column $(menu_column "$resumed"), message $(message "$resumed")"
above "$(menu_column "$menu")" "$(menu_column "$resumed")" || fail "Resume did not close the menu"
echo "the in-game menu leads where it should"
