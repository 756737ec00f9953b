#!/usr/bin/env bash
# Plays the road from the strategic map into space and back on the real game. The start map of this copy
# gives the player's ship two hired wingmen and puts a worn pirate raider just ahead of it, in open space,
# ordered to follow the player's ship; the map's own ships are left out and its bases keep theirs in, so that
# only the encounter changes the map's ships.
# New Game shows the map; the overworld key (shift+Return) builds space around the player with the player's
# ship, the wingmen and the pirate in it; in the chase view the enemy key locks the pirate, the
# wingman key sends the wingmen onto it and the player's guns fire, until a kill shows its bounty in the
# message line; then the overworld key leaves space and the map shows the pirate gone, with the credits raised
# by the bounty (logged and in the status frame), and the quick save keeps that outcome.
# Usage: encounter_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"

enter_game_copy "$1" "$2"
worn_raider_map

start_game
new_game
raider_on_map
raider_in_space
# No mission on the pirate: the kill pays its bounty alone.
kill_and_fold_back 0
stop_game
echo "the encounter with the pirate folded back: $back"
