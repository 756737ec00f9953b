#!/usr/bin/env bash
# Docks at a base in the test program DockedTest, whose strategic map starts the player docked at a base
# with a small market, so the game state enters the docked mode through its own dock transition. On the
# main screen the navigation bar, the arrival message and the credits frame show; the commerce button
# opens the commerce screen with the base's prices (a food pod at 209); buying food takes 209 credits,
# selling it back gives 188; on the current ship screen an upgrade is fitted for 300; the ship purchase
# screen lists the base's ships and the missions screen shows its courier mission; the simulator screen
# starts a battle of the game's first scenario in space, and the in-game menu's exit button brings the player
# back to the docked main screen; the current ship screen's test button then tries the upgrade in a battle of
# the game's test scenario, left the same way; the undock button launches the player through the game state's
# undock transition, after the player has walked through the hangar to its door, which opens before them.
# The hangar hall shows behind the main screen with the flown ship moving on its lift, and
# is hidden behind the commerce and purchase screens, where the ship shown stands alone on the preview stand. Screenshots of each screen are checked and kept in the build folder.
# Usage: docked_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

test_program=DockedTest
enter_flight_test_copy "$run_dir"
# The GUI cursor follows the mouse one to one, so it stays under xdotool's pointer.
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

# Centres of the navigation buttons and of the food buttons on the commerce panel (shares of the window).
nav_y=0.04
undock_x=0.06
commerce_x=0.708
food_y=0.31
buy_x=0.776
sell_x=0.908
current_ship_x=0.276
purchase_x=0.384
missions_x=0.6
# The "other" category button, the first row of the upgrade list and the install button of the current
# ship screen; the first row of the missions list.
other_upgrades_x=0.284
other_upgrades_y=0.193
upgrade_row_x=0.106
upgrade_row_y=0.242
install_x=0.723
install_y=0.806
test_upgrade_x=0.91
mission_row_x=0.097
mission_row_y=0.154
# The simulator button, the first row of the simulator's main list, its start button, and the in-game
# menu's button that leaves a simulator battle.
simulator_x=0.816
scenario_row_x=0.12
scenario_row_y=0.177
start_battle_x=0.09
start_battle_y=0.91
exit_simulator_x=0.5
exit_simulator_y=0.635

# Pixels that differ from the screenshot $previous in the panel on the right, the list on the left and the
# simulator's list of scenarios.
panel() { changed "$previous" "$1" 0.6 0.12 0.39 0.73; }
list() { changed "$previous" "$1" 0.01 0.12 0.29 0.73; }
scenarios() { changed "$previous" "$1" 0.04 0.15 0.26 0.4; }
panel_lit() { brightest "$1" 0.6 0.12 0.39 0.73; }
hangar() { mean "$1" 0.3 0.45 0.4 0.3; }
# The preview stand between the list and the panel: the ship's lit hull, and the strip below it where the
# foot of the hangar's lit wall shows on the main screen (about 0.35). Behind the stand the docked scene's
# sky shows instead, which the docked look style (toon bands by default) lifts to no more than about 0.13.
stand_ship() { count_where "$1" 0.31 0.2 0.28 0.5 "r>0.2" "b>0.25"; }
stand_floor() { mean "$1" 0.31 0.68 0.28 0.06; }
# The main screen: the navigation bar along the top, the arrival message, the credits frame and the lit
# hangar hall behind them (1 once all show).
main_screen() {
  above "$(brightest "$1" 0.01 0.015 0.95 0.05)" 0.5 && above "$(brightest "$1" 0.25 0.12 0.5 0.05)" 0.5 &&
    above "$(brightest "$1" 0.01 0.89 0.28 0.09)" 0.5 && above "$(hangar "$1")" 0.25 && echo 1 || echo 0
}
# open_screen X LINE NAME CHECK BOUND: the navigation button at X, until the log holds LINE once more; then
# screenshots until the new screen is drawn (the check, a change from the screenshot $previous, is above the
# bound) and the GUI cursor, put at the centre by the screen change, is pinned to the pointer again; fails
# when the screen does not show; prints the screenshot, saved as NAME.
open_screen() {
  local count file
  count=$(($(logged "$2") + 1))
  click_at "$1" "$nav_y"
  wait_logged "$2" "$count" 20 || fail "no $3 screen after its button"
  file=$(wait_shot "$3" "$4" "$5" 40)
  above "$($4 "$file")" "$5" || fail "the $3 screen did not show"
  resync_cursor
  echo "$file"
}
# The navigation bar and the hangar behind it, as the main screen shows them after a battle (1 once both show).
back_in_hangar() { above "$(brightest "$1" 0.01 0.015 0.95 0.05)" 0.5 && above "$(hangar "$1")" 0.25 && echo 1 || echo 0; }
# leave_battle COUNT: the in-game menu's exit button, until the docked main screen has shown COUNT times and
# the GUI cursor is pinned to the pointer again; prints the main screen's screenshot, saved as back_COUNT.
leave_battle() {
  local battle menu back
  battle=$(shot "battle_before_menu_$1")
  xdotool key --window "$window" Escape
  menu=$(wait_shot "battle_menu_$1" menu_column "$(menu_column "$battle")" 20)
  above "$(menu_column "$menu")" "$(menu_column "$battle")" || fail "no in-game menu over the battle"
  resync_cursor
  click_logged "$exit_simulator_x" "$exit_simulator_y" "Docked: screen DockedMain shown"
  back=$(wait_shot "back_$1" back_in_hangar 0 40)
  resync_cursor
  echo "$back"
}

