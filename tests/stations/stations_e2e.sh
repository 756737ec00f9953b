#!/usr/bin/env bash
# Shows every station kind in space: the test program FlightTest enters the shipped sector stationsSector, where
# the player's fighter looks down a grid of built stations from its cockpit in the plain look, three rows of four
# (the mine spread has laid its mines and left, so its place holds mines), then the same sector without its
# stations, and then one that holds only a colony platform still under construction (at the built colony's
# place) and, close ahead of the fighter, a shipyard with a fighter under way, taken twice a few seconds apart.
# Checks on the screenshots, place by place: each kind's own mesh stands there (many pixels differ from the empty
# sky), lit (brighter than the sky there) and shaded rather than one flat white; the colony's build-up shows, but
# less of it than the finished platform; the fighter under way shows on the shipyard's slip in both screenshots.
# Usage: stations_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/shown_frames.sh"

enter_flight_test_copy "$run_dir"
# The same sector with nothing but the fighter, for the sky behind each place.
sed '/<station_Object>/,/<\/station_Object>/d' Data/MainGame/stationsSector.xml > Data/MainGame/stationsSectorEmpty.xml
# The same sky with a colony platform saved early in its build-up and a shipyard saved with a fighter on its slip
# (a long job, so that it is still growing when the screenshots are taken).
{
  cat Data/MainGame/stationsSectorEmpty.xml
  cat <<'EOF'
<station_Object>
    <objectID value="colonyPlatform01"/>
    <name value="Colony"/>
    <displayName value="Colony"/>
    <faction value="player"/>
    <position x="-480" y="60" z="-1100"/>
    <bBuiltFlag value="0"/>
    <stationBuildTimer value="80"/>
</station_Object>
<station_Object>
    <objectID value="shipyardStation01"/>
    <name value="Shipyard"/>
    <displayName value="Shipyard"/>
    <faction value="player"/>
    <position x="0" y="0" z="-250"/>
    <shipyard>
        <shipBeingBuilt>
            <shipID value="hornet"/>
            <manufacturingTimer value="500"/>
        </shipBeingBuilt>
    </shipyard>
</station_Object>
EOF
} > Data/MainGame/stationsSectorBuilding.xml

# The stations are looked at in the plain look: the default toon look draws a dark outline round every mesh,
# which on the small mines covers more than their lit faces. The camera's dust is off: its motes fall anew in
# every run, and on the small mines they outweigh the lit faces in the comparison with the empty sky.
mkdir -p Config
printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<shipModeVisualType attr1="none"/>' > Config/graphicsConfig.cfg1
printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<bDustSystem attr1="0"/>' > Config/gameplayConfig.cfg1

fail() { fail_with_game_output "$1"; }
# Flies into the sector, looks from the cockpit and takes a screenshot (into shot) once the view's message has
# gone; with a second argument, another one (into later) that many seconds of space's time after it.
shot=
later=
view() {
  local sector=$1 window
  shot="$build_dir/stations_e2e_$1.png"
  later="$build_dir/stations_e2e_$1_later.png"
  rm -f OgreLogfile.log
  xdotool mousemove 640 400
  ./FlightTest "$sector" > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Entering GameState..." 120 "$game" || fail "the game state did not start"
  # The camera key counts only once ship mode runs, which its message on screen shows.
  local i
  for ((i = 0; i < 80; i++)); do
    kill -0 "$game" 2>/dev/null || fail "the test program ended in $sector"
    grab "$work/starting.png"
    above "$(message "$work/starting.png")" 0.5 && break
    sleep 0.5
  done
  window=$(xdotool search --name '^Kestrava$' | head -1)
  # The waits are in the time space steps: on a slow machine it runs behind the clock, and the build-ups grow by it.
  hold_keys F2
  wait_space_seconds 8
  kill -0 "$game" 2>/dev/null || fail "the test program ended in $sector"
  grab "$shot"
  if [[ -n "${2:-}" ]]; then
    wait_space_seconds "$2"
    grab "$later"
  fi
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}
view stationsSector
full=$shot
view stationsSectorEmpty
empty=$shot
view stationsSectorBuilding 8
building=$shot
echo "stations: $full, sky alone: $empty, under way: $building"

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

# The colony's place (the fifth) and the shipyard's (the third).
colony_under_way=$(changed "$building" "$empty" 0.02 0.34 0.14 0.15)
colony_built=$(changed "$full" "$empty" 0.02 0.34 0.14 0.15)
echo "colony build-up: $colony_under_way pixels differ from the sky, the built colony $colony_built"
[[ $colony_under_way -gt 50 ]] || fail "the colony's build-up does not show"
[[ $colony_under_way -lt $colony_built ]] || fail "the colony's build-up shows as much as the finished platform"
# The slip in the middle of the shipyard ahead, between its rails and below its ribs, where only the sky stands
# behind the fighter under way. Which triangles each 3 s step adds (some face away) and how fast the game runs
# under load vary, so the growth between the two screenshots is shown, and the fighter is required at both.
slip=$(changed "$building" "$empty" 0.43 0.45 0.14 0.1)
grown=$(changed "$later" "$empty" 0.43 0.45 0.14 0.1)
echo "shipyard: the fighter under way covers $slip pixels of its slip, $grown pixels 8 s later"
[[ $slip -gt 20 && $grown -gt 20 ]] || fail "nothing is under way at the shipyard"
echo "the build-up and the ship under way show"
