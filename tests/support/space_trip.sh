# Helpers for end-to-end trips from the strategic map into space and back (sourced after game_run.sh and
# map_ships.sh; they press keys in $window and read the game's log).

# worn_hull FIGHTER WORN: the test's own fighter hull WORN in the run copy, the shipped FIGHTER without shields,
# guns or afterburner, with a hull of two points and a cruise of 20.
worn_hull() {
  sed -e "s/\"$1\"/\"$2\"/" -e '/shieldHealth/d' -e '/<weapon>/,/<\/weapon>/d' \
    -e 's/<cruiseSpeed attr1="[0-9]*"\/>/<cruiseSpeed attr1="20"\/>/' -e '/<afterburner>/,/<\/afterburner>/d' \
    -e 's/^<health attr1="[0-9.]*"\/>/<health attr1="2"\/>/' \
    "$run_dir/Data/Ships/Fighters/$1.xml" > "Data/Ships/Fighters/$2.xml"
}

# worn_raider_map [PLAYER_XML]: the test's own hull for a pirate, the shipped raider without shields or guns, with
# a hull of two points (the map mends its ships while the script works there, so only a small hull stays worn),
# slowed to a cruise of 20 without its afterburner (a worn raider flees: at its own 170 it outran the wingmen's 160
# for minutes, and at 60 it was 25,000 off after eight minutes of a slow machine's rounds) and worth a bounty of 150 (the shipped one is worth none), so that a fight needs no piloting
# skill and nobody but the pirate dies; and a start map (the shipped one is a link into the run folder, so replaced, never written through)
# whose player's ship has two hired wingmen and PLAYER_XML (escaped newlines allowed) in its element, with that
# pirate, "Lone Raider", worn down to one point of hull and following the player's ship, close ahead of it, both put
# at 1250 150 in open space. The map's own ships are left out and its bases keep theirs in, so that only the
# encounter changes the map's ships.
worn_raider_map() {
  local start_map=Data/MainGame/00-overworld.xml wingmen='' number
  worn_hull jackal01 wornRaider
  echo '<creditsOnKill attr1="150"/>' >> Data/Ships/Fighters/wornRaider.xml
  for number in 1 2; do
    wingmen+="\\n     <ship_Object>\\n          <objectID attr1=\"hornet\"/>\\n          <name attr1=\"Wing $number\"/>"
    wingmen+='\n          <displayName attr1="Hornet"/>\n          <position x="1250" y="0" z="150"/>'
    wingmen+='\n          <faction attr1="player"/>\n          <bHiredByPlayer attr1="1"/>\n     </ship_Object>'
  done
  rm -f "$start_map"
  {
    sed -e '/<name attr1="Player Ship"\/>/,/<credits / s|<position [^>]*/>|<position x="1250" y="0" z="150"/>|' \
      -e "s|     <credits attr1=\"1500\"/>|&${1:-}$wingmen|" "$run_dir/$start_map" | only_player_ship
    printf '<ship_Object>\n     <objectID attr1="wornRaider"/>\n     <name attr1="Lone Raider"/>\n'
    printf '     <displayName attr1="Jackal"/>\n     <position x="1250" y="0" z="149.5"/>\n'
    printf '     <faction attr1="pirates"/>\n     <bDiscovered attr1="1"/>\n     <health attr1="1"/>\n'
    printf '     <currentOverworldCommand>\n          <commandType attr1="follow_ship"/>\n'
    printf '          <bPrimaryCommand attr1="1"/>\n          <goToObject attr1="Player Ship"/>\n'
    printf '     </currentOverworldCommand>\n</ship_Object>\n'
  } > "$start_map"
  quiet_bases "$start_map"
  grep -qF '<name attr1="Wing 2"/>' "$start_map" || fail "the start map got no wingmen"
}

# into_space COUNT: the overworld key (shift+Return) on the map; waits until space has been built COUNT times and
# prints the encounter's log line (after "encounter built at ").
into_space() {
  xdotool key --window "$window" --clearmodifiers shift+Return
  wait_logged "Overworld: encounter built at " "$1" 60 || fail "the overworld key built no space"
  last_logged "Overworld: encounter built at "
}

