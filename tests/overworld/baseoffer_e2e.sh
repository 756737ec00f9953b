#!/usr/bin/env bash
# Takes a mission from a base's board on the real game. A New Game whose start map puts the player's ship in
# "Fort Halden" (a military base) enters the docked mode; the missions screen lists what the base offers at the
# player's first rank with its side (a destroy-military-debris mission); a click shows it on the panel and the
# accept button takes it (the list marks it accepted); the main screen lists it among the player's missions;
# the undock button launches the player, which starts the accepted mission. Screenshots of each step are
# checked and kept in the build folder.
# Usage: baseoffer_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
game=
trap '[[ -n "$game" ]] && kill "$game" 2>/dev/null; leave_run_copy' EXIT
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1
# The start map with the player's ship docked at the fort.
start_map=Data/MainGame/00-overworld.xml
python3 - "$run_dir/$start_map" > start.xml <<'PY'
import re, sys
text = open(sys.argv[1]).read()
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S).group(0)
docked = re.sub(r'<position [^>]*/>', '<position x="1200" y="0" z="300"/>', player, count=1)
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
  import -window root "$build_dir/baseoffer_e2e_$1.png"
  echo "$build_dir/baseoffer_e2e_$1.png"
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
# Shares of the window: the navigation bar, the first row of the missions list, the accept button on the
# mission panel, the list and the panel; the first of the held missions' rows on the main screen.
nav_y=0.04
undock_x=0.06
missions_x=0.6
main_x=0.168
mission_row_x=0.097
mission_row_y=0.154
accept_x=0.657
accept_y=0.806
list_area="0.02 0.13 0.27 0.1"
panel_area="0.6 0.12 0.39 0.73"
held_area="0.7 0.2 0.29 0.05"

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
resync_cursor
main=$(shot main)

# The missions screen lists the fort's offer; a click shows it on the panel.
click_at "$missions_x" "$nav_y"
wait_for_log OgreLogfile.log "Docked: screen DockedMission shown" 20 "$game" || fail "the missions screen did not open"
sleep 2
resync_cursor
# shellcheck disable=SC2086
{
  missions=$(shot missions)
  above "$(brightest "$missions" $list_area)" 0.5 || fail "the base's board lists no mission"
  click_at "$mission_row_x" "$mission_row_y"
  sleep 2
  shown=$(shot shown)
  above "$(changed "$missions" "$shown" $panel_area)" 500 || fail "the mission panel did not show"
  click_at "$accept_x" "$accept_y"
  sleep 2
  resync_cursor
  accepted=$(shot accepted)
  above "$(changed "$shown" "$accepted" $list_area)" 30 || fail "the list does not mark the mission accepted"
}

# The main screen lists the missions the player holds, the accepted one among them.
click_at "$main_x" "$nav_y"
for ((i = 0; i < 200; i++)); do
  [[ $(grep -cF "Docked: screen DockedMain shown" OgreLogfile.log) -ge 2 ]] && break
  sleep 0.1
done
[[ $(grep -cF "Docked: screen DockedMain shown" OgreLogfile.log) -ge 2 ]] || fail "the main screen did not open again"
sleep 2
resync_cursor
held=$(shot held)
# shellcheck disable=SC2086
above "$(changed "$main" "$held" $held_area)" 100 || fail "the main screen does not list the accepted mission"

# The launch starts the accepted mission.
click_at "$undock_x" "$nav_y"
wait_for_log OgreLogfile.log "Overworld: player ship launched from Fort Halden" 30 "$game" ||
  fail "the map ship did not leave the base"
sleep 6
shot space > /dev/null
check_log_order OgreLogfile.log "Docked: screen DockedMain shown" "Docked: screen DockedMission shown" \
  "Docked: launching from Fort Halden" "Overworld: player ship launched from Fort Halden" ||
  fail "the steps came out of order"
echo "base offer e2e passed"
