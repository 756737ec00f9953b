#!/usr/bin/env bash
# Plays a generated kill mission from the board to the pay on the real game, in one run. A New Game whose start map puts
# the player's ship in "Fort Halden" enters the docked mode; the missions screen lists the fort's offer; a click on the
# destroy-military-debris mission shows its description on the panel and the accept button takes it; the undock button
# launches the player, which starts the mission: back on the map, the wreck it names stands near the fort (the quick
# save names it as the mission's target, with the mission's reward and difficulty). The map ship flies towards the
# wreck, round every place (base, field, beacon) it would pass within reach of (where the map would build space), until
# the map shows it, and a click on the wreck orders the ship onto it; the overworld key builds space there with the
# wreck in it, marked as the target (a red marker) and ringed with mines. Round after round the mouse steers the nose
# onto the wreck, the left button locks it and the ship flies at it with its guns firing, until the wreck is gone; back
# on the map the credits rose by exactly the mission's pay (the reward times the multiplier of its type and difficulty),
# and the next quick save holds neither the mission nor its wreck. Screenshots of each step are kept in the build
# folder.
# Usage: killchain_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/map_ships.sh"
source "$here/../support/space_trip.sh"
source "$here/../support/mission_texts.sh"
source "$here/../support/base_board.sh"
source "$here/../support/steering.sh"

enter_game_copy "$1" "$2"
trap 'xdotool mouseup 3 keyup Caps_Lock 2>/dev/null || true; leave_run_copy' EXIT
docked_at_fort
# The map's own ships stay out and its bases keep theirs in: flying their orders in space, a patrol's red marker
# would pass for the wreck's.
only_player_ship < Data/MainGame/00-overworld.xml > start.xml && rm -f Data/MainGame/00-overworld.xml &&
  mv start.xml Data/MainGame/00-overworld.xml
quiet_bases Data/MainGame/00-overworld.xml
# As with the bounty mission's worn raider, the fight needs no piloting skill: the fort's side's corvette-size
# wreck (the lowest difficulty's) has two points of hull, so that the first round that hits it ends it, and
# the missile mines laid round it sense no ship, so that the ship may close in on it without care of distance;
# the player's fighter cruises at 400 where it cruises at 160, as space is built some 10,000 units from the wreck.
# All are the copy's own files (the shipped ones are links into the run folder, never written through).
# own_copy FILE SED_SCRIPT: the run copy's own FILE, edited from the shipped one by the script.
own_copy() { rm -f "$1" && sed -e "$2" "$run_dir/$1" > "$1"; }
own_copy Data/Debris/tsfWreck01.xml 's/<health attr1="[0-9]*"\/>/<health attr1="2"\/>/'
own_copy Data/Weapons/Mines/mineSmallMissile.xml 's/<detectionProximity attr1="[0-9]*"\/>/<detectionProximity attr1="0"\/>/'
own_copy Data/Ships/Fighters/hornet.xml 's/<cruiseSpeed attr1="[0-9]*"\/>/<cruiseSpeed attr1="400"\/>/'
grep -qF '<health attr1="2"/>' Data/Debris/tsfWreck01.xml || fail "the wreck was not worn down"
grep -qF '<detectionProximity attr1="0"/>' Data/Weapons/Mines/mineSmallMissile.xml || fail "the mines still sense"
grep -qF '<cruiseSpeed attr1="400"/>' Data/Ships/Fighters/hornet.xml || fail "the fighter still cruises slowly"

start_game
new_game
docked_main_screen

# The fort's board: its second row is the destroy-military-debris mission, whose description shows on the panel.
open_missions_screen
take_mission "$debris_row_y"
described=$(panel_text "$shown")
echo "mission panel: $described bright text pixels"
[[ $described -gt 1500 ]] || fail "the mission panel shows no description"
held_missions_listed
undock_from_fort