# fight_until_bounty: in the chase view, round after round, the enemy key locks the nearest enemy, the wingman key
# sends the wingmen onto it and the player's guns fire, until a kill's bounty is logged. On a loaded machine the
# frames, and so the game's clock, run slow: the rounds go on for minutes, but no longer than the wall clock's
# bound (a round's wait counts its polls, and each poll takes far longer than its pause on a loaded machine).
fight_until_bounty() {
  local round end=$((SECONDS + 480))
  xdotool mousemove --window "$window" 640 400
  xdotool key --window "$window" --clearmodifiers F3
  for ((round = 0; SECONDS < end; round++)); do
    hold_keys t
    hold_keys ctrl+a
    xdotool mousedown --window "$window" 3
    if wait_logged "Overworld: bounty " 1 3; then
      xdotool mouseup --window "$window" 3
      return 0
    fi
    xdotool mouseup --window "$window" 3
  done
  shot unfinished_fight > /dev/null
  fail "the pirate was not destroyed in $round rounds"
}

# The brightness of the HUD's message line in the chase view, where a kill's bounty shows.
bounty_message() { brightest "$1" 0.3 0.09 0.4 0.03; }

# leave_space COUNT: the overworld key until space has been left COUNT times (the leave countdown refuses it for
# the first seconds in space).
leave_space() {
  local try
  for ((try = 0; try < 60; try++)); do
    xdotool key --window "$window" --clearmodifiers shift+Return
    wait_logged "Overworld: back from space" "$1" 2 && return 0
  done
  shot refused > /dev/null
  fail "space could not be left"
}

# back_on_map NAME: the overworld key leaves space (once more than so far); waits until the map shows again with
# its status frame and prints that screenshot, saved as NAME. Sets $back, the log's line on the way back (after
# "back from space with "), whose first word is the player's credits.
back_on_map() {
  local shown
  shown=$(logged "Overworld: player ship shown at")
  leave_space $(($(logged "Overworld: back from space") + 1))
  back=$(last_logged "Overworld: back from space with ")
  echo "back: $back" >&2
  map_shown "$1" $((shown + 1))
}

# credits_shown_as EXPECTED: back on the map, the player's credits on the way back are EXPECTED and the credits
# text of the status frame differs from that of the screenshot $map; sets $credits.
credits_shown_as() {
  local after difference
  credits=$(echo "$back" | awk '{ print $1 }')
  [[ $credits -eq $1 ]] || fail "the credits are $credits, not $1"
  after=$(wait_shot after credits_changed 30 20)
  difference=$(credits_changed "$after")
  echo "credits text: $difference pixels differ"
  [[ $difference -gt 30 ]] || fail "the credits in the status frame did not change"
}

# raider_on_map: after New Game, the map (its screenshot in $map) and its ships once they stand still, the pirate of
# worn_raider_map among them; sets $others_before, the count of the other ships in that quick save.
raider_on_map() {
  local ships_before
  map=$(map_shown map)
  ships_before=$(settled_ship_names) || fail "the map's ships did not settle"
  others_before=$(saved_other_ships)
  echo "before the encounter: $others_before other ships"
  grep -qxF "Lone Raider" <<<"$ships_before" || fail "the pirate is not on the map before the encounter"
}

# raider_in_space: the overworld key builds space in open space with the player's ship, its wingmen and the pirate,
# and the ship's view shows.
raider_in_space() {
  local built hops
  hops=$(hops_ended)
  built=$(into_space 1)
  echo "encounter: $built"
  [[ "$built" == "empty space with 4 ships" ]] || fail "space was not built with the player's group and the pirate"
  space_shown space > /dev/null
  wait_hop_end "$hops"
}

# hops_ended: how many hops of the player's group into space have ended.
hops_ended() { logged "Overworld: player ship's gravity drive let go of the controls"; }
# wait_hop_end COUNT: waits until one more hop than COUNT has ended. The group hops into space with the controls held
# by the drive: keys pressed before the hop ends are lost.
wait_hop_end() {
  wait_logged "Overworld: player ship's gravity drive let go of the controls" $(($1 + 1)) 120 ||
    fail "the hop into space did not end"
}

# The credits text of the map's status frame (bottom left), as a picture of its own.
credits_area=330x30+26+648
# credits_changed FILE [REFERENCE]: the pixels of the credits text that differ from those of the screenshot
# REFERENCE ($map unless told).
credits_changed() {
  { compare -metric AE -fuzz 15% -extract "$credits_area" "${2:-$map}" "$1" null: 2>&1 || true; } |
    awk '{ printf "%d", $1 }'
}

