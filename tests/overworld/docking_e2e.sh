#!/usr/bin/env bash
# Docks at a base of the real game's map and trades there: a New Game whose start map puts the player's
# hauler in "Fort Halden" (a base that keeps its default market roles) enters the docked mode through the
# map's start mode; the main screen shows the base's name and the map's 1500 credits over the hangar; the
# commerce screen offers the hauler's two pod docks; buying a 10-unit food pod at the retailer's price takes
# 42 credits, selling it back gives 37; the undock button takes the map ship out of the base, the launch
# cutscene plays and the ship's own view takes over in the space around the base. Screenshots of each step
# are checked and kept in the build folder.
# Usage: docking_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/base_board.sh"

enter_game_copy "$1" "$2"
# The start map with the player's ship a hauler docked at the market (and standing at it).
docked_at_fort hauler01 Hauler

# The food buttons on the commerce panel (shares of the window).
food_y=0.31
buy_x=0.776
sell_x=0.908

start_game
new_game
wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock at the base"
main_screen_drawn
resync_cursor

open_commerce_screen

# A food pod of 10 units at a retailer: 10 x (4 x 1.05 = 4.1999998) rounds to 42.0 in single precision.
click_logged "$buy_x" "$food_y" "Docked: bought Food for "
[[ $(last_logged "Docked: bought ") == "Food for 42, credits 1458" ]] || fail "buying food did not take 42 credits"
before=$commerce
bought=$(wait_shot bought panel_changed 50 20)
above "$(panel_changed "$bought")" 50 || fail "the panel did not change after buying"

# The base pays 0.9 of its price: 10 x 3.78 is 37 credits, a loss, so no trading bonus.
click_logged "$sell_x" "$food_y" "Docked: sold Food for "
[[ $(last_logged "Docked: sold ") == "Food for 37, credits 1495" ]] || fail "selling food did not give 37 credits"
sold=$(shot sold)

click_logged "$undock_x" "$nav_y" "Docked: launching from Fort Halden"
wait_logged "Overworld: player ship launched from Fort Halden" 1 30 || fail "the map ship did not leave the base"

# The launch cutscene shows the ship leaving, then the ship's own view with its HUD takes over. On a loaded
# machine the docked screens stay up a good while after the launch is logged (and a star under the HUD's speed
# readout can pass for it), so the cutscene's end is waited for first.
wait_logged "Cutscene: ended" 1 120 || fail "the launch cutscene did not end"
space=$(space_shown space)
above "$(changed "$sold" "$space" 0.3 0.2 0.4 0.6)" 2000 || fail "the docked screens still show after the launch"

check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedCommerce shown" \
  "Docked: bought Food for 42, credits 1458" "Docked: sold Food for 37, credits 1495" \
  "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" \
  || fail "the steps came out of order"
stop_game
echo "docking e2e passed"