# Back on the map from the launch's space: the wreck the mission names stands on the map. Its screenshot shows the
# credits before the pay, should the map build space round the wreck before the map ship stops.
map=$(back_on_map launched)
save=$(quick_save) || fail "the quick save did not save the map"
target=$(held_mission_value "$save" destroy_military_debris missionLocation)
reward=$(held_mission_value "$save" destroy_military_debris creditReward)
difficulty=$(held_mission_value "$save" destroy_military_debris missionDifficulty)
echo "the mission's target: ${target:-none}, reward ${reward:-none}, difficulty ${difficulty:-none}"
[[ -n $target && -n $reward ]] || fail "the started mission names no target or no reward"
read -r wreck_x wreck_z <<<"$(map_position_of "$save" "$target")"
[[ -n ${wreck_z:-} ]] || fail "the mission's target $target is not on the map"
# The name the map shows for the wreck, which the log gives for an order onto it (a generated wreck shows none).
wreck_name=$(python3 - "$save" "$target" <<'PY'
import re, sys
text, name = open(sys.argv[1]).read(), sys.argv[2]
for element in re.finditer(r"^<(\w+)_Object>\n(.*?)^</\1_Object>", text, re.S | re.M):
    if re.search(r'^     <name attr1="%s"/>' % re.escape(name), element.group(2), re.M):
        shown = re.search(r'^     <displayName attr1="([^"]*)"/>', element.group(2), re.M)
        print(shown.group(1) if shown else "")
        break
PY
)
# The pay of a won military-debris mission: the reward times 1 at the lowest difficulty, 2 to 5 at 1 to 4.
pay=$(awk -v r="$reward" -v d="$difficulty" \
  'BEGIN { m = 1; if (d == "easy") m = 2; if (d == "medium") m = 3; if (d == "hard") m = 4; if (d == "very_hard") m = 5
           printf "%d", r * m }')
credits_before=$(last_logged "Overworld: saved, " | sed -E 's/.*, ([0-9]+) credits,.*/\1/')
echo "credits before: $credits_before, pay expected: $pay"

# The map ship flies towards the wreck until the map's settled view shows it clear of the window's edges and
# panels, then a click on the wreck orders the ship onto it, which stops it about 10 map units away (10,000 in
# space). The map's camera follows the ship, which stands at
# the window's centre, and looks north: a map offset (dx, dz) from the ship shows at about (0.5 + a dx, 0.5 + b dz)
# in shares of the window. The first scales come from the fort and the market on the settled view, and each
# order's logged map point refines them (the view is a perspective one).
read -r ship_x ship_z <<<"$(last_logged "Overworld: player ship shown at ")"
read -r market_u market_v <<<"$(last_logged "Overworld: base Meridian Market in view at ")"
read -r scale_u scale_v <<<"$(awk -v u="$market_u" -v v="$market_v" -v sx="$ship_x" -v sz="$ship_z" \
  'BEGIN { printf "%.6f %.6f", (u - 0.5) / (1500 - sx), (v - 0.5) / (-200 - sz) }')"
