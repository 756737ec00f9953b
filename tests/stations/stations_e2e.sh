#!/usr/bin/env bash
# Shows every station kind in space: the test program FlightTest enters the shipped sector stationsSector, where
# the player's fighter looks down a grid of built stations from its cockpit, three rows of four (the mine spread
# has laid its mines and left, so its place holds mines), and then the same sector without its stations. Checks
# on the two screenshots, place by place: each kind's own mesh stands there (many pixels differ from the empty
# sky), lit (brighter than the sky there) and shaded rather than one flat white.
# Usage: stations_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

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
# The same sector with nothing but the fighter, for the sky behind each place.
sed '/<station_Object>/,/<\/station_Object>/d' Data/MainGame/stationsSector.xml > Data/MainGame/stationsSectorEmpty.xml

fail() {
  echo "$1" >&2
  cat game.out >&2 || true
  exit 1
}
# Flies into the sector, looks from the cockpit and takes a screenshot (into shot) once the view's message has
# gone.
shot=
view() {
  local sector=$1 window
  shot="$build_dir/stations_e2e_$1.png"
  rm -f OgreLogfile.log
  xdotool mousemove 640 400
  ./FlightTest "$sector" > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Entering GameState..." 120 "$game" || fail "the game state did not start"
  sleep 3
  window=$(xdotool search --name '^Kestrava$' | head -1)
  xdotool key --window "$window" --clearmodifiers F2
  sleep 8
  kill -0 "$game" 2>/dev/null || fail "the test program ended in $sector"
  import -window root "$shot"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}
view stationsSector
full=$shot
view stationsSectorEmpty
empty=$shot
echo "stations: $full, sky alone: $empty"

# The places of the grid (left edge and top of each, as fractions), in the sector file's order.
names=(transfer defence shipyard hangar colony assault radiation repair comms race mines)
lefts=(0.02 0.29 0.56 0.84 0.02 0.29 0.56 0.84 0.02 0.29 0.56)
tops=(0.04 0.04 0.04 0.04 0.34 0.34 0.34 0.34 0.65 0.65 0.65)
for i in "${!names[@]}"; do
  x=${lefts[$i]} y=${tops[$i]}
  difference=$(changed "$full" "$empty" "$x" "$y" 0.14 0.15)
  lit=$(mean "$full" "$x" "$y" 0.14 0.15)
  sky=$(mean "$empty" "$x" "$y" 0.14 0.15)
  flat=$(white "$full" "$x" "$y" 0.14 0.15)
  echo "${names[$i]}: $difference pixels differ, brightness $lit against $sky, flat white share $flat"
  # Mines are small; every station covers thousands of pixels.
  least=1000
  [[ ${names[$i]} == mines ]] && least=15
  [[ $difference -gt $least ]] || fail "nothing of the ${names[$i]} shows at its place"
  above "$lit" "$sky" || fail "the ${names[$i]} is not lit: no brighter than the sky behind it"
  above "$flat" 0.3 && fail "the ${names[$i]} is drawn flat white"
done
echo "every station kind shows, lit"