# kill_and_fold_back REWARD: in space with the pirate of worn_raider_map, the fight until the kill's bounty shows in
# the message line; then the overworld key back to the map, where the credits rose by the bounty and REWARD
# (logged, and in the status frame against the screenshot $map) and the pirate is gone, one ship fewer than
# $others_before; a quick save keeps that outcome. Sets $back (the log's line on the way back) and $after_save.
kill_and_fold_back() {
  local reward=$1 killed kills paid others saved
  fight_until_bounty
  killed=$(wait_shot killed bounty_message 0.5 20)
  echo "kill: $(last_logged "Overworld: bounty ")"
  above "$(bounty_message "$killed")" 0.5 || fail "no bounty message on screen after the kill"

  back_on_map after > /dev/null
  kills=$(logged "Overworld: bounty ")
  paid=$(grep -F "Overworld: bounty " OgreLogfile.log | awk '{ sum += $4 } END { print sum }')
  others=$(echo "$back" | sed -E 's/.* credits, ([0-9]+) other ships.*/\1/')
  echo "kills $kills, bounties $paid, reward $reward, other ships $others"
  credits_shown_as $((1500 + paid + reward))
  [[ $kills -eq 1 && $others -eq $((others_before - 1)) ]] ||
    fail "the pirate is still on the map: $others other ships, $others_before before"

  after_save=$(quick_save) || fail "the quick save did not save the map"
  ! grep -qxF "Lone Raider" <<<"$(map_ship_names "$after_save")" || fail "the save keeps the pirate"
  saved=$(last_logged "Overworld: saved, ")
  echo "saved: $saved"
  [[ "$saved" == *", $credits credits, 2 in its fleet, $others other ships" ]] || fail "the save lost the encounter's outcome"
}

# belt_clear: whether the map logged the Halden Belt in view, clear of the bottom edge.
belt_clear() {
  local belt="Overworld: field Halden Belt in view at "
  logged_at_least "$belt" 1 && last_logged "$belt" | awk '{ exit !($2 < 0.9) }'
}

# fly_to_halden_belt: on the map after the launch from Fort Halden, sends the map ship to the Halden Belt beside the
# fort, where the map builds space; sets $built, the log's line of that encounter (after "encounter built at ").
# The belt lies beyond the bottom of the first view: the wheel zooms out until the map logs it in view. The straight
# course from the launch to the belt passes within the fort's arrival distance, where the fort starts an encounter
# of its own: the map ship flies first to a point south-west of the fort, well clear of every base, and on to the
# belt once the view that follows it has settled there.
fly_to_halden_belt() {
  local try views via_x via_y via_z belt_x belt_y builds
  resync_cursor
  point 0.5 0.5
  for ((try = 0; try < 20; try++)); do
    xdotool click --repeat 5 --delay 40 5
    wait_until 2 belt_clear && break
  done
  shot zoomed > /dev/null
  belt_clear || fail "the Halden Belt is not in view on the map"
  views=$(logged "Overworld: view settled")
  read -r via_x via_y <<<"$(map_point_on_screen 1080 450)" || fail "the waypoint could not be placed on the map"
  echo "the waypoint on the map at $via_x $via_y"
  order_map_ship "$via_x" "$via_y"
  read -r via_x via_z <<<"$(last_logged "Overworld: player ship ordered to ")"
  echo "the map ship flew by $via_x $via_z"
  clear_of_places "$via_x" "$via_z" 70 || fail "the waypoint $via_x $via_z is not clear of the map's places"
  wait_logged "Overworld: view settled" $((views + 1)) 60 || fail "the view did not settle at the waypoint"
  read -r belt_x belt_y <<<"$(in_settled_view "field Halden Belt")"
  [[ -n $belt_x ]] || fail "the Halden Belt is not in view from the waypoint"
  echo "the Halden Belt on the map at $belt_x $belt_y"
  # Within the belt's arrival distance the map builds space there: the belt's own encounter, not any other.
  builds=$(logged "Overworld: encounter built at Halden Belt ")
  order_map_ship "$belt_x" "$belt_y"
  wait_logged "Overworld: encounter built at Halden Belt " $((builds + 1)) 120 ||
    fail "space was not built at the Halden Belt: $(last_logged "Overworld: encounter built at ")"
  built=$(last_logged "Overworld: encounter built at ")
  echo "encounter: $built"
  [[ "$built" == "Halden Belt with "* ]] || fail "space was not built at the Halden Belt: $built"
}