echo "the wreck at $wreck_x $wreck_z; scales $scale_u $scale_v"
# Within its arrival distance of a place (a base, a field, the beacon...) the map builds space there, as it would for
# a player: every leg passes them all farther off than that by this margin (map units).
clearance=10
# next_leg X Z: where the next leg from the map point (X, Z) should end: 4 map units short of the wreck when the
# straight way there passes every place out of reach, else the end of the first leg of up to 250 map units
# turned ever farther off that way, to either side, that does.
next_leg() {
  local turn side x z
  for turn in 0 20 40 60 80 100 120 140; do
    for side in 1 -1; do
      read -r x z <<<"$(awk -v sx="$1" -v sz="$2" -v wx="$wreck_x" -v wz="$wreck_z" -v turn="$((turn * side))" 'BEGIN {
        dx = wx - sx; dz = wz - sz; d = sqrt(dx * dx + dz * dz); a = turn * 3.14159265 / 180
        l = turn == 0 ? d - 4 : (d < 250 ? d : 250); ux = (dx * cos(a) - dz * sin(a)) / d; uz = (dx * sin(a) + dz * cos(a)) / d
        printf "%.2f %.2f", sx + ux * l, sz + uz * l }')"
      clear_of_places "$x" "$z" "$clearance" "$1" "$2" && echo "$x $z" && return 0
      ((turn > 0)) || break
    done
  done
  return 1
}
# on_screen X Z: where the map point shows in the last settled view (map_point_on_screen), or by the scales when
# that view shows too few places to place it.
on_screen() {
  map_point_on_screen "$1" "$2" 2>/dev/null ||
    awk -v sx="$ship_x" -v sz="$ship_z" -v x="$1" -v z="$2" -v a="$scale_u" -v b="$scale_v" \
      'BEGIN { printf "%.4f %.4f\n", 0.5 + a * (x - sx), 0.5 + b * (z - sz) }'
}
# clear_of_panels U V: whether the point stands clear of the window's edges and the map's panels.
clear_of_panels() { awk -v u="$1" -v v="$2" 'BEGIN { exit !(u > 0.08 && u < 0.92 && v > 0.2 && v < 0.75) }'; }
resync_cursor
wait_logged "Overworld: view settled" 1 60 || fail "the map's view did not settle"
# Within 10 map units of the wreck (half its radius) the map builds space round it itself, as the player holds its
# mission: a leg that ends near it, or a slow frame's long step onto it, brings the ship there before it stops. The
# wreck then stands no farther off than that.
hops=$(hops_ended)
builds=$(logged "Overworld: encounter built at ")
# space_built: whether the map has built space since; fails when it built space anywhere but at the wreck, as a leg
# that ran within reach of a place would. The wreck shows no place, but loose debris within the near range (25 map
# units) of the ship joins whatever space is built: a wreck within reach of a place (its radius and the near range)
# comes into that place's space when the ship stops by it.
space_built() {
  (($(logged "Overworld: encounter built at ") > builds)) || return 1
  [[ $(last_logged "Overworld: encounter built at ") == "empty space "* ]] && return 0
  local stop_x stop_z
  read -r stop_x stop_z <<<"$(last_logged "Overworld: player ship stopped at ")"
  awk -v sx="${stop_x:-1e9}" -v sz="${stop_z:-1e9}" -v wx="$wreck_x" -v wz="$wreck_z" \
    'BEGIN { exit !((sx - wx) ^ 2 + (sz - wz) ^ 2 < 20 ^ 2) }' ||
    fail "the map built space at $(last_logged "Overworld: encounter built at "), not round the wreck"
}
onto_wreck=
for ((leg = 0; leg < 8; leg++)); do
  read -r wreck_u wreck_v <<<"$(in_settled_view "debris $target")"
  if [[ -n ${wreck_v:-} ]] && clear_of_panels "$wreck_u" "$wreck_v" &&
    clear_of_places "$wreck_x" "$wreck_z" "$clearance" "$ship_x" "$ship_z"; then
    onto_wreck=yes
    break
  fi
  read -r leg_x leg_z <<<"$(next_leg "$ship_x" "$ship_z")" || fail "no leg from $ship_x $ship_z passes the map's places"
  read -r from_u from_v <<<"$(on_screen "$ship_x" "$ship_z")"
  read -r to_u to_v <<<"$(on_screen "$leg_x" "$leg_z")"
  # A leg's end beyond the window's edges or under its panels is brought back along the leg, into the clear.
  read -r leg_u leg_v <<<"$(awk -v cu="$from_u" -v cv="$from_v" -v u="$to_u" -v v="$to_v" 'BEGIN { f = 1
    if (u < 0.08) f = cut(f, (cu - 0.08) / (cu - u)); if (u > 0.92) f = cut(f, (0.92 - cu) / (u - cu))
    if (v < 0.2) f = cut(f, (cv - 0.2) / (cv - v)); if (v > 0.75) f = cut(f, (0.75 - cv) / (v - cv))
    printf "%.4f %.4f", cu + (u - cu) * f, cv + (v - cv) * f }
    function cut(f, g) { return g < f ? g : f }')"
  settles=$(logged "Overworld: view settled")
  orders=$(logged "Overworld: player ship ordered to ")
  order_map_ship "$leg_u" "$leg_v"
  space_built && break
  leg_v=$clicked_v
  if (($(logged "Overworld: player ship ordered to ") > orders)); then
    read -r order_x order_z <<<"$(last_logged "Overworld: player ship ordered to ")"
    read -r scale_u scale_v <<<"$(awk -v u="$leg_u" -v v="$leg_v" -v sx="$ship_x" -v sz="$ship_z" -v ox="$order_x" \
      -v oz="$order_z" -v a="$scale_u" -v b="$scale_v" 'BEGIN {
        if ((ox - sx) ^ 2 > 25) a = (u - 0.5) / (ox - sx); if ((oz - sz) ^ 2 > 25) b = (v - 0.5) / (oz - sz)
        printf "%.6f %.6f", a, b }')"
  fi
  read -r ship_x ship_z <<<"$(last_logged "Overworld: player ship stopped at ")"
  echo "leg $leg: towards $leg_x $leg_z, clicked $leg_u $leg_v, stopped at $ship_x $ship_z; scales $scale_u $scale_v"
  wait_logged "Overworld: view settled" $((settles + 1)) 60 || fail "the map's view did not settle after the leg"
