#!/usr/bin/env bash
# A pirate raid through its own gate in the real program: the test program FlightTest flies the player's
# fighter in a sector of this test's own, where the raid's spawner stands ahead of the fighter and sends its
# first wave some seconds after the start. The spawner makes its gate there; each raider pops in at the gate's
# pop point, in front of the fighter, and flies off through the ring. Checks on screenshots: while the raiders
# come through, the pop-in flash lights the pop point's surroundings far more than before the wave (the
# screenshot gate_flash_e2e_flash.png shows the flash, a white burst or the cloud of blue sparks after it, to the
# right of the far gate, whose ring is circled by its inbound effect).
# Usage: gate_flash_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_flight_test_copy "$run_dir"

fail() { fail_with_game_output "$1"; }
shot() {
  grab "$build_dir/gate_flash_e2e_$1.png"
  echo "$build_dir/gate_flash_e2e_$1.png"
}
# Share (0 to 1) of the region around the pop point's place on the screen whose pixels are bright and
# white or blue, as the flash's burst and sparks are; the few stars there cover next to nothing, and hulls are
# neither bright nor blue. The gate's ring, with its lights and its
# inbound effect, shows left of that region, being three times as far.
flash_share() {
  local size
  size=$(region "$1" 0.64 0.2 0.2 0.35)
  awk -v n="$(count_where "$1" 0.64 0.2 0.2 0.35 "b>0.7" "r-b<0")" -v size="${size%%+*}" \
    'BEGIN { split(size, s, "x"); printf "%.6g\n", n / (s[1] * s[2]) }'
}

# The raid's gate stands 1800 units ahead of the fighter, a little to the right and up, facing away from it:
# its pop point lies 1250 units behind the ring, that is 550 units in front of the fighter. The first wave
# leaves 15 s after the sector starts, which leaves a slow machine time for the screenshot before it.
cat > Data/MainGame/gateFlashSector.xml <<'SECTOR'
<shipModeBackground value="Space/Blue_Space"/>
<tacticalBackground value="Overworld/Background"/>
<mainAmbient r="0.25" g="0.25" b="0.3"/>
<lightPosition x="2000" y="5000" z="1000"/>
<mainDiffuse r="0.9" g="0.88" b="0.8"/>
<mainSpecular r="0.4" g="0.4" b="0.4"/>
<ship_Object>
    <objectID value="hornet"/>
    <name value="Blue 1"/>
    <displayName value="Blue 1"/>
    <faction value="player"/>
    <position x="0" y="0" z="0"/>
    <bPlayerShip value="1"/>
</ship_Object>
<enemy_Object>
    <objectID value="pirateRaid00"/>
    <faction value="pirates"/>
    <spawnPosition x="150" y="40" z="-1800"/>
    <timeTillSpawn value="15"/>
</enemy_Object>
SECTOR

start_flight_test gateFlashSector
# Ship mode puts its message up once the slow software-rendered loading is over.
before=$(wait_shot before message 0.5 80)
quiet=$(flash_share "$before")
echo "before the wave: bright share $quiet"

# Five raiders come through 2 s apart, each with its flash. A flash lasts about a second: screenshots are
# watched until one shows the flash, that is a bright share well above the one before the wave.
wanted=$(awk -v q="$quiet" 'BEGIN { print q + 0.02 }')
flash=$(watch_shots "$build_dir/gate_flash_e2e_flash.png" flash_share "$wanted" 300)
best=$(flash_share "$flash")
echo "while the raiders come through: best bright share $best"
above "$best" "$wanted" || fail "no pop-in flash showed at the gate's pop point"
