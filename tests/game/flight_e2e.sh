#!/usr/bin/env bash
# Enters space through the game state's own transition in the test program FlightTest, whose strategic
# map hands over the shipped home sector: the flight HUD shows the ship-mode message, the ship panel and
# the speed over the sector; after Escape twice (the in-game menu and back) the HUD is up again.
# Usage: flight_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

work=$(make_run_copy "$run_dir")
game=
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
rm -f FlightTest && cp "$run_dir"/FlightTest FlightTest
# A new game reads the strategic map's start file; the test map needs nothing from it.
rm -f Data/MainGame/00-overworld.xml
printf '<?xml version="1.0" encoding="utf-8"?>\n<version attr1="8888"/>\n' > Data/MainGame/00-overworld.xml

fail() {
  echo "$1" >&2
  cat game.out >&2 || true
  exit 1
}
shot() {
  xdotool mousemove --window "$window" 1200 40
  sleep 1
  import -window root "$build_dir/flight_e2e_$1.png"
  echo "$build_dir/flight_e2e_$1.png"
}
# Brightest value (0 to 1) in a region of a screenshot given as fractions of the screen: x y w h.
brightest() {
  local region
  region=$(identify -format '%w %h' "$1" | awk -v x="$2" -v y="$3" -v w="$4" -v h="$5" \
    '{ printf "%dx%d+%d+%d", w * $1, h * $2, x * $1, y * $2 }')
  convert "$1" -crop "$region" +repage -colorspace Gray -format '%[fx:maxima]' info:
}
above() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v > min) }'; }

rm -f OgreLogfile.log
./FlightTest > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Entering GameState..." 120 "$game" || fail "the game state did not start"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
# Software rendering makes the loading screen slow: wait until ship mode has put its message up.
for ((i = 0; i < 40; i++)); do
  kill -0 "$game" 2>/dev/null || fail "the test program ended in space"
  space=$(shot space)
  message=$(brightest "$space" 0.2 0.02 0.6 0.035)
  above "$message" 0.5 && break
done
speed=$(brightest "$space" 0.42 0.88 0.16 0.06)
ship=$(brightest "$space" 0.74 0.9 0.24 0.03)
echo "space: message $message, speed $speed, ship panel $ship"
above "$message" 0.5 || fail "no ship-mode message on the HUD"
above "$speed" 0.4 || fail "no speed on the HUD"
above "$ship" 0.4 || fail "no ship panel on the HUD"

xdotool key --window "$window" Escape
shot menu > /dev/null
xdotool key --window "$window" Escape
back=$(shot back)
ship_back=$(brightest "$back" 0.74 0.9 0.24 0.03)
above "$ship_back" 0.4 || fail "the HUD did not come back after the menu"
kill -0 "$game" 2>/dev/null || fail "the test program ended"