done
space_built || [[ -n $onto_wreck ]] || fail "the wreck never showed clear of the map's panels"
# The map ship stops once its next step would reach the wreck's arrival distance, so on a loaded machine a slow
# frame can stop it well short: then the wreck is clicked again from the new view.
range=10000
for ((approach = 0; approach < 3; approach++)); do
  space_built && break
  echo "the wreck in view at $wreck_u $wreck_v: the map ship is ordered onto it"
  settles=$(logged "Overworld: view settled")
  order_map_ship "$wreck_u" "$wreck_v" "$wreck_name"
  space_built && break
  wait_logged "Overworld: view settled" $((settles + 1)) 60 || fail "the map's view did not settle on the wreck"
  save=$(quick_save) || fail "the quick save did not save the map"
  read -r ship_x ship_z <<<"$(map_position_of "$save" "Player Ship")"
  read -r wreck_x wreck_z <<<"$(map_position_of "$save" "$target")"
  # In space the wreck stands its map distance times 1000 away (height aside).
  range=$(awk -v sx="$ship_x" -v sz="$ship_z" -v wx="$wreck_x" -v wz="$wreck_z" \
    'BEGIN { printf "%d", sqrt((wx - sx) ^ 2 + (wz - sz) ^ 2) * 1000 }')
  echo "the map ship stopped at $ship_x $ship_z, $range space units from the wreck"
  ((range < 25000)) && break
  read -r wreck_u wreck_v <<<"$(in_settled_view "debris $target")"
  [[ -n ${wreck_v:-} ]] || fail "the wreck left the map's view"
done
# A ship that stops at the wreck's arrival distance has the map build space round it a frame or more after the stop
# is logged, so the build may come only after the range was read: the map then built the wreck's space itself.
space_built || ((range < 25000)) || fail "the map ship stopped $range space units from the wreck"

# The player's group hops into space: the drive holds the controls until the hop's end, and only then may the mouse
# steer. The hop leaves the ship cruising on, which would carry it past the wreck while the mouse aims: the
# zero-speed key stops it first, as each round does after its cruise.
if space_built; then
  echo "the map built space round the wreck on the way to it"
