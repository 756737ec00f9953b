#!/usr/bin/env bash
# Flies from the strategic map into the encounter at a base and back, twice, on the real game. The start map of
# this copy makes Fort Halden the player's own fort (so no enemy keeps the player in space) with two defence ships,
# and puts the player's ship just south of the fort, facing it.
# New Game shows the map; the overworld key (shift+Return) builds space at the fort with its station, its two
# defenders and the player's ship; the overworld key leaves space again and the map shows the same ships. A
# second trip builds the fort's encounter with its defenders again; the map keeps its ships (no defender is left
# on the map or doubled), and the quick save still holds the fort's two defenders.
# Usage: baseencounter_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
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
trap '[[ -n "$game" ]] && kill "$game" 2>/dev/null; leave_run_copy' EXIT
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

# The shipped start map (a link into the run folder, so replaced, never written through) with Fort Halden (1200 0
# 300) on the player's side with two defence ships, and the player's ship ten map units south of it.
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
moved = re.sub(r'<position [^>]*/>', '<position x="1200" y="0" z="310"/>', player, count=1)
sys.stdout.write(text.replace(player, moved))
PY
# Only the player's ship on the map, and the bases keep their ships in, so that any other ship after a trip is one
# the encounter made.
rm -f "$start_map"
only_player_ship < start.xml > "$start_map" && rm start.xml
quiet_bases "$start_map"
[[ $(grep -cF '<defense_ship attr1="lancer01"/>' "$start_map") -eq 2 ]] || {
  echo "the start map got no defenders" >&2
  exit 1
}

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/baseencounter_e2e_$1.png"
  echo "$build_dir/baseencounter_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.8; }
logged() { grep -cF "Overworld: $1" OgreLogfile.log || true; }
last_logged() { grep -F "Overworld: $1" OgreLogfile.log | tail -1 | sed -E "s/.*Overworld: $1//"; }
# Waits until the log holds the line COUNT times.
wait_logged() {
  local line=$1 count=$2 seconds=$3 i
  for ((i = 0; i < seconds * 10; i++)); do
    [[ $(logged "$line") -ge $count ]] && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# One trip: into space at the fort, a look around, and back to the map. Prints the encounter's log line.
trip() {
  local number=$1 try
  xdotool key --window "$window" --clearmodifiers shift+Return
  wait_logged "encounter built at " "$number" 60 || fail "trip $number: the overworld key built no space"
  sleep 4
  shot "space$number" >&2
  # The overworld key leaves space (the leave countdown may refuse it at first).
  for ((try = 0; try < 30; try++)); do
    [[ $(logged "back from space") -ge $number ]] && break
    xdotool key --window "$window" --clearmodifiers shift+Return
    sleep 2
  done
  [[ $(logged "back from space") -ge $number ]] || {
    shot "refused$number" >&2
    fail "trip $number: space could not be left"
  }
  wait_logged "player ship shown at" $((number + 1)) 30 || fail "trip $number: the map did not show again"
  sleep 3
  point 0.5 0.3
  shot "map$number" >&2
  last_logged "encounter built at "
}

rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 1 # New Game
wait_logged "player ship shown at" 1 120 || fail "New Game did not show the map"
sleep 3
point 0.5 0.3
shot map0 >&2

first=$(trip 1)
echo "first encounter: $first"
[[ "$first" =~ ^Fort\ Halden\ with\ ([0-9]+)\ ships$ ]] || fail "space was not built at Fort Halden: $first"
ships=${BASH_REMATCH[1]}
[[ $ships -ge 3 ]] || fail "the fort's defenders are not in space: $ships ships"
back1=$(last_logged "back from space with ")

second=$(trip 2)
echo "second encounter: $second"
[[ "$second" =~ ^Fort\ Halden\ with\ ([0-9]+)\ ships$ && ${BASH_REMATCH[1]} -ge 3 ]] ||
  fail "the second encounter was not built at Fort Halden with its defenders: $second"
back2=$(last_logged "back from space with ")
echo "back from space: $back1 / $back2"
others1=$(echo "$back1" | sed -E 's/.* ([0-9]+) other ships.*/\1/')
others2=$(echo "$back2" | sed -E 's/.* ([0-9]+) other ships.*/\1/')
# No ship but the player's after each trip: the defenders went back into their base, not onto the map.
[[ $others1 -eq 0 && $others2 -eq 0 ]] || fail "the map's ships changed: $others1 then $others2"

# Saved from the map, the fort still has its two defenders, and no other ship was added.
xdotool key --window "$window" F8
wait_logged "saved, " 1 20 || fail "the quick save did not save the map"
save="Save/Quick Save 1.sav1"
[[ -f "$save" ]] || fail "no file $save"
defenders=$(grep -cF '<defense_ship attr1="lancer01"/>' "$save" || true)
[[ $defenders -eq 2 ]] || fail "the save holds $defenders defenders of the fort"
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "two trips to Fort Halden ($first, then $second), the map's ships unchanged"
