#!/usr/bin/env bash
# The map's screens on the real game from New Game: a base selected on the map opens its details screen with
# the base's 3D model in the middle and its facts and description in the side panels; Escape brings the map back.
# Usage: details_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
trap 'leave_run_copy' EXIT
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/details_e2e_$1.png"
  echo "$build_dir/details_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.6; }

rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 1 # New Game
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not show the map"
sleep 3
point 0.5 0.35
map=$(shot map)

# Select a base in view, then its DETAILS button at the foot of the selection panel.
wait_for_log OgreLogfile.log "Overworld: base " 30 "$game" || fail "no base in view on the map"
base_line=$(grep -F "Overworld: base " OgreLogfile.log | head -1)
base_name=$(echo "$base_line" | sed -E 's/.*Overworld: base (.*) in view at .*/\1/')
read -r base_x base_y <<< "$(echo "$base_line" | awk '{ print $(NF-1), $NF }')"
click_at "$base_x" "$base_y" 1
wait_for_log OgreLogfile.log "Overworld: selected $base_name" 10 "$game" || fail "a click on the base did not select it"
click_at 0.895 0.837 1
wait_for_log OgreLogfile.log "Overworld: details of $base_name shown" 10 "$game" || fail "DETAILS did not open the screen"
point 0.5 0.05
sleep 2
details=$(shot details)
facts=$(brightest "$details" 0.02 0.15 0.24 0.3)
model=$(lit "$details" 0.3 0.25 0.4 0.5)
echo "details: facts brightness $facts, lit share round the model $model"
above "$facts" 0.5 || fail "the details screen shows no facts"
above "$model" 0.002 || fail "the details screen shows no model"

# Escape returns to the map.
xdotool key Escape
sleep 2
back=$(shot back)
echo "back: changed pixels against the details $(changed "$details" "$back" 0 0.1 1 0.65)"
[[ $(changed "$details" "$back" 0.3 0.25 0.4 0.5) -gt 100 ]] || fail "Escape did not leave the details screen"

kill "$game" 2>/dev/null || true
echo "details screen shown and closed"