start_flight_test
wait_logged "Docked: screen DockedMain shown" 1 120 || fail "the docked main screen did not show"
main=$(wait_shot main main_screen 0 40)
above "$(brightest "$main" 0.01 0.015 0.95 0.05)" 0.5 || fail "no navigation bar on the main screen"
above "$(brightest "$main" 0.25 0.12 0.5 0.05)" 0.5 || fail "no arrival message on the main screen"
above "$(brightest "$main" 0.01 0.89 0.28 0.09)" 0.5 || fail "no credits frame on the main screen"
above "$(hangar "$main")" 0.25 || fail "no hangar behind the main screen"
# The lift brings the ship up from below the view to the middle of the screen within a few seconds of
# docking, however fast the frames come: screenshots follow each other until one differs there from the
# first view of the main screen. On a loaded machine the hangar's frames come slowly, so the watch lasts up to
# 20 seconds.
lift_moved() {
  local after i
  for ((i = 0; i < 40; i++)); do
    sleep 0.5
    after=$(shot lift)
    above "$(changed "$main" "$after" 0.3 0.3 0.4 0.7)" 500 && return 0
  done
  return 1
}
lift_moved || fail "the ship did not move on its lift"

# The commerce screen is drawn once its panel shows and the hangar set behind it has given way to the stand
# (1 once both hold): the panel may show a few frames before the hangar set is hidden.
commerce_drawn() { above "$(panel "$1")" 2000 && above 0.2 "$(stand_floor "$1")" && echo 1 || echo 0; }
previous=$main
commerce=$(open_screen "$commerce_x" "Docked: screen DockedCommerce shown" commerce commerce_drawn 0)
# The hangar set is hidden behind the commerce screen: the stand's ship shows alone, over no floor.
above 0.2 "$(stand_floor "$commerce")" || fail "the hangar still shows behind the commerce screen"

click_at "$buy_x" "$food_y"
wait_logged "Docked: bought Food for 209, credits 791" 1 20 || fail "buying food did not take 209 credits"
previous=$commerce
bought=$(wait_shot bought panel 50 20)
above "$(panel "$bought")" 50 || fail "the panel did not change after buying"

click_at "$sell_x" "$food_y"
wait_logged "Docked: sold Food for 188, credits 979" 1 20 || fail "selling food did not give 188 credits"
previous=$bought
sold=$(wait_shot sold panel 50 20)

# The current ship screen: the "other" upgrades list the program's hull polish first; fitting it takes its
# 300 credits.
previous=$sold
open_screen "$current_ship_x" "Docked: screen DockedCurrentShip shown" current_ship list 500 > /dev/null
click_at "$other_upgrades_x" "$other_upgrades_y"
click_at "$upgrade_row_x" "$upgrade_row_y"
upgrade=$(wait_shot upgrade panel_lit 0.5 20)
click_at "$install_x" "$install_y"
wait_logged "Docked: fitted Hull Polish for 300, credits 679" 1 20 || fail "fitting the hull polish failed"
# The list marks the fitted upgrade on its row.
previous=$upgrade
listed() { changed "$previous" "$1" 0.01 0.23 0.3 0.03; }
fitted=$(wait_shot fitted listed 20 20)
above "$(panel_lit "$fitted")" 0.5 || fail "no upgrade panel on the current ship screen"

# The ship purchase screen lists the base's ships with the first one on its panel and its model on the stand
# between the list and the panel, lit grey hull over the sky where the hangar wall was. The screen logs the
# ship whose model it puts on the stand, and the screenshots of the stand wait for that line and then for the
# model to be drawn.
previous=$fitted
stood=$(($(logged "Docked: the stand shows ") + 1))
open_screen "$purchase_x" "Docked: screen DockedShipPurchase shown" purchase list 500 > /dev/null
wait_logged "Docked: the stand shows " "$stood" 20 || fail "the purchase screen put no model on its stand"
purchase=$(wait_shot purchase stand_ship 5000 20)
above "$(stand_ship "$purchase")" 5000 || fail "no ship on the preview stand of the purchase screen"
above 0.2 "$(stand_floor "$purchase")" || fail "the hangar floor shows under the preview stand"

