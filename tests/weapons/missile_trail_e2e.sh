#!/usr/bin/env bash
# Darts in the real program: the test program FlightTest flies the player's fighter alone in a sector of this
# test's own, seen from the chase view. Holding the secondary fire key (X) launches darts straight ahead; each
# leaves a warm trail (its exhaust and its ribbon) that runs from the fighter's nose toward the middle of the
# screen. Checks on screenshots: the trail shows behind the salvo as a narrow warm streak (the screenshot
# missile_trail_e2e_salvo.png shows the best one).
# Usage: missile_trail_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_flight_test_copy "$run_dir"
trap 'xdotool keyup x 2>/dev/null || true; leave_run_copy' EXIT

fail() { fail_with_game_output "$1"; }
shot() {
  import -window root "$build_dir/missile_trail_e2e_$1.png"
  echo "$build_dir/missile_trail_e2e_$1.png"
}
# Warm pixels (the trail's yellow to red) in a region.
warm_pixels() {
  convert "$1" -crop "$(region "$@")" +repage \
    -fx '(r > 0.7 && g > 0.25 && b < 0.5 && r - b > 0.35) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
# A streak: the warm pixels of a narrow column just above the fighter's nose (below the maneuver cursor at
# the centre, amber too, and above the hull), less those of the columns of the same width on either side, so
# that a wide warm cloud (a dart's explosion far ahead) counts for nothing.
trail_pixels() {
  local middle left right
  middle=$(warm_pixels "$1" 0.48 0.565 0.04 0.11)
  left=$(warm_pixels "$1" 0.44 0.565 0.04 0.11)
  right=$(warm_pixels "$1" 0.52 0.565 0.04 0.11)
  echo $((middle - (left > right ? left : right)))
}

cat > Data/MainGame/missileTrailSector.xml <<'SECTOR'
<shipModeBackground value="Space/Blue_Space"/>
<tacticalBackground value="Overworld/Background"/>
<mainAmbient r="0.3" g="0.3" b="0.35"/>
<lightPosition x="0" y="5000" z="0"/>
<mainDiffuse r="0.9" g="0.9" b="0.85"/>
<mainSpecular r="0.5" g="0.5" b="0.5"/>
<ship_Object>
    <objectID value="hornet"/>
    <name value="Kite"/>
    <displayName value="Kite"/>
    <faction value="player"/>
    <position x="0" y="0" z="0"/>
    <bPlayerShip value="1"/>
</ship_Object>
SECTOR

start_flight_test missileTrailSector
wait_shot space message 0.5 80 > /dev/null
xdotool key --window "$window" --clearmodifiers F3
sleep 1
before=$(trail_pixels "$(shot before)")
echo "before firing: trail pixels $before"

# Holds the fire key for a salvo (the rack launches a dart every half second, four to a magazine) while a
# background loop keeps taking screenshots, since a dart crosses the column within a fraction of a second;
# prints the most trail pixels any screenshot showed and keeps that screenshot as NAME. The screenshots stop
# 2.5 s after the first launch, well before the first dart's life ends in an explosion far ahead.
salvo() {
  local name=$1 best=0 count i shooter
  rm -f "$work"/shot_*.png "$work/shots_done"
  (
    local until=$(($(date +%s%3N) + 2500))
    for ((i = 0; i < 40 && $(date +%s%3N) < until; i++)); do
      kill -0 "$game" 2>/dev/null || break
      import -window root "$work/taking_$i.png" && mv "$work/taking_$i.png" "$work/shot_$i.png"
    done
    touch "$work/shots_done"
  ) &
  shooter=$!
  xdotool keydown --window "$window" x
  sleep 1.8
  xdotool keyup --window "$window" x
  for ((i = 0; i < 40; i++)); do
    while [[ ! -f "$work/shot_$i.png" && ! -f "$work/shots_done" ]]; do sleep 0.05; done
    [[ -f "$work/shot_$i.png" ]] || break
    count=$(trail_pixels "$work/shot_$i.png")
    if ((count > best)); then
      best=$count
      cp "$work/shot_$i.png" "$build_dir/missile_trail_e2e_$name.png"
    fi
    rm -f "$work/shot_$i.png"
  done
  kill "$shooter" 2>/dev/null || true
  wait "$shooter" 2>/dev/null || true
  echo "$best"
}

best=$(salvo salvo)
echo "salvo: best trail pixels $best"
((best > before + 20)) || fail "no trail behind the darts"
