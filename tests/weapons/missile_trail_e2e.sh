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

# A failure shows the program's count of darts as it went too.
fail() {
  cat darts.log >&2 2>/dev/null || true
  fail_with_game_output "$1"
}
shot() {
  grab "$build_dir/missile_trail_e2e_$1.png"
  echo "$build_dir/missile_trail_e2e_$1.png"
}
# Warm pixels (the trail's amber, dimmer as it fades; grey smoke, white glows, the red light of an explosion and
# the blue sky are not) in a region.
warm_pixels() {
  convert "$1" -crop "$(region "$@")" +repage \
    -fx '(r > 0.3 && g > 0.6 * r && r - b > 0.2) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
# A streak: the warm pixels of a narrow column just above the fighter's nose (below the maneuver cursor at
# the centre, amber too, and above the hull), where a dart's trail runs, less those of the columns of the same
# width on either side; a warm cloud (a dart's explosion far ahead), which fills the side columns too, counts
# for nothing.
trail_pixels() {
  local middle left right side
  middle=$(warm_pixels "$1" 0.492 0.565 0.016 0.11)
  left=$(warm_pixels "$1" 0.476 0.565 0.016 0.11)
  right=$(warm_pixels "$1" 0.508 0.565 0.016 0.11)
  side=$((left > right ? left : right))
  echo $((side * 4 < middle ? middle - side : 0))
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
space=$(wait_shot space message 0.5 80)
# The chase view: the key changes the message line.
view_changed() { changed "$space" "$1" 0.2 0.02 0.6 0.035; }
xdotool key --window "$window" --clearmodifiers F3
before=$(trail_pixels "$(wait_shot before view_changed 0 20)")
echo "before firing: trail pixels $before"

# darts_logged FIELD: the live darts (1) or the launches so far (2) on the last line of the program's
# "darts.log" ("darts LIVE, launched TOTAL"); 0 before any.
darts_logged() {
  local line
  line=$(tail -1 darts.log 2>/dev/null || true)
  line=${line//,/}
  awk -v field="$1" '{ value = field == 1 ? $2 : $4 } END { printf "%d", value }' <<<"${line:-darts 0 launched 0}"
}
# darts_flying: true once a dart has been launched, while one flies.
darts_flying() { (($(darts_logged 2) > 0 && $(darts_logged 1) > 0)); }
# salvo_out: true once three magazines (twelve darts) were launched.
salvo_out() { (($(darts_logged 2) >= 12)); }

# within SECONDS COMMAND...: waits until the command succeeds; false when the program ends or the seconds (of the
# wall clock, however slow each try) run out.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    kill -0 "$game" 2>/dev/null && ((SECONDS <= end)) || return 1
    sleep 0.1
  done
}

# Holds the fire key (the rack launches a dart every half second of game time, four to a magazine) until the
# program logs a launch; from then on a background loop takes screenshots while darts fly (the log says so),
# since a dart crosses the column within a fraction of a second and its trail fades within a second, while this
# loop measures them. The key is let go once a screenshot shows a trail, or three magazines are out (on a loaded
# machine a screenshot can fall between the moments a trail shows), or the wall clock's bound has passed. A
# dart's end far ahead is a wide warm cloud, which the streak's measure leaves out. Prints the most trail pixels
# any screenshot showed and keeps that screenshot as NAME.
salvo() {
  local name=$1 best=0 count i shooter up=0 end=$((SECONDS + 240))
  rm -f "$work"/shot_*.png "$work/shots_done" "$work/shots_enough" "$work/key_up"
  xdotool keydown --window "$window" x
  within 120 darts_flying || fail "no dart was launched"
  (
    taken=0
    while kill -0 "$game" 2>/dev/null && [[ ! -f "$work/shots_enough" ]] && ((taken < 300)); do
      grab "$work/taking.png"
      if darts_flying; then
        mv "$work/taking.png" "$work/shot_$((taken++)).png"
      elif [[ -f "$work/key_up" ]]; then
        break
      fi
    done
    touch "$work/shots_done"
  ) &
  shooter=$!
  for ((i = 0; ; i++)); do
    while [[ ! -f "$work/shot_$i.png" && ! -f "$work/shots_done" ]]; do
      ((up)) || ! { salvo_out || ((SECONDS > end)); } || { let_go; up=1; }
      sleep 0.05
    done
    [[ -f "$work/shot_$i.png" ]] || break
    count=$(trail_pixels "$work/shot_$i.png")
    if ((count > best)); then
      best=$count
      cp "$work/shot_$i.png" "$build_dir/missile_trail_e2e_$name.png"
    fi
    rm -f "$work/shot_$i.png"
    ((best > before + 20)) && touch "$work/shots_enough"
    ((up)) || ! { ((best > before + 20)) || salvo_out || ((SECONDS > end)); } || { let_go; up=1; }
  done
  ((up)) || let_go
  wait "$shooter" 2>/dev/null || true
  rm -f "$work"/taking.png "$work"/shot_*.png
  echo "$best"
}
# let_go: lets the fire key go and tells the screenshot loop so.
let_go() {
  xdotool keyup --window "$window" x
  touch "$work/key_up"
}

best=$(salvo salvo)
echo "salvo: best trail pixels $best, $(darts_logged 2) darts launched"
((best > before + 20)) || fail "no trail behind the darts"
