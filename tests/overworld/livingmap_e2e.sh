#!/usr/bin/env bash
# Watches the shipped start map live on the real game. A New Game whose start map puts the player's ship in
# "Meridian Market" (a civilian base, which offers a freighter for hire) enters the docked mode; on the commerce
# screen the player shows the ship for hire and hires it, which takes its price; the undock button launches the
# player into the space around the base and the overworld key brings it back to the map, where a quick save holds
# the hired ship out of the base, escorting the player's ship and close to it; sent away with a go-to order on the
# map, the player's ship is followed by the hired ship, which closes in on it. Then the bases send out their
# ships on their own timers, and sooner or later one of them sends a freighter on a trade run to another base: the
# test quick-saves every few seconds until a save holds a freighter launched by a base (a transport that is not on
# the shipped map) under way to another base and still far from it; a few seconds later a second save shows the
# same freighter moved, closer to that base. Screenshots of each step are kept in the build folder.
# Usage: livingmap_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"

enter_game_copy "$1" "$2"
start_map=Data/MainGame/00-overworld.xml
shipped_ships=$(map_ship_names "$start_map")
docked_at "Meridian Market" 1500 -200

# Shares of the window: the navigation bar's commerce and undock buttons, the commerce screen's ship list (its rows
# start at the top of the list) and hire button, and the panel.
nav_y=0.04
undock_x=0.06
commerce_x=0.708
list_x=0.15
list_top=0.141
hire_x=0.697
hire_y=0.631
panel_area="0.6 0.12 0.39 0.73"
nav_bar() { brightest "$1" 0.01 0.015 0.95 0.05; }
# shellcheck disable=SC2086
panel_changed() { changed "$panel_before" "$1" $panel_area; }

# saved_ship SAVE NAME: the top-level ship element of that name in a save.
saved_ship() {
  awk -v name="$2" '/^<ship_Object>/ { held = ""; holding = 1 }
       holding { held = held $0 "\n" }
       holding && /^<\/ship_Object>/ { if (index(held, "<name attr1=\"" name "\"/>")) printf "%s", held; holding = 0 }' "$1"
}
# hired_ship_names SAVE: the names of the top-level ships hired by the player.
hired_ship_names() {
  awk '/^<ship_Object>/ { name = ""; hired = 0; open = 1; next }
       open && /^     <name attr1="/ && name == "" { name = $0; sub(/^     <name attr1="/, "", name); sub(/"\/>.*$/, "", name) }
       open && /^     <bHiredByPlayer attr1="1"\/>/ { hired = 1 }
       /^<\/ship_Object>/ { if (hired) print name; open = 0 }' "$1"
}
# player_ship SAVE: the player's top-level ship element in a save.
player_ship() {
  awk '/^<ship_Object>/ { held = ""; open = 1 } open { held = held $0 "\n" }
       open && /^<\/ship_Object>/ { if (held ~ /<bPlayer attr1="1"\/>/) printf "%s", held; open = 0 }' "$1"
}
# position_of ELEMENT: "x z" of the first position in a ship element.
position_of() { grep -m1 -E '^     <position ' <<<"$1" | awk -F'"' '{ print $2, $6 }'; }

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

start_game
new_game
wait_logged "Docked: screen DockedMain shown" 1 120 || fail "New Game did not dock at the market"
main=$(wait_shot main nav_bar 0.5 40)
above "$(nav_bar "$main")" 0.5 || fail "no navigation bar on the docked main screen"
resync_cursor

click_at "$commerce_x" "$nav_y"
wait_logged "Docked: screen DockedCommerce shown" 1 20 || fail "the commerce screen did not open"
resync_cursor
panel_before=$main
commerce=$(wait_shot commerce panel_changed 2000 20)
above "$(panel_changed "$commerce")" 2000 || fail "the commerce panel did not show"

# The list opens on the player's ship, which is not for hire; the offer is the next row. Rows are clicked down the
# list, each followed by the hire button, until a hire is logged (the button is disabled for the player's own ship).
for ((row = 1; row < 8; row++)); do
  click_at "$list_x" "$(awk -v t="$list_top" -v r="$row" 'BEGIN { print t + 0.0194 * r }')"
  click_at "$hire_x" "$hire_y"
  wait_logged "Docked: hired " 1 2 && break
