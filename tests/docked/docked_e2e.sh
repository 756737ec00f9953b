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
# undock transition. The hangar hall shows behind the main screen with the flown ship moving on its lift, and
# is hidden behind the commerce screen. Screenshots of each screen are checked and kept in the build folder.
# Usage: docked_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -f DockedTest && cp "$run_dir"/DockedTest DockedTest
rm -f Data/MainGame/00-overworld.xml
printf '<?xml version="1.0" encoding="utf-8"?>\n<version attr1="8888"/>\n' > Data/MainGame/00-overworld.xml
# The GUI cursor follows the mouse one to one, so it stays under xdotool's pointer.
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

fail() {
  echo "$1" >&2
  grep -F "Docked:" OgreLogfile.log >&2 || true
  fail_with_game_output "$1"
}
shot() {
  import -window root "$build_dir/docked_e2e_$1.png"
  echo "$build_dir/docked_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
# The pause after the move lets a slow frame take the pointer there before the click.
click_at() {
  xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"
  sleep 1
  xdotool click 1
  sleep 0.6
}
# Every screen change puts the GUI cursor at the window's centre, wherever the pointer is; sweeping the
# pointer to both far corners pins both at the top left corner again, so the GUI cursor follows it once more.
resync_cursor() {
  local corner
  for corner in "0 0" "1279 799" "0 0"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $corner
    sleep 0.3
  done
}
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
exit_simulator_y=0.7

rm -f OgreLogfile.log
xdotool mousemove 640 400
./DockedTest > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Docked: screen DockedMain shown" 120 "$game" || fail "the docked main screen did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 2

# The main screen: the navigation bar along the top, the arrival message and the credits frame.
main=$(shot main)
above "$(brightest "$main" 0.01 0.015 0.95 0.05)" 0.5 || fail "no navigation bar on the main screen"
above "$(brightest "$main" 0.25 0.12 0.5 0.05)" 0.5 || fail "no arrival message on the main screen"
above "$(brightest "$main" 0.01 0.89 0.28 0.09)" 0.5 || fail "no credits frame on the main screen"
# Behind it the lit hangar hall, with the flown ship riding its lift into the bay.
above "$(mean "$main" 0.3 0.45 0.4 0.3)" 0.25 || fail "no hangar behind the main screen"
# The lift brings the ship up from below the view to the middle of the screen within a few seconds of
# docking, however fast the frames come: screenshots follow each other until two differ there.
lift_moved() {
  local before=$main after i
  for ((i = 0; i < 16; i++)); do
    sleep 0.5
    after=$(shot lift)
    above "$(changed "$before" "$after" 0.3 0.3 0.4 0.7)" 500 && return 0
    before=$after
  done
  return 1
}
lift_moved || fail "the ship did not move on its lift"

click_at "$commerce_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedCommerce shown" 20 "$game" || fail "the commerce screen did not open"
sleep 2
resync_cursor
commerce=$(shot commerce)
above "$(changed "$main" "$commerce" 0.6 0.12 0.39 0.73)" 2000 || fail "the commerce panel did not show"
# The hangar set is hidden behind the commerce screen.
above 0.05 "$(mean "$commerce" 0.32 0.3 0.25 0.4)" || fail "the hangar still shows behind the commerce screen"

click_at "$buy_x" "$food_y"
wait_for_log OgreLogfile.log "Docked: bought Food for 209, credits 791" 20 "$game" || fail "buying food did not take 209 credits"
sleep 2
bought=$(shot bought)
above "$(changed "$commerce" "$bought" 0.6 0.12 0.39 0.73)" 50 || fail "the panel did not change after buying"

click_at "$sell_x" "$food_y"
wait_for_log OgreLogfile.log "Docked: sold Food for 188, credits 979" 20 "$game" || fail "selling food did not give 188 credits"
sleep 2
shot sold > /dev/null

# The current ship screen: the "other" upgrades list the program's hull polish first; fitting it takes its
# 300 credits.
click_at "$current_ship_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedCurrentShip shown" 20 "$game" || fail "the current ship screen did not open"
sleep 2
resync_cursor
click_at "$other_upgrades_x" "$other_upgrades_y"
click_at "$upgrade_row_x" "$upgrade_row_y"
sleep 1
shot upgrade > /dev/null
click_at "$install_x" "$install_y"
wait_for_log OgreLogfile.log "Docked: fitted Hull Polish for 300, credits 679" 20 "$game" || fail "fitting the hull polish failed"
sleep 2
fitted=$(shot fitted)
above "$(brightest "$fitted" 0.6 0.12 0.39 0.73)" 0.5 || fail "no upgrade panel on the current ship screen"

# The ship purchase screen lists the base's ships with the first one on its panel.
click_at "$purchase_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedShipPurchase shown" 20 "$game" || fail "the ship purchase screen did not open"
sleep 2
resync_cursor
purchase=$(shot purchase)
above "$(changed "$fitted" "$purchase" 0.01 0.12 0.29 0.73)" 500 || fail "the ship list did not show"

# The missions screen lists the base's courier mission; a click shows it on the panel.
click_at "$missions_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedMission shown" 20 "$game" || fail "the missions screen did not open"
sleep 2
resync_cursor
missions=$(shot missions)
click_at "$mission_row_x" "$mission_row_y"
sleep 2
mission=$(shot mission)
above "$(changed "$missions" "$mission" 0.6 0.12 0.39 0.73)" 500 || fail "the mission panel did not show"

# The simulator screen lists the game's scenarios; its first row starts a battle in space, and leaving the
# battle from the in-game menu comes back to the docked main screen.
click_at "$simulator_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen Simulator shown" 20 "$game" || fail "the simulator screen did not open"
sleep 2
simulator=$(shot simulator)
above "$(changed "$mission" "$simulator" 0.04 0.15 0.26 0.4)" 500 || fail "the scenario list did not show"
click_at "$scenario_row_x" "$scenario_row_y"
sleep 1
described=$(shot simulator_info)
above "$(changed "$simulator" "$described" 0.32 0.12 0.26 0.6)" 200 || fail "the scenario's description did not show"
click_at "$start_battle_x" "$start_battle_y"
wait_for_log OgreLogfile.log "Docked: simulator battle " 20 "$game" || fail "the start button started no battle"
# The battle is flown once the loading screen is gone and the frames show space, not the hangar.
in_battle() {
  local i frame
  for ((i = 0; i < 60; i++)); do
    sleep 1
    frame=$(shot battle)
    above "$(changed "$described" "$frame" 0.3 0.3 0.4 0.4)" 2000 && return 0
  done
  return 1
}
in_battle || fail "the simulator battle did not show"
sleep 3
shot battle > /dev/null
xdotool key --window "$window" Escape
sleep 2
resync_cursor
shot battle_menu > /dev/null
click_at "$exit_simulator_x" "$exit_simulator_y"
wait_for_log OgreLogfile.log "DockedTest: simulator ended" 30 "$game" || fail "the battle did not end from the menu"
main_shown() {
  local i
  for ((i = 0; i < 60; i++)); do
    (($(grep -c "Docked: screen DockedMain shown" OgreLogfile.log) >= $1)) && return 0
    sleep 0.5
  done
  return 1
}
main_shown 2 || fail "the docked main screen did not come back after the battle"
sleep 2
resync_cursor
back=$(shot back_from_simulator)
above "$(brightest "$back" 0.01 0.015 0.95 0.05)" 0.5 || fail "no navigation bar after the battle"
above "$(mean "$back" 0.3 0.45 0.4 0.3)" 0.25 || fail "no hangar behind the main screen after the battle"

# The current ship screen's test button tries the hull polish in the game's test scenario: a battle in
# space that stays up (a scenario that failed to load would end it at once and show the hangar again), left
# through the in-game menu as before.
click_at "$current_ship_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedCurrentShip shown" 20 "$game" || fail "the current ship screen did not open again"
sleep 2
resync_cursor
click_at "$other_upgrades_x" "$other_upgrades_y"
click_at "$upgrade_row_x" "$upgrade_row_y"
sleep 1
described=$(shot test_upgrade)
click_at "$test_upgrade_x" "$install_y"
wait_for_log OgreLogfile.log "Docked: trying Hull Polish in the simulator" 20 "$game" || fail "the test button started no battle"
in_battle || fail "the test battle did not show"
sleep 3
shot test_battle > /dev/null
kill -0 "$game" 2>/dev/null || fail "the game ended during the test battle"
(($(grep -c "DockedTest: simulator ended" OgreLogfile.log) == 1)) || fail "the test battle ended at once"
xdotool key --window "$window" Escape
sleep 2
resync_cursor
click_at "$exit_simulator_x" "$exit_simulator_y"
main_shown 3 || fail "the docked main screen did not come back after the test battle"
sleep 2
resync_cursor

click_at "$undock_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: launching from Harrow Station" 20 "$game" || fail "the undock button did nothing"
wait_for_log OgreLogfile.log "DockedTest: launched from the base" 30 "$game" || fail "the game state did not launch"
sleep 2
shot launched > /dev/null
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedCommerce shown" \
  "Docked: bought Food for 209, credits 791" "Docked: sold Food for 188, credits 979" \
  "Docked: fitted Hull Polish for 300, credits 679" "Docked: screen DockedShipPurchase shown" \
  "Docked: screen DockedMission shown" "Docked: screen Simulator shown" "Docked: simulator battle " \
  "DockedTest: simulator ended" "Docked: trying Hull Polish in the simulator" "Docked: launching from Harrow Station" \
  "DockedTest: launched from the base" || fail "the steps came out of order"
echo "docked e2e passed"
