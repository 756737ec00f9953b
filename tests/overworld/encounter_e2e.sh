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
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/map_ships.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
game=
trap 'xdotool mouseup 3 2>/dev/null || true; [[ -n "$game" ]] && kill "$game" 2>/dev/null; leave_run_copy' EXIT
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

# The test's own hull for the pirate: the shipped raider without shields or guns, worth a bounty of 150 (the
# shipped one is worth none), so that the fight needs no piloting skill and nobody but the pirate dies.
sed -e 's/"jackal01"/"wornRaider"/' -e '/shieldHealth/d' -e '/<weapon>/,/<\/weapon>/d' \
  "$run_dir/Data/Ships/Fighters/jackal01.xml" > Data/Ships/Fighters/wornRaider.xml
echo '<creditsOnKill attr1="150"/>' >> Data/Ships/Fighters/wornRaider.xml
# The shipped start map (a link into the run folder, so replaced, never written through) with two hired wingmen
# in the player's fleet and the pirate close ahead of the player's ship at 1250 150, in open space, worn down
# to one point of hull.
start_map=Data/MainGame/00-overworld.xml
wingmen=
for number in 1 2; do
  wingmen+="\\n     <ship_Object>\\n          <objectID attr1=\"hornet\"/>\\n          <name attr1=\"Wing $number\"/>"
  wingmen+='\n          <displayName attr1="Hornet"/>\n          <position x="1250" y="0" z="150"/>'
  wingmen+='\n          <faction attr1="player"/>\n          <bHiredByPlayer attr1="1"/>\n     </ship_Object>'
done
rm -f "$start_map"
{
  sed -e "s|     <credits attr1=\"1500\"/>|&$wingmen|" "$run_dir/$start_map" | only_player_ship
  printf '<ship_Object>\n     <objectID attr1="wornRaider"/>\n     <name attr1="Lone Raider"/>\n'
  printf '     <displayName attr1="Jackal"/>\n     <position x="1250" y="0" z="149.5"/>\n'
  printf '     <faction attr1="pirates"/>\n     <bDiscovered attr1="1"/>\n     <health attr1="1"/>\n'
  printf '     <currentOverworldCommand>\n          <commandType attr1="follow_ship"/>\n'
  printf '          <bPrimaryCommand attr1="1"/>\n          <goToObject attr1="Player Ship"/>\n'
  printf '     </currentOverworldCommand>\n</ship_Object>\n'
} > "$start_map"
quiet_bases "$start_map"
grep -qF '<name attr1="Wing 2"/>' "$start_map" || { echo "the start map got no wingmen" >&2; exit 1; }

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/encounter_e2e_$1.png"
  echo "$build_dir/encounter_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.8; }
logged_after() { grep -F "Overworld: $1" OgreLogfile.log | tail -1 | sed -E "s/.*Overworld: $1//"; }
# The credits text of the map's status frame (bottom left), as a picture of its own.
credits_area=330x30+26+648

rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 1 # New Game
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not show the map"
sleep 3
point 0.5 0.3
map=$(shot map)

# The map's ships before the encounter, once they stand still: the pirate is among them.
ships_before=$(settled_ship_names) || fail "the map's ships did not settle"
others_before=$(saved_other_ships)
echo "before the encounter: $others_before other ships"
grep -qxF "Lone Raider" <<<"$ships_before" || fail "the pirate is not on the map before the encounter"

# Into space: the encounter is built in open space with the player's ship, its wingmen and the pirate.
xdotool key --window "$window" --clearmodifiers shift+Return
wait_for_log OgreLogfile.log "Overworld: encounter built at " 60 "$game" || fail "the overworld key built no space"
built=$(logged_after "encounter built at ")
echo "encounter: $built"
[[ "$built" == "empty space with 4 ships" ]] || fail "space was not built with the player's group and the pirate"
sleep 3
space=$(shot space)

# The fight, in the chase view: the enemy key locks the pirate, the wingman key sends the wingmen onto
# it, and the player's guns fire; the kill pays its bounty, which the message line shows.
xdotool mousemove --window "$window" 640 400
xdotool key --window "$window" --clearmodifiers F3
attack() {
  xdotool key --window "$window" --clearmodifiers t
  xdotool key --window "$window" --clearmodifiers ctrl+a
  xdotool mousedown --window "$window" 3
  sleep "$1"
  xdotool mouseup --window "$window" 3
}
# On a loaded machine the frames, and so the game's clock, run slow: the rounds go on until the kill shows.
for ((round = 0; round < 80; round++)); do
  grep -qF "Overworld: bounty " OgreLogfile.log && break
  attack 3
done
wait_for_log OgreLogfile.log "Overworld: bounty " 1 "$game" || fail "the pirate was not destroyed"
killed=$(shot killed)
echo "kill: $(logged_after "bounty ")"
above "$(brightest "$killed" 0.3 0.09 0.4 0.03)" 0.5 || fail "no bounty message on screen after the kill"

# Back to the map with the overworld key (which the leave countdown may refuse at first).
for ((try = 0; try < 60; try++)); do
  xdotool key --window "$window" --clearmodifiers shift+Return
  sleep 1
  grep -qF "Overworld: back from space" OgreLogfile.log && break
  attack 3
done
wait_for_log OgreLogfile.log "Overworld: back from space" 1 "$game" || fail "space could not be left"
back=$(logged_after "back from space with ")
echo "back: $back"
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 30 "$game" || fail "the map did not show again"
sleep 3
point 0.5 0.3
after=$(shot after)

# The bounty went into the credits, and the pirate is gone from the map: one ship fewer than before.
kills=$(grep -cF "Overworld: bounty " OgreLogfile.log)
paid=$(grep -F "Overworld: bounty " OgreLogfile.log | awk '{ sum += $4 } END { print sum }')
credits=$(echo "$back" | awk '{ print $1 }')
others=$(echo "$back" | sed -E 's/.* credits, ([0-9]+) other ships.*/\1/')
echo "kills $kills, bounties $paid, credits $credits, other ships $others"
[[ $credits -eq $((1500 + paid)) ]] || fail "the credits did not rise by the bounties of $paid: $credits"
[[ $kills -eq 1 && $others -eq $((others_before - 1)) ]] ||
  fail "the pirate is still on the map: $others other ships, $others_before before"
difference=$({ compare -metric AE -fuzz 15% -extract "$credits_area" "$map" "$after" null: 2>&1 || true; } |
  awk '{ printf "%d", $1 }')
echo "credits text: $difference pixels differ"
[[ $difference -gt 30 ]] || fail "the credits in the status frame did not change"

# Saved from the map, the game keeps the new credits and the smaller map.
after_save=$(quick_save) || fail "the quick save did not save the map"
! grep -qxF "Lone Raider" <<<"$(map_ship_names "$after_save")" || fail "the save keeps the pirate"
saved=$(logged_after "saved, ")
echo "saved: $saved"
[[ "$saved" == *", $credits credits, 2 in its fleet, $others other ships" ]] || fail "the save lost the encounter's outcome"
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "the encounter with the pirate folded back: $back"
