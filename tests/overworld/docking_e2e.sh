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
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1
# The start map with the player's ship a hauler docked at the market (and standing at it).
start_map=Data/MainGame/00-overworld.xml
python3 - "$run_dir/$start_map" > start.xml <<'PY'
import re, sys
text = open(sys.argv[1]).read()
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S).group(0)
docked = re.sub(r'<objectID attr1="[^"]*"/>', '<objectID attr1="hauler01"/>', player, count=1)
docked = re.sub(r'<displayName attr1="[^"]*"/>', '<displayName attr1="Hauler"/>', docked, count=1)
docked = re.sub(r'<position [^>]*/>', '<position x="1200" y="0" z="300"/>', docked, count=1)
docked = docked.replace("</ship_Object>", '     <dockedBase attr1="Fort Halden"/>\n</ship_Object>')
sys.stdout.write(text.replace(player, docked))
PY
rm -f "$start_map" && mv start.xml "$start_map"
grep -qF '<dockedBase attr1="Fort Halden"/>' "$start_map" || { echo "the start map was not changed" >&2; exit 1; }

fail() {
  echo "$1" >&2
  grep -F -e "Docked:" -e "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/docking_e2e_$1.png"
  echo "$build_dir/docking_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
click_at() {
  xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"
  sleep 0.4
  xdotool click 1
  sleep 0.8
}
# Every screen change puts the GUI cursor at the window's centre; sweeping the pointer to both far corners
# pins both at the top left corner again, so the GUI cursor follows it once more.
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

rm -f OgreLogfile.log
xdotool mousemove 640 400
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 # New Game
wait_for_log OgreLogfile.log "Docked: screen DockedMain shown" 120 "$game" || fail "New Game did not dock at the base"
sleep 3

main=$(shot main)
above "$(brightest "$main" 0.01 0.015 0.95 0.05)" 0.5 || fail "no navigation bar on the main screen"
above "$(brightest "$main" 0.01 0.89 0.28 0.09)" 0.5 || fail "no credits frame on the main screen"
above "$(brightest "$main" 0.005 0.15 0.2 0.04)" 0.5 || fail "no base name on the main screen"
above "$(mean "$main" 0.3 0.45 0.4 0.3)" 0.25 || fail "no hangar behind the main screen"
resync_cursor

click_at "$commerce_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedCommerce shown" 20 "$game" || fail "the commerce screen did not open"
sleep 2
resync_cursor
commerce=$(shot commerce)
above "$(changed "$main" "$commerce" 0.6 0.12 0.39 0.73)" 2000 || fail "the commerce panel did not show"

# A food pod of 10 units at a retailer: 10 x (4 x 1.05 = 4.1999998) rounds to 42.0 in single precision.
click_at "$buy_x" "$food_y"
wait_for_log OgreLogfile.log "Docked: bought Food for 42, credits 1458" 20 "$game" || fail "buying food did not take 42 credits"
sleep 2
bought=$(shot bought)
above "$(changed "$commerce" "$bought" 0.6 0.12 0.39 0.73)" 50 || fail "the panel did not change after buying"

# The base pays 0.9 of its price: 10 x 3.78 is 37 credits, a loss, so no trading bonus.
click_at "$sell_x" "$food_y"
wait_for_log OgreLogfile.log "Docked: sold Food for 37, credits 1495" 20 "$game" || fail "selling food did not give 37 credits"
sleep 2
sold=$(shot sold)

click_at "$undock_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: launching from Fort Halden" 20 "$game" || fail "the undock button did nothing"
wait_for_log OgreLogfile.log "Overworld: player ship launched from Fort Halden" 30 "$game" ||
  fail "the map ship did not leave the base"
sleep 6
space=$(shot space)

# The launch cutscene shows the ship leaving, then the ship's own view with its HUD takes over.
above "$(changed "$sold" "$space" 0.3 0.2 0.4 0.6)" 2000 || fail "the docked screens still show after the launch"
above "$(brightest "$space" 0.4 0.93 0.2 0.06)" 0.5 || fail "no speed readout of the ship's HUD in space"

check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedCommerce shown" \
  "Docked: bought Food for 42, credits 1458" "Docked: sold Food for 37, credits 1495" \
  "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" \
  || fail "the steps came out of order"
echo "docking e2e passed"
