#!/usr/bin/env bash
# The turret and missile models in the real program: the test program FlightTest flies the player's fighter
# in the turret sector, a pirate frigate ahead, to the right and below, turned to show its back with the missile
# turret. Checks: the frigate's turret models and skeleton are loaded and its deck is on the screen (the
# screenshot turret_e2e_turrets.png shows the launcher with its four tubes on its ring); the fighter's dart
# launches with its own model.
# Usage: turret_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_flight_test_copy "$run_dir"

fail() { fail_with_game_output "$1"; }
shot() {
  grab "$build_dir/turret_e2e_$1.png"
  echo "$build_dir/turret_e2e_$1.png"
}

# The secondary guns (the fighter's dart rack) fire on M (OIS key 50) while it is held.
mkdir -p Config
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<unbuffered>'
  printf '<command>\n<commandID attr1="fire_secondary"/>\n<keyID attr1="50"/>\n</command>\n'
  echo '</unbuffered>'
} > Config/shipKeyMap.xml
start_flight_test turretSector
# Ship mode puts its message up once the slow software-rendered loading is over.
ready=$(wait_shot ready message 0.5 80)
# The frigate's deck, lit across the lower right of the chase view.
frigate_deck() { mean "$1" 0.55 0.685 0.4 0.03; }
# On a loaded machine the chase view can take a while to show, or the key can come before the view takes keys;
# the chase key does nothing in the chase view, so it is pressed again until the deck shows.
for _ in 1 2 3; do
  xdotool key --window "$window" --clearmodifiers F3
  turrets=$(wait_shot turrets frigate_deck 0.2 20)
  above "$(frigate_deck "$turrets")" 0.2 && break
done
# The frigate's turrets come with their own skinned models; the frigate fills its part of the screen.
for model in missileTurret pulseTurret; do
  grep -q "Mesh: Loading $model.mesh" OgreLogfile.log || fail "the $model model was not loaded"
done
grep -q "Skeleton: Loading pulseTurret.skeleton" OgreLogfile.log || fail "the turret skeleton was not loaded"
frigate=$(frigate_deck "$turrets")
echo "turrets: frigate deck brightness $frigate"
above "$frigate" 0.2 || fail "no frigate on the screen"

# The fighter's dart leaves with its own model (too small at this range to pick out on the screenshot). The
# rack fires while the game sees M held when it reads the keys, once a frame: on a loaded machine a frame
# outlasts a short press, so M is held until the dart's model is loaded.
xdotool key --window "$window" t
xdotool keydown --window "$window" m
launched=0
wait_for_log OgreLogfile.log "Mesh: Loading dart.mesh" 60 "$game" && launched=1
xdotool keyup --window "$window" m
shot launched >/dev/null
((launched)) || fail "the dart's own model was not loaded"
