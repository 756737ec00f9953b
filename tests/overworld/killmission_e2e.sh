#!/usr/bin/env bash
# Plays a kill mission on the real game. The start map of this copy gives the player's ship two hired wingmen
# and a running bounty mission, taken at Fort Halden, on a worn pirate raider just ahead of the player's ship in
# open space, ordered to follow the player's ship; the map's own ships are left out and its bases keep theirs
# in, so that only the encounter changes the map's ships. New Game shows the map with the raider marked as the
# mission's target and the mission in the map's mission list; the overworld key builds space around the player
# with the raider in it; in the chase view the enemy key locks the raider, the wingman key sends the wingmen onto
# it and the player's guns fire, until the kill shows; back on the map the raider is gone (one ship fewer than
# before), the mission list is empty, and the credits rose by the raider's bounty and the mission's reward.
# Usage: killmission_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"

enter_game_copy "$1" "$2"
# The bounty on the raider, as a save keeps a running mission inside the player's ship element (at the easiest
# difficulty the mission pays its credit reward as it is).
reward=400
mission='\n     <generatedMission>\n          <missionType attr1="bounty_hunt_pirate"/>'
mission+='\n          <missionLocation attr1="Lone Raider"/>\n          <missionOriginLocation attr1="Fort Halden"/>'
mission+="\\n          <creditReward attr1=\"$reward\"/>\\n          <missionDifficulty attr1=\"very_easy\"/>"
mission+='\n          <overworldMissionID attr1="1"/>\n     </generatedMission>'
worn_raider_map "$mission"
grep -qF 'bounty_hunt_pirate' Data/MainGame/00-overworld.xml || fail "the start map got no mission"

start_game
new_game
raider_on_map
# The player holds the mission: the map's last quick save keeps it in the player's ship element.
grep -qF '<missionType attr1="bounty_hunt_pirate"/>' "$(ls -t Save/*.sav1 | head -1)" ||
  fail "the player holds no bounty mission"
raider_in_space
kill_and_fold_back "$reward"
# The mission is over.
! grep -qF '<generatedMission>' "$after_save" || fail "the player still holds the mission"
stop_game
echo "the kill mission paid: $back"