else
  shot stopped > /dev/null
  map=$(map_shown map)
  into_space $((builds + 1)) > /dev/null
fi
echo "encounter: $(last_logged "Overworld: encounter built at ")"
space_shown wreck_space > /dev/null
wait_hop_end "$hops"
xdotool key --window "$window" --clearmodifiers backslash
xdotool key --window "$window" --clearmodifiers F3

# The wreck's red marker in space (240 36 24), not the pure red the ship panel's low readouts are written in.
red_marker() { largest_patch "$1" "r>0.6" "g>0.08" "g<0.3" "b<0.3"; }
marker_count() { local m; m=$(red_marker "$1"); [[ $m == none ]] && echo 0 || echo "${m##* }"; }
wait_shot marked marker_count 5 40 > /dev/null
# aim_error FILE: how far the wreck stands from the screen's centre (x y, shares): the marker stands a little
# above the wreck it marks, and at the screen's edge when the wreck is out of sight.
aim_error() {
  local marker
  marker=$(red_marker "$1")
  [[ $marker == none ]] && return 1
  awk -v m="$marker" 'BEGIN { split(m, a, " "); x = a[1]; y = a[2]
    if (x > 0.04 && x < 0.96 && y > 0.04 && y < 0.96) y += 0.075
    printf "%.4f %.4f\n", x - 0.5, y - 0.5 }'
}
# The mission's reward shows on the world's message line below the HUD's own (a line of text, where only a few
# stars shine before), for a few seconds from the kill.
reward_line() { bright_pixels "$1" 0.35 0.09 0.3 0.03; }
# note_reward FILE: keeps the first screenshot of the fight that shows the reward message: the last round's shots
# may end the wreck early in the round, and on a loaded machine its message may be gone by the time the wreck's
# marker is found gone; every screenshot of the fight is looked at, the aiming ones too.
rewarded=
note_reward() {
  [[ -z $rewarded ]] && above "$(reward_line "$1")" 150 || return 0
  rewarded="$build_dir/$(basename "$0" .sh)_reward_message.png"
  cp "$1" "$rewarded"
}
# killed: whether the game has shown the mission's reward since space was built (the wreck's end wins the mission).
rewards=$(logged "Overworld: message shown: Mission Reward: ")
killed() { (($(logged "Overworld: message shown: Mission Reward: ") > rewards)); }
# aim_at_wreck: nudges until the wreck stands within a hair of the screen's centre; fails when its marker is gone or
# the game has shown the mission's reward (the last round's shots may end the wreck a moment after the round).
# A ship that passes the wreck close by can take its marker to an edge under one of the HUD's panels, where no
# screenshot finds it: the ship is then turned towards the edge where the marker was seen last, a few times over.
seen=
blind_turns=("0.0 -0.5" "0.5 0.0" "0.0 0.5" "-0.5 0.0")
aim_at_wreck() {
  local try error view missing=0 searches=0
  for ((try = 0; try < 40; try++)); do
    view=$(shot aiming)
    note_reward "$view"
    # A marker at the screen's edge may be cut to a sliver for a frame or two while the ship turns: it counts as
    # gone only when three screenshots in a row show none.
    if ! error=$(aim_error "$view"); then
      if ((++missing < 3)); then
        sleep 0.5
        continue
      fi
      # Never seen yet, the marker may stand in a corner from the start, cut to an outline that no screenshot counts,
      # or under one of the HUD's panels: the search turns up, right, down and left in turn.
      # On a loaded machine the ship may pass the wreck between two screenshots, so the marker changes edges a few
      # times before a nudge ends in view.
      ((searches++ < 8)) || return 1
      [[ -n $seen ]] || seen=${blind_turns[(searches - 1) % 4]}
      echo "the marker is out of sight: turning towards $seen"
      missing=0
      # shellcheck disable=SC2086
      turn_towards_edge $seen
      [[ $seen == "${blind_turns[(searches - 1) % 4]}" ]] && seen=
      continue
    fi
    missing=0
    seen=$error
    echo "aim error: $error"
    # shellcheck disable=SC2086
    if awk -v e="$error" 'BEGIN { split(e, a, " "); exit !(a[1] ^ 2 + a[2] ^ 2 < 0.0002) }'; then
      return 0
    fi
    killed && return 1
    # shellcheck disable=SC2086
    if pinned $error; then
      # shellcheck disable=SC2086
      turn_towards_edge $error
    else
      # shellcheck disable=SC2086
      steer $error
    fi
  done
  fail "the ship could not be turned onto the wreck"
}
aim_at_wreck || fail "the wreck's marker left the screen before the guns fired"

