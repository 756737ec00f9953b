#!/usr/bin/env bash
# Plays the road from the strategic map into space and back on the real game, then saves that map and loads it
# again. The start map of this copy gives the player's ship two hired wingmen and puts a worn pirate raider just
# ahead of it, in open space, ordered to follow the player's ship; the map's own ships are left out and its bases
# keep theirs in, so that only the encounter changes the map's ships.
# New Game shows the map; the overworld key (shift+Return) builds space around the player with the player's
# ship, the wingmen and the pirate in it; in the chase view the enemy key locks the pirate, the
# wingman key sends the wingmen onto it and the player's guns fire, until a kill shows its bounty in the
# message line; then the overworld key leaves space and the map shows the pirate gone, with the credits raised
# by the bounty (logged and in the status frame), and the quick save keeps that outcome.
# Then the in-game menu's Save Game writes the map under a typed name (a space and capitals in it), Exit to Main
# Menu leaves the game, and Load Game lists the saves and loads that one: the map is as it was saved (the same
# logged player's position, credits, fleet and ship count, the same ships, the same credits in the status frame);
# the two saves differ only in the player's position, as its ship flies on the course it had in space.
# Last, a save cut short is chosen: the game returns to the main menu with a red notice naming the file, and no
# save is changed.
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
echo "the encounter with the pirate folded back: $back"
folded=$(last_logged "Overworld: saved, ")
folded_view=$(shot folded)

menu_save "Road Home"
menu_saved=$(last_logged "Overworld: saved, ")
echo "saved from the menu: $menu_saved"
# Back on the map the player's ship carries on the course it flew in space, so only its position moves on between
# the two saves.
[[ "${menu_saved#*, }" == "${folded#*, }" ]] ||
  fail "the menu's save holds another map than the quick save before it: $folded"
grep -qF "<credits attr1=\"$(awk '{ print $1 }' <<<"$back")\"/>" "Save/Road Home.sav1" ||
  fail "the menu's save holds other credits than the map"

exit_to_main_menu
load_newest_save
loaded=$(last_logged "Overworld: loaded, ")
echo "loaded: $loaded"
[[ "$loaded" == "$menu_saved" ]] || fail "the loaded map differs from the menu's save"
as_saved() { credits_changed "$1" "$folded_view"; }
map_shown reloaded 3 > /dev/null
reloaded=$(wait_shot reloaded as_saved 30 20 below)
difference=$(as_saved "$reloaded")
echo "credits text against the saved map: $difference pixels differ"
[[ $difference -lt 30 ]] || fail "the credits in the status frame changed across the save"
reloaded_save=$(quick_save) || fail "the quick save did not save the loaded map"
[[ "$(map_ship_names "$reloaded_save")" == "$(map_ship_names "$after_save")" ]] ||
  fail "the loaded map holds other ships than the saved one"
echo "the map saved after the encounter loads again as it was: $loaded"

# A save cut short: loading it returns to the main menu with a notice naming it, and touches no file.
exit_to_main_menu
truncate -s 300 "$reloaded_save"
printf '<faction' >> "$reloaded_save"
sums=$(md5sum Save/*.sav1)
menus=$(logged "Resuming MenuState...")
choose_newest_save
wait_logged "Resuming MenuState..." $((menus + 1)) 60 || fail "the cut save did not return to the main menu"
notice=$(settled_shot notice load_failure_notice 100)
echo "notice: $(load_failure_notice "$notice") red pixels"
above "$(load_failure_notice "$notice")" 100 || fail "the main menu shows no notice of the cut save"
grep -qF "$reloaded_save" game.out || fail "the report does not name $reloaded_save"
[[ "$(md5sum Save/*.sav1)" == "$sums" ]] || fail "a failed load changed the saves"
(($(logged "Overworld: loaded, ") == 1)) || fail "the cut save was read as a map"
stop_game
echo "the cut save $reloaded_save was refused on the main menu"