# The missions screen lists the base's courier mission; a click shows it on the panel.
previous=$purchase
missions=$(open_screen "$missions_x" "Docked: screen DockedMission shown" missions list 500)
click_at "$mission_row_x" "$mission_row_y"
previous=$missions
mission=$(wait_shot mission panel 500 20)
above "$(panel "$mission")" 500 || fail "the mission panel did not show"

# The simulator screen lists the game's scenarios; its first row starts a battle in space, and leaving the
# battle from the in-game menu comes back to the docked main screen.
previous=$mission
simulator=$(open_screen "$simulator_x" "Docked: screen Simulator shown" simulator scenarios 500)
click_at "$scenario_row_x" "$scenario_row_y"
description() { changed "$simulator" "$1" 0.32 0.12 0.26 0.6; }
described=$(wait_shot simulator_info description 200 20)
above "$(description "$described")" 200 || fail "the scenario's description did not show"
fades=$(logged "Screen: fade-in ended")
click_at "$start_battle_x" "$start_battle_y"
wait_logged "Docked: simulator battle " 1 20 || fail "the start button started no battle"
# The battle is flown once the loading screen is gone, the screen has faded in from black (a fade that covers the
# screen swallows Escape) and the ship's view shows its HUD in space (the hangar's floor under the docked screens
# is as bright as the HUD's speed readout).
wait_logged "Screen: fade-in ended" $((fades + 1)) 120 || fail "the battle never faded in"
space_shown battle > /dev/null
back=$(leave_battle 2)
wait_logged "DockedTest: simulator ended" 1 30 || fail "the battle did not end from the menu"
above "$(brightest "$back" 0.01 0.015 0.95 0.05)" 0.5 || fail "no navigation bar after the battle"
above "$(hangar "$back")" 0.25 || fail "no hangar behind the main screen after the battle"

# The current ship screen's test button tries the hull polish in the game's test scenario: a battle in
# space that stays up (a scenario that failed to load would end it at once and show the hangar again), left
# through the in-game menu as before.
previous=$back
open_screen "$current_ship_x" "Docked: screen DockedCurrentShip shown" current_ship_again list 500 > /dev/null
click_at "$other_upgrades_x" "$other_upgrades_y"
click_at "$upgrade_row_x" "$upgrade_row_y"
described=$(wait_shot test_upgrade panel_lit 0.5 20)
fades=$(logged "Screen: fade-in ended")
click_at "$test_upgrade_x" "$install_y"
wait_logged "Docked: trying Hull Polish in the simulator" 1 20 || fail "the test button started no battle"
wait_logged "Screen: fade-in ended" $((fades + 1)) 120 || fail "the test battle never faded in"
space_shown test_battle > /dev/null
kill -0 "$game" 2>/dev/null || fail "the game ended during the test battle"
(($(logged "DockedTest: simulator ended") == 1)) || fail "the test battle ended at once"
leave_battle 3 > /dev/null

# Back in the hangar the player walks to its door: sideways (a) until the door stands straight ahead by the
# program's walker log, then forward (w) until the docked mode logs that the door came open.
door() { tail -1 walker.log 2>/dev/null | awk -v f="$1" '$1 == "door" { print $f }'; }
walk_until() {
  local i
  xdotool keydown --window "$window" "$1"
  for ((i = 0; i < 600; i++)); do
    "${@:2}" && break
    kill -0 "$game" 2>/dev/null || { xdotool keyup "$1"; fail "the game ended while walking"; }
    sleep 0.1
  done
  xdotool keyup --window "$window" "$1"
}
door_ahead() { awk -v x="$(door 2)" 'BEGIN { exit !(x != "" && x > -2) }'; }
door_open() { (($(logged "Docked: the walker's door opened") >= 1)); }
echo "walker: door at $(door 2) across, $(door 3) along, $(door 4) away"
walk_until a door_ahead
door_ahead || fail "the walker did not come level with the door"
walk_until w door_open
echo "walker: door at $(door 2) across, $(door 3) along, $(door 4) away"
door_open || fail "the walker's door did not open"
shot door_open > /dev/null

click_at "$undock_x" "$nav_y"
wait_logged "Docked: launching from Harrow Station" 1 20 || fail "the undock button did nothing"
wait_logged "DockedTest: launched from the base" 1 30 || fail "the game state did not launch"
shot launched > /dev/null
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedCommerce shown" \
  "Docked: bought Food for 209, credits 791" "Docked: sold Food for 188, credits 979" \
  "Docked: fitted Hull Polish for 300, credits 679" "Docked: screen DockedShipPurchase shown" \
  "Docked: screen DockedMission shown" "Docked: screen Simulator shown" "Docked: simulator battle " \
  "DockedTest: simulator ended" "Docked: trying Hull Polish in the simulator" "Docked: launching from Harrow Station" \
  "DockedTest: launched from the base" || fail "the steps came out of order"
echo "docked e2e passed"