done
wait_logged "Docked: hired " 1 2 || fail "no ship was hired at the market"
echo "hire: $(last_logged "Docked: hired ")"
panel_before=$commerce
hired_shot=$(wait_shot hired panel_changed 50 20)

click_at "$undock_x" "$nav_y"
wait_logged "Overworld: player ship launched from Meridian Market" 1 30 || fail "the player did not leave the market"
space_shown space > /dev/null
shown=$(logged "Overworld: player ship shown at")
leave_space 1
map=$(map_shown map $((shown + 1)))

# Back on the map the hired ship has left the base and escorts the player's ship.
save=$(quick_save) || fail "the quick save did not save the map"
hired=$(hired_ship_names "$save" | head -1)
[[ -n "$hired" ]] || fail "no hired ship on the map"
element=$(saved_ship "$save" "$hired")
player=$(player_ship "$save")
player_name=$(grep -m1 -E '^     <name attr1=' <<<"$player" | awk -F'"' '{ print $2 }')
grep -qF '<commandType attr1="escort_ship"/>' <<<"$element" || fail "the hired ship $hired does not escort"
grep -qF "<goToObject attr1=\"$player_name\"/>" <<<"$element" || fail "the hired ship $hired escorts another ship"
grep -qF '<dockedBase ' <<<"$element" && fail "the hired ship $hired stayed in the base"
read -r hx hz <<<"$(position_of "$element")"
read -r px pz <<<"$(position_of "$player")"
apart=$(distance "$hx" "$hz" "$px" "$pz")
echo "hired ship $hired escorts $player_name, $apart apart"
((apart < 300)) || fail "the hired ship $hired is $apart from the player's ship"

# A right click on an empty point and a left click send the player's ship away; the hired ship, slower, closes in
# on it where it stopped. Saves follow each other until it has come a good way.
stops=$(logged "Overworld: player ship stopped at")
click_at 0.2 0.7 3
click_at 0.2 0.7 1
wait_logged "Overworld: player ship ordered to" 1 10 || fail "the right click gave no order"
wait_logged "Overworld: player ship stopped at" $((stops + 1)) 90 || fail "the player's ship did not arrive"
followed=0
for ((try = 0; try < 60; try++)); do
  save=$(quick_save) || fail "the quick save did not save the map"
  element=$(saved_ship "$save" "$hired")
  player=$(player_ship "$save")
  read -r x z <<<"$(position_of "$element")"
  read -r px2 pz2 <<<"$(position_of "$player")"
  gone=$(distance "$hx" "$hz" "$x" "$z")
  left=$(distance "$x" "$z" "$px2" "$pz2")
  if ((gone > 100)) && ((left < $(distance "$hx" "$hz" "$px2" "$pz2"))); then
    followed=1
    break
  fi
  sleep 1
done
echo "the player's ship went from $px $pz to $px2 $pz2; the hired ship moved $gone and is $left from it"
((followed)) || fail "the hired ship $hired did not follow the player's ship"
grep -qF "<goToObject attr1=\"$player_name\"/>" <<<"$element" || fail "the hired ship $hired stopped escorting"
following=$(shot following)
echo "shots: $hired_shot $map $following"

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

# Soon after, the same freighter is on its way: moved, and closer to its base. Saves follow each other until it
# has moved a little, however fast the map runs.
for ((try = 0; try < 30; try++)); do
  sleep 1
  save=$(quick_save) || fail "the second quick save did not save the map"
  run=$(trade_runs "$save" | grep -F "$freighter|" | head -1) || fail "the freighter $freighter left its trade run"
  IFS='|' read -r _ second_x second_z second_base _ _ <<<"$run"
  moved=$(distance "$first_x" "$first_z" "$second_x" "$second_z")
  ((moved > 5)) && break
done
second_shot=$(shot second)
second_distance=$(distance "$second_x" "$second_z" "$target_x" "$target_z")
echo "freighter $freighter at $second_x $second_z, $second_distance from $second_base, moved $moved"
[[ "$second_base" == "$target" ]] || fail "the freighter changed its destination to $second_base"
((moved > 5)) || fail "the freighter did not move: $moved"
((second_distance < first_distance)) || fail "the freighter did not come closer to $target"
echo "shots: $first_shot $second_shot"
stop_game
echo "a hired ship escorts the player, and a freighter travels from base to base: $freighter towards $target"