# lock_wreck: with the wreck under the steering cursor and no target locked, a press of the left button locks it
# once it is near enough to be picked.
lock_wreck() {
  above "$(target_bar "$(shot locking)")" 0.15 && return 0
  hold_button 1
}

# Round after round: the nose onto the wreck, a click of the left button to lock what lies under the steering
# cursor (the guns' aim assist then follows it), and three seconds of cruise speed towards it with the guns
# firing, until the wreck is gone.
# Space is built some way off the wreck: the rounds cruise long while the wreck is far (its distance at the start
# is known from the map; the fighter cruises at 400), and a second and a half each once it is within 4,000 units
# (reckoned short: the ship coasts on after each round's cruise), so that no round flies far past it. A round's cruise is reckoned in the time space steps, which on a slow
# machine runs behind the clock (tests/support/shown_frames.sh).
far=$((range - 4000))
for ((round = 0; round < 40; round++)); do
  cruise=1.5
  if ((far > 0)); then
    cruise=$(awk -v f="$far" 'BEGIN { t = f / 400; if (t > 8) t = 8; if (t < 1.5) t = 1.5; printf "%.1f", t }')
    far=$(awk -v f="$far" -v t="$cruise" 'BEGIN { printf "%d", f - 400 * t }')
  fi
  echo "round $round: cruise $cruise s"
  if aim_at_wreck; then
    lock_wreck
    xdotool key --window "$window" --clearmodifiers BackSpace
    xdotool mousedown --window "$window" 3
    wait_space_seconds "$cruise"
    xdotool mouseup --window "$window" 3
    xdotool key --window "$window" --clearmodifiers backslash
  fi
  killed && break
  view=$(shot firing)
  note_reward "$view"
done
killed || fail "the wreck still stands after the guns fired"
# The reward message stays some seconds of game time: the screenshots are taken as soon as the game logs it.
[[ -n $rewarded ]] || rewarded=$(wait_shot reward_message reward_line 150 20)
gone=$(wait_shot gone marker_count 0 20 below)
[[ $(marker_count "$gone") -eq 0 ]] || fail "the wreck's marker stays on screen after the kill"
echo "the wreck is gone: the reward was shown and its marker left the screen"
echo "reward message: $(reward_line "$rewarded") bright text pixels"
above "$(reward_line "$rewarded")" 150 || fail "no reward message on screen after the kill"

# Back on the map the credits rose by exactly the mission's pay; the next quick save holds neither the mission
# nor its wreck.
back_on_map after > /dev/null
credits_shown_as $((credits_before + pay))
[[ $(logged "Overworld: bounty ") -eq 0 ]] || fail "a bounty was paid beside the mission's pay"
after_save=$(quick_save) || fail "the quick save did not save the map"
! grep -qF '<generatedMission>' "$after_save" || fail "the player still holds the mission"
[[ -z $(map_position_of "$after_save" "$target") ]] || fail "the wreck $target is still on the map"
saved=$(last_logged "Overworld: saved, ")
echo "saved: $saved"
[[ "$saved" == *", $credits credits, "* ]] || fail "the save lost the pay"
stop_game
echo "the kill mission from the board paid $pay"
