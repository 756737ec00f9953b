#!/usr/bin/env bash
# Watches the shipped start map live on the real game: after New Game the bases send out their ships on their
# own timers, and sooner or later one of them sends a freighter on a trade run to another base. The test quick-
# saves from the map every few seconds until a save holds a freighter launched by a base (a transport that is not
# on the shipped map) under way to another base and still far from it; a few seconds later a second save shows
# the same freighter moved, closer to that base. Screenshots of the map at both readings are kept in the build
# folder. (Hiring a ship needs a hire list the docked screens do not show yet, so the hired follower is not played.)
# Usage: livingmap_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/map_ships.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1
start_map=Data/MainGame/00-overworld.xml

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/livingmap_e2e_$1.png"
  echo "$build_dir/livingmap_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.8; }

# trade_runs SAVE: one line per top-level ship under way to a base with a transport order:
# "name|x|z|target base|target x|target z".
trade_runs() {
  awk -F'"' '
    /^<base_Object>/ { kind = "base"; name = ""; next }
    /^<ship_Object>/ { kind = "ship"; name = ""; command = ""; target = ""; next }
    /^<\/base_Object>/ { bases[name] = bx "|" bz; kind = ""; next }
    /^<\/ship_Object>/ {
      if (command == "transport_go_to_base" && target != "") runs[name] = sx "|" sz "|" target
      kind = ""; next
    }
    kind != "" && /^     <name attr1=/ && name == "" { name = $2 }
    kind == "base" && /^     <position / { bx = $2; bz = $6 }
    kind == "ship" && /^     <position / { sx = $2; sz = $6 }
    kind == "ship" && /^          <commandType attr1=/ && command == "" { command = $2 }
    kind == "ship" && /^          <goToObject attr1=/ && target == "" { target = $2 }
    END {
      for (ship in runs) {
        split(runs[ship], r, "|")
        if (r[3] in bases) print ship "|" runs[ship] "|" bases[r[3]]
      }
    }
  ' "$1"
}
# distance X1 Z1 X2 Z2: the map distance, whole units.
distance() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN { printf "%d", sqrt((a - c) ^ 2 + (b - d) ^ 2) }'; }

rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || fail "no game window"
sleep 1
click_at 0.17 0.404 1 # New Game
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not show the map"
point 0.5 0.3
shipped_ships=$(map_ship_names "$start_map")

# The bases' timers and draws decide when the first trade run leaves: the saves go on for up to ten minutes.
freighter=
for ((try = 0; try < 120; try++)); do
  sleep 5
  save=$(quick_save) || fail "the quick save did not save the map"
  while IFS='|' read -r name x z base bx bz; do
    grep -qxF "$name" <<<"$shipped_ships" && continue
    (($(distance "$x" "$z" "$bx" "$bz") > 200)) || continue
    freighter=$name first_x=$x first_z=$z target=$base target_x=$bx target_z=$bz
    break
  done < <(trade_runs "$save")
  [[ -n "$freighter" ]] && break
done
[[ -n "$freighter" ]] || fail "no base sent a freighter to another base"
first_distance=$(distance "$first_x" "$first_z" "$target_x" "$target_z")
echo "freighter $freighter at $first_x $first_z, $first_distance from $target"
first_shot=$(shot first)

# A few seconds later the same freighter is on its way: moved, and closer to its base.
sleep 4
save=$(quick_save) || fail "the second quick save did not save the map"
second_shot=$(shot second)
run=$(trade_runs "$save" | grep -F "$freighter|" | head -1) || fail "the freighter $freighter left its trade run"
IFS='|' read -r _ second_x second_z second_base _ _ <<<"$run"
second_distance=$(distance "$second_x" "$second_z" "$target_x" "$target_z")
moved=$(distance "$first_x" "$first_z" "$second_x" "$second_z")
echo "freighter $freighter at $second_x $second_z, $second_distance from $second_base, moved $moved"
[[ "$second_base" == "$target" ]] || fail "the freighter changed its destination to $second_base"
((moved > 5)) || fail "the freighter did not move: $moved"
((second_distance < first_distance)) || fail "the freighter did not come closer to $target"
echo "shots: $first_shot $second_shot"
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "a freighter travels from base to base: $freighter towards $target"
