#!/usr/bin/env bash
# Flies from the strategic map into the encounter at a base and back, twice, on the real game. The start map of
# this copy makes Fort Halden the player's own fort (so no enemy keeps the player in space) with two defence ships,
# and puts the player's ship south of the fort, facing it, inside its reach but beyond its arrival distance (so the
# map starts no encounter by itself, and space may be left where it was entered).
# New Game shows the map; the overworld key (shift+Return) builds space at the fort with its station, its two
# defenders and the player's ship; the overworld key leaves space again and the map shows the same ships. A
# second trip builds the fort's encounter with its defenders again; the map keeps its ships (no defender is left
# on the map or doubled), and the quick save still holds the fort's two defenders.
# Usage: baseencounter_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"

enter_game_copy "$1" "$2"

# The shipped start map (a link into the run folder, so replaced, never written through) with Fort Halden (1200 0
# 300) on the player's side with two defence ships, and the player's ship 100 map units south of it (the fort's arrival
# distance is 50, its reach 125; each trip's hop into space brings the ship about ten map units nearer).
start_map=Data/MainGame/00-overworld.xml
python3 - "$run_dir/$start_map" > start.xml <<'PY'
import re, sys
text = open(sys.argv[1]).read()
fort = re.search(r'<base_Object>(?:(?!</base_Object>).)*<name attr1="Fort Halden"/>(?:(?!</base_Object>).)*</base_Object>',
                 text, re.S).group(0)
ours = fort.replace('<faction attr1="tsf"/>', '<faction attr1="player"/>')
ours = ours.replace('</base_Object>', '     <defense_ship attr1="lancer01"/>\n' * 2 + '</base_Object>')
text = text.replace(fort, ours)
player = re.search(r"<ship_Object>(?:(?!</ship_Object>).)*<bPlayer attr1=\"1\"/>(?:(?!</ship_Object>).)*</ship_Object>",
                   text, re.S).group(0)
moved = re.sub(r'<position [^>]*/>', '<position x="1200" y="0" z="400"/>', player, count=1)
sys.stdout.write(text.replace(player, moved))
PY
# Only the player's ship on the map, and the bases keep their ships in, so that any other ship after a trip is one
# the encounter made.
rm -f "$start_map"
only_player_ship < start.xml > "$start_map" && rm start.xml
quiet_bases "$start_map"
[[ $(grep -cF '<defense_ship attr1="lancer01"/>' "$start_map") -eq 2 ]] || fail "the start map got no defenders"

# trip NUMBER: into space at the fort, the ship's view, and back to the map. Prints the encounter's log line.
trip() {
  local number=$1 built
  built=$(into_space "$number")
  space_shown "space$number" > /dev/null
  leave_space "$number"
  map_shown "map$number" $((number + 1)) > /dev/null
  echo "$built"
}

start_game
new_game
map_shown map0 > /dev/null

first=$(trip 1)
echo "first encounter: $first"
[[ "$first" =~ ^Fort\ Halden\ with\ ([0-9]+)\ ships$ ]] || fail "space was not built at Fort Halden: $first"
ships=${BASH_REMATCH[1]}
[[ $ships -ge 3 ]] || fail "the fort's defenders are not in space: $ships ships"
back1=$(last_logged "Overworld: back from space with ")

second=$(trip 2)
echo "second encounter: $second"
[[ "$second" =~ ^Fort\ Halden\ with\ ([0-9]+)\ ships$ && ${BASH_REMATCH[1]} -ge 3 ]] ||
  fail "the second encounter was not built at Fort Halden with its defenders: $second"
back2=$(last_logged "Overworld: back from space with ")
echo "back from space: $back1 / $back2"
others1=$(echo "$back1" | sed -E 's/.* ([0-9]+) other ships.*/\1/')
others2=$(echo "$back2" | sed -E 's/.* ([0-9]+) other ships.*/\1/')
# No ship but the player's after each trip: the defenders went back into their base, not onto the map.
[[ $others1 -eq 0 && $others2 -eq 0 ]] || fail "the map's ships changed: $others1 then $others2"

# Saved from the map, the fort still has its two defenders, and no other ship was added.
save=$(quick_save) || fail "the quick save did not save the map"
[[ "$save" == "Save/Quick Save 1.sav1" ]] || fail "the quick save wrote $save, not Save/Quick Save 1.sav1"
defenders=$(grep -cF '<defense_ship attr1="lancer01"/>' "$save" || true)
[[ $defenders -eq 2 ]] || fail "the save holds $defenders defenders of the fort"
stop_game
echo "two trips to Fort Halden ($first, then $second), the map's ships unchanged"
