#!/usr/bin/env bash
# Flies a duel in the test program FlightTest, whose strategic map hands over the shipped duel sector and
# lets the game state enter space through its own transition, with two abilities fitted to the player's
# fighter. Checks on screenshots: the ship-mode message, the speed and the ship panel, the sky drawn behind
# them with no loading text left; the radar with its disc and both ships' blips, on the screen and in the
# radar's own texture that the test program reads back; the enemy key locks the
# worn pirate ahead (its health bar and its live picture on the target panel); holding the fire button destroys it (the bar
# empties); the ability bar with the first ability's name, its duration running after its key, then its
# recharge; every camera key changes the message line, and firing in the cockpit view leaves it clear of glare;
# the command view's armed go-to click shows its marker and its distance; the chase view shows the own hull lit; W and the
# mouse fly and turn the ship (the speed readout and the sky change); S gives it speed backwards; each turn
# key turns the ship its own way (from the orientation the test program logs), and so does the yaw axis of
# the joystick double that the game opened as its joystick, and so does the mouse that looks right in the
# look-to-turn mode (M); the afterburner streaks the chase view with the speed effect; the HUD comes back after
# the in-game menu. The pirate is marked as a mission's target before ship mode begins: a red objective
# mark sits above it until it is destroyed. The maneuver cursor (an amber ring, whose changes the test program
# logs) shows at the centre in the maneuver mouse mode for 3 s when the HUD comes up, and follows the mouse that
# steers the ship, the way the mouse went.
# Usage: flight_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"
source "$here/../support/shown_frames.sh"

enter_flight_test_copy "$run_dir"
# A right button still held when the test fails would stay pressed for the next one.
trap 'xdotool mouseup 3 2>/dev/null || true; leave_run_copy' EXIT
# The speed effect's streaks, which the run copy turns off, are looked at below; idle, they cost no frame time.
graphics_setting bShipModeSpeedEffect 1
# Share (0 to 1) of a region's pixels in the loading screen's text colour (white, as of a lit hull or a
# star, does not count), as brightest.
loading_text() {
  convert "$1" -crop "$(region "$@")" +repage -fuzz 3% -fill black -opaque white -fuzz 8% -fill white \
    -opaque "#C8DCFF" -fuzz 0 -fill black +opaque white -colorspace Gray -format '%[fx:mean]' info:
}
# Mean green minus mean red (-1 to 1) of a region, as brightest: above 0 for a green bar, below for a red one.
greenness() {
  convert "$1" -crop "$(region "$@")" +repage -format '%[fx:mean.g-mean.r]' info:
}
speed_readout() { brightest "$1" 0.42 0.93 0.16 0.06; }
# The pixels of the speed readout's (green) text: a count of its own for each reading, whatever the sky behind.
speed_text() { count_where "$1" 0.42 0.93 0.16 0.045 'g>0.6' 'g-r>0.2' 'g-b>0.1'; }
# apart A B: true when the two counts differ by more than 30 pixels, as two readings with different digits do.
apart() { (($1 - $2 > 30 || $2 - $1 > 30)); }
# Pitch and yaw have no keys by default: the test's key map binds I and K to pitch up and down, J and L to
# yaw left and right.
mkdir -p Config
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<unbuffered>'
  for binding in pitch_up:23 pitch_down:37 yaw_left:36 yaw_right:38; do
    printf '<command>\n<commandID attr1="%s"/>\n<keyID attr1="%s"/>\n</command>\n' "${binding%%:*}" "${binding##*:}"
  done
  echo '</unbuffered>'
} > Config/shipKeyMap.xml
# The objective mark above the pirate ahead (red), and the maneuver cursor (amber) at the centre.
objective_mark() { count_where "$1" 0.44 0.34 0.12 0.12 'r>0.6' 'g<0.3' 'b<0.3'; }
amber() { count_where "$1" "$2" "$3" "$4" "$5" 'r>0.6' 'g>0.35' 'g<0.85' 'b<0.3' 'r-g>0.15'; }
centre_cursor() { amber "$1" 0.46 0.44 0.08 0.12; }
start_flight_test duelSector armorBoost00 shieldRecharge00 target:Raider
# The HUD shows the maneuver cursor at the centre for 3 s when it comes up, while the screen still fades in
# from black (slowly under software rendering), in its plain look or, once the pirate straight ahead is
# under it, its hover look: too briefly for a slow machine's screenshots to be sure of it, so it is read
# from the test program's log of it ("maneuver.log"); its pixels are measured once it steers, below.
maneuver_logged() { grep -qE "$1" maneuver.log 2>/dev/null; }
wait_until 120 maneuver_logged '^shown, look (on|off), at 0\.00 0\.00$' ||
  fail "no maneuver cursor at the centre when the HUD came up"
# On a loaded machine the panel texts may come a frame or two after the message.
space=$(wait_shot space speed_readout 0.4 10)
speed=$(speed_readout "$space")
ship=$(brightest "$space" 0.74 0.9 0.24 0.03)
echo "space: message $(message "$space"), speed $speed, ship panel $ship"
above "$(message "$space")" 0.5 || fail "no ship-mode message on the HUD"
above "$speed" 0.4 || fail "no speed on the HUD"
above "$ship" 0.4 || fail "no ship panel on the HUD"
space=$(wait_shot space objective_mark 20 10)
echo "space: objective mark pixels $(objective_mark "$space")"
[[ $(objective_mark "$space") -gt 20 ]] || fail "no objective mark above the marked pirate"
# The scene is drawn over the whole screen every frame: the sky's stars show above the HUD, and the
# loading screen's text is gone.
sky=$(lit "$space" 0.05 0.1 0.9 0.45)
loading=$(loading_text "$space" 0.44 0.79 0.12 0.04)
echo "space: stars $sky, loading text $loading"
above "$sky" 0.0003 || fail "no stars: the scene is not drawn"
above "$loading" 0.05 && fail "the loading screen's text stays on the screen"
# The radar draws its own scene into the HUD's radar window: the disc's blue rings, the player's fighter as
# a green (friendly) blip and the pirate ahead as a red (hostile) one.
# The rings (blue), a friendly blip (green) and a hostile one (red) in a region of a picture, as count_where.
ring_pixels() { count_where "$@" 'b-r>0.15' 'b-g>0.15'; }
friendly_blip() { count_where "$@" 'g-r>0.3' 'g-b>0.3'; }
hostile_blip() { count_where "$@" 'r-g>0.3' 'r-b>0.3'; }
radar_window=(0.83 0.5 0.15 0.24)
# Blips show from the radar's first range test, a second after entering space.
screen_hostile() { hostile_blip "$1" "${radar_window[@]}"; }
radar=$(wait_shot radar screen_hostile 5 20)
rings=$(ring_pixels "$radar" "${radar_window[@]}")
friendly=$(friendly_blip "$radar" "${radar_window[@]}")
hostile=$(hostile_blip "$radar" "${radar_window[@]}")
echo "radar: ring pixels $rings, green blip pixels $friendly, red blip pixels $hostile"
[[ $rings -gt 8 ]] || fail "no radar disc in the radar window"
[[ $friendly -gt 5 ]] || fail "no friendly blip on the radar"
[[ $hostile -gt 5 ]] || fail "no hostile blip on the radar"
# The same from the radar's own texture, read back by the test program ("radar.ppm"): what the radar drew,
# whatever the screen's window does with it.
# The program replaces the file whole, so a copy is measured, never one half written.
texture="$build_dir/flight_e2e_radar_texture.ppm"
for ((i = 0; i < 40; i++)); do
  [[ -f radar.ppm ]] && cp radar.ppm "$texture" && (($(hostile_blip "$texture" 0 0 1 1) > 5)) && break
  sleep 0.5
done
[[ -f radar.ppm ]] || fail "the test program wrote no radar texture"
texture_rings=$(ring_pixels "$texture" 0 0 1 1)
texture_friendly=$(friendly_blip "$texture" 0 0 1 1)
texture_hostile=$(hostile_blip "$texture" 0 0 1 1)
echo "radar texture: ring pixels $texture_rings, green blip pixels $texture_friendly, red blip pixels $texture_hostile"
[[ $texture_rings -gt 8 ]] || fail "no radar disc in the radar's texture"
[[ $texture_friendly -gt 5 ]] || fail "no friendly blip in the radar's texture"
[[ $texture_hostile -gt 5 ]] || fail "no hostile blip in the radar's texture"

# The fight comes first, while the pirate still sits ahead (its AI moves it later). The guns answer the
# pilot in a flight view: chase. The enemy key locks the worn pirate: its health bar on the target panel.
xdotool key --window "$window" --clearmodifiers F3
xdotool key --window "$window" t
locked=$(wait_shot locked target_bar 0.15 20)
echo "locked: target bar $(target_bar "$locked")"
above "$(target_bar "$locked")" 0.15 || fail "no target on the target panel"
# The target panel's live picture shows the locked pirate's model above the bar: its lit hull where only the
# dark sky was before the lock.
target_picture() { lit "$1" 0.02 0.635 0.106 0.17; }
picture=$(wait_shot picture target_picture 0.01 20)
echo "target picture: lit share $(target_picture "$space") before the lock, $(target_picture "$picture") after"
above "$(target_picture "$picture")" 0.01 || fail "no live picture of the target on the target panel"
above "$(target_picture "$space")" 0.005 && fail "a target picture shows before a target is locked"

# Holding the fire button (the right mouse button in the manoeuvre mouse mode) destroys it.
xdotool mousedown --window "$window" 3
destroyed=$(wait_shot destroyed target_bar 0.12 60 below)
xdotool mouseup --window "$window" 3
echo "destroyed: target bar $(target_bar "$destroyed")"
above "$(target_bar "$destroyed")" 0.12 && fail "the pirate survived the guns"
unmarked=$(wait_shot unmarked objective_mark 5 10 below)
echo "destroyed: objective mark pixels $(objective_mark "$unmarked")"
[[ $(objective_mark "$unmarked") -le 5 ]] || fail "the objective mark stays after its object is destroyed"

# The ability bar at the top of the screen, clear of the ship in the chase view of the fight (the ship at
# rest, so the stars behind the bar hold still): the armour boost in the first slot, selected with its name
# on the tooltip line above the buttons, and the shield recharge in the second. The buttons' countdown and
# bars below them are compared with this picture.
tooltip() { lit "$1" 0.3 0.162 0.4 0.028; }
bar=$(wait_shot bar tooltip 0.002 20)
# The HUD sways with the ship's turns, a few pixels at a time, for a moment after the fight, and the pirate's
# explosion lights the sky behind the bar while it fades: the picture the buttons are compared with is taken once
# two in a row, frames apart (on a slow machine two screenshots can show one frame), show the buttons alike.
for ((i = 0; i < 20; i++)); do
  cp "$bar" "$work/bar_before.png"
  sleep 0.5
  wait_shown_frames 3
  bar=$(shot bar)
  (($(changed "$work/bar_before.png" "$bar" 0.3 0.19 0.08 0.08) == 0)) && break
done
echo "abilities: tooltip $(tooltip "$bar")"
above "$(tooltip "$bar")" 0.002 || fail "no ability name on the bar's tooltip line"
# Pixels of the first button's countdown, duration bar and recharge bar that differ from the ready button.
countdown() { changed "$bar" "$1" 0.302 0.2 0.036 0.04; }
duration_bar() { changed "$bar" "$1" 0.304 0.244 0.032 0.008; }
recharge_bar() { changed "$bar" "$1" 0.304 0.257 0.032 0.008; }
# A new ability is ready half a second of game time after it is made (slow under software rendering): a
# key that came before is ignored, so it is pressed again while no countdown follows.
# Shift+1 switches the armour boost on: its countdown shows and its duration bar fills; pressing it again
# switches it off, and the recharge bar takes over.
for ((try = 0; try < 3; try++)); do
  xdotool key --window "$window" --clearmodifiers shift+1
  active=$(wait_shot active countdown 20 20)
  (($(countdown "$active") > 20)) && break
done
echo "ability on: countdown $(countdown "$active"), duration bar $(duration_bar "$active"), recharge bar $(recharge_bar "$active")"
[[ $(countdown "$active") -gt 20 ]] || fail "no countdown on the ability's button after its key"
[[ $(duration_bar "$active") -gt 10 ]] || fail "the ability's duration bar did not fill"
[[ $(recharge_bar "$active") -le 2 ]] || fail "the recharge bar shows while the ability runs"
echo "ability on: duration bar greenness $(greenness "$active" 0.304 0.244 0.01 0.008)"
above "$(greenness "$active" 0.304 0.244 0.01 0.008)" 0.15 || fail "the duration bar is not green"
countdown_ran() { changed "$active" "$1" 0.302 0.2 0.036 0.04; }
running=$(wait_shot running countdown_ran 0 20)
difference=$(countdown_ran "$running")
echo "ability running: countdown changed in $difference pixels"
[[ "$difference" -gt 0 ]] || fail "the ability's countdown did not run"
# On a loaded machine the key may be lost as the first one may; pressed again while the ability recharges, it is
# refused, so a press that was only slow to show does no harm.
for ((try = 0; try < 3; try++)); do
  xdotool key --window "$window" --clearmodifiers shift+1
  recharging=$(wait_shot recharging recharge_bar 20 20)
  (($(recharge_bar "$recharging") > 20)) && break
done
echo "ability off: duration bar $(duration_bar "$recharging"), recharge bar $(recharge_bar "$recharging")"
[[ $(recharge_bar "$recharging") -gt 10 ]] || fail "the ability's recharge bar did not show after switching it off"
[[ $(duration_bar "$recharging") -le 2 ]] || fail "the duration bar stays after switching the ability off"
echo "ability off: recharge bar greenness $(greenness "$recharging" 0.304 0.257 0.01 0.008)"
above "$(greenness "$recharging" 0.304 0.257 0.01 0.008)" -0.15 && fail "the recharge bar is not red"

# switch_view KEY NAME: the view key, then screenshots until the message line differs from the screenshot $before;
# prints the last, saved as NAME.
message_changed() { changed "$before" "$1" 0.2 0.02 0.6 0.035; }
# cockpit_fire: in the cockpit view, with nothing ahead any more, the guns fire for a few screenshots; the flashes
# at their mouths, a few units ahead of the pilot, stay sparks and leave the view clear (no white glare over it).
cockpit_fire() {
  local firing glare=0 white_share i
  wait_shown_frames 10
  xdotool mousedown --window "$window" 3
  for ((i = 0; i < 6; i++)); do
    wait_shown_frames 2
    firing=$(shot cockpit_firing_$i)
    white_share=$(white "$firing" 0.15 0.2 0.7 0.5)
    above "$white_share" "$glare" && glare=$white_share
  done
  xdotool mouseup --window "$window" 3
  echo "cockpit firing: white share of the view at most $glare"
  above "$glare" 0.05 && fail "firing whites out the cockpit view"
  return 0
}
switch_view() {
  xdotool key --window "$window" --clearmodifiers "$1"
  wait_shot "$2" message_changed 0 20
}
# Each camera view once, from the chase view of the fight: cockpit, cockpit actual, orbit, turret (none
# on this fighter), command and chase again.
before=$recharging
for key in F2 F1 F6 F4 F5 F3; do
  view=$(switch_view "$key" "view_$key")
  difference=$(message_changed "$view")
  echo "view $key: message line changed in $difference pixels"
  [[ "$difference" -gt 0 ]] || fail "no message for the view key $key"
  [[ $key == F1 ]] && cockpit_fire
  before=$view
done

# The command view with the go-to click armed (the "1" key): the cyan go-to ring ahead of the ship and the
# distance to it on the message line. The view is left before any order, so the ship stays the player's.
cyan_pixels() { count_where "$1" 0.05 0.15 0.9 0.7 'g>0.6' 'b>0.7' 'r<0.45'; }
# The command view's camera comes to rest before its picture is taken as the one without the marker.
switch_view F5 command_view > /dev/null
commanding=$(steady_shot command_view 0.05 0.15 0.9 0.7)
xdotool key --window "$window" --clearmodifiers 1
# The ring and the message line may come in different frames: screenshots until both show.
ring_bound=$(($(cyan_pixels "$commanding") + 40))
armed_shown() {
  above "$(cyan_pixels "$1")" "$ring_bound" && above "$(changed "$commanding" "$1" 0.2 0.02 0.6 0.035)" 0 && echo 1 || echo 0
}
armed=$(wait_shot command_goto armed_shown 0 20)
difference=$(changed "$commanding" "$armed" 0.2 0.02 0.6 0.035)
echo "command view: cyan pixels $(cyan_pixels "$commanding") before the go-to click, $(cyan_pixels "$armed") armed; message changed in $difference pixels"
above "$(cyan_pixels "$armed")" "$(($(cyan_pixels "$commanding") + 40))" || fail "no go-to marker in the command view"
[[ "$difference" -gt 0 ]] || fail "no distance message for the armed go-to click"
before=$armed
switch_view F3 chased > /dev/null

# The chase view shows the player's own hull below the centre, lit and shaded: brighter than the sky
# there, and not one flat white (a light without a finite strength, or no material, paints it so). The camera
# glides back from the command view after the message has changed, so the picture is taken once the hull shows.
hull_brightness() { mean "$1" 0.3 0.8 0.4 0.12; }
chase=$(wait_shot chase hull_brightness 0.15 20)
hull=$(hull_brightness "$chase")
flat=$(white "$chase" 0.3 0.8 0.4 0.12)
echo "chase: hull brightness $hull, flat white share $flat"
above "$hull" 0.15 || fail "no hull in the chase view"
above "$flat" 0.3 && fail "the hull is drawn flat white"

# W and the mouse fly the ship: thrust forward while the cursor steers off the centre. The maneuver cursor
# leaves the centre with the mouse that steers, and drifts back to the centre within a second or two while
# it steers: screenshots are watched until one shows it out there.
# The cursor shown at the centre goes once its 3 s are over.
hidden_after_shown() {
  awk '/^shown, look (on|off), at 0\.00 0\.00$/ { shown = 1 } shown && /^hidden/ { hidden = 1 } END { exit !hidden }' \
    maneuver.log
}
wait_until 60 hidden_after_shown || fail "the maneuver cursor stays at the centre after its 3 s"
xdotool mousemove --window "$window" 760 330
# The pointer went 120 px right and 70 px up from the centre (-1..1 across the screen, y up): so did the cursor.
shown_up_right() { awk '/^shown,/ && $5 > 0.1 && $6 > 0.1 { found = 1 } END { exit !found }' maneuver.log; }
wait_until 30 shown_up_right || fail "the maneuver cursor did not show where the steering mouse went"
off_centre_cursor() { echo $(($(amber "$1" 0 0 1 1) - $(centre_cursor "$1"))); }
steering_cursor() { [[ $(centre_cursor "$1") -le 2 ]] && off_centre_cursor "$1" || echo 0; }
steering=$(watch_shots "$build_dir/flight_e2e_steering.png" steering_cursor 8 20)
echo "steering: maneuver cursor pixels $(off_centre_cursor "$steering") off the centre, $(centre_cursor "$steering") at it"
[[ $(off_centre_cursor "$steering") -gt 8 ]] || fail "the maneuver cursor does not follow the steering mouse"
[[ $(centre_cursor "$steering") -le 2 ]] || fail "the maneuver cursor stays at the centre while the mouse steers"
# The pointer went 120 px right and 70 px up from the centre, where the game found it: so did the cursor.
up_right=$(amber "$steering" 0.5 0 0.5 0.5)
elsewhere=$(($(amber "$steering" 0 0 1 1) - up_right))
echo "steering: maneuver cursor pixels $up_right above right of the centre, $elsewhere elsewhere"
[[ $up_right -gt 8 && $up_right -gt $elsewhere ]] || fail "the maneuver cursor did not go the way the mouse went"
# W is held until the readout no longer reads the resting speed of the chase view and the sky has moved.
at_rest=$(speed_text "$chase")
sky_moved() { changed "$chase" "$1" 0.05 0.1 0.9 0.45; }
is_flying() { apart "$(speed_text "$1")" "$at_rest" && (($(sky_moved "$1") > 500)) && echo 1 || echo 0; }
xdotool keydown --window "$window" w
flown=$(wait_shot flown is_flying 0 40)
xdotool keyup --window "$window" w
xdotool mousemove --window "$window" 640 400
echo "flown: speed text $(speed_text "$flown") pixels, $at_rest at rest"
apart "$(speed_text "$flown")" "$at_rest" || fail "the speed did not change under W"
# The cursor off the centre turned the ship: the sky moved behind the HUD.
difference=$(sky_moved "$flown")
echo "flown: sky changed in $difference pixels"
[[ "$difference" -gt 500 ]] || fail "the ship did not turn under the mouse"

# S thrusts back: from a ship at rest (the engines brake it once a key is up) it gives the ship speed on
# the readout. A and D thrust sideways, which the forward speed readout does not show: they are pressed
# for the screenshots only.
is_resting() { apart "$(speed_text "$1")" "$at_rest" && echo 0 || echo 1; }
resting=$(wait_shot resting is_resting 0 60)
echo "resting: speed text $(speed_text "$resting") pixels"
apart "$(speed_text "$resting")" "$at_rest" && fail "the ship did not come to rest once W was up"
xdotool keydown --window "$window" s
is_moving() { apart "$(speed_text "$1")" "$at_rest" && echo 1 || echo 0; }
moving=$(wait_shot thrust_s is_moving 0 40)
xdotool keyup --window "$window" s
echo "thrust s: speed text $(speed_text "$moving") pixels"
apart "$(speed_text "$moving")" "$at_rest" || fail "the speed did not change under S"
for key in a d; do
  xdotool keydown --window "$window" "$key"
  shot "thrust_$key" > /dev/null
  xdotool keyup --window "$window" "$key"
done

# Each turn key turns the ship the way its name says, read from the running game: the test program logs
# the ship's orientation every frame. The turn while the key is held, in the ship's own frame (nose along
# -Z, up +Y, right +X), as a rotation vector: positive about X raises the nose, about Y turns it left and
# about Z lifts the right wing (a roll to the left).
# A key is held until the ship has turned a fifth of a radian (a second and more of the turn rate) and let go;
# then the ship is given time to stop turning (frames run, the orientation holds) before the next key.
orientation() { awk 'NF == 4 { line = $0 } END { print line }' orientation.log; }
frames() { wc -l < orientation.log; }
rotation() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    split(a, p, " "); split(b, q, " ")
    w = p[1] * q[1] + p[2] * q[2] + p[3] * q[3] + p[4] * q[4]
    x = p[1] * q[2] - p[2] * q[1] - p[3] * q[4] + p[4] * q[3]
    y = p[1] * q[3] + p[2] * q[4] - p[3] * q[1] - p[4] * q[2]
    z = p[1] * q[4] - p[2] * q[3] + p[3] * q[2] - p[4] * q[1]
    s = w < 0 ? -2 : 2
    printf "%.4f %.4f %.4f\n", s * x, s * y, s * z
  }'
}
angle() { awk -v r="$1" 'BEGIN { split(r, v, " "); printf "%.4f", sqrt(v[1] ^ 2 + v[2] ^ 2 + v[3] ^ 2) }'; }
# wait_frames COUNT: waits until the test program has logged COUNT more frames (a minute at most).
wait_frames() {
  local until=$(($(frames) + $1)) deadline=$((SECONDS + 60))
  while (($(frames) < until)); do
    ((SECONDS < deadline)) || fail "the test program stopped logging frames"
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    sleep 0.1
  done
}
# at_rest: waits until the ship stops turning: the orientation holds across three frames (on a loaded machine
# a turn can take many seconds to die away, so the bound is two minutes).
at_rest() {
  local last deadline=$((SECONDS + 120))
  while ((SECONDS < deadline)); do
    last=$(orientation)
    wait_frames 3
    above "$(angle "$(rotation "$last" "$(orientation)")")" 0.002 || return 0
  done
  fail "the ship did not stop turning"
}
# turn_while HOLD RELEASE: once the ship is at rest, runs HOLD, waits for the turn, runs RELEASE and waits
# until the ship is at rest again; prints the turn.
turn_while() {
  local before after deadline
  at_rest
  before=$(orientation)
  $1
  deadline=$((SECONDS + 60))
  while :; do
    after=$(orientation)
    above "$(angle "$(rotation "$before" "$after")")" 0.2 && break
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  $2
  at_rest
  rotation "$before" "$after"
}
hold_key() { xdotool keydown --window "$window" "$key"; }
release_key() { xdotool keyup --window "$window" "$key"; }
# check_turn NAME AXIS SIGN TURN: the turn is about the axis (1 X, 2 Y, 3 Z) the sign's way, and not as much
# about the others.
check_turn() {
  local parts value other
  read -r -a parts <<< "$4"
  value=${parts[$(($2 - 1))]}
  above "$(awk -v v="$value" -v s="$3" 'BEGIN { print v * s }')" 0.02 || fail "$1 turned the ship the wrong way: $4"
  for other in 1 2 3; do
    [[ $other == "$2" ]] && continue
    if above "$(awk -v v="${parts[$((other - 1))]}" -v m="$value" 'BEGIN { print (v < 0 ? -v : v) - (m < 0 ? -m : m) / 2 }')" 0; then
      fail "$1 turned the ship about another axis: $4"
    fi
  done
}
# key, axis, sign: I and K pitch up and down, J and L yaw left and right (bound by the test's key map), Z and C
# roll left and right (the default keys).
while read -r key axis sign name; do
  turn=$(turn_while hold_key release_key)
  echo "turn $name ($key): rotation $turn"
  check_turn "$name" "$axis" "$sign" "$turn"
done <<'TURNS'
i 1 1 pitch_up
k 1 -1 pitch_down
j 2 1 yaw_left
l 2 -1 yaw_right
z 3 1 roll_left
c 3 -1 roll_right
TURNS
# The test program's joystick double, which the game opened as its joystick: its yaw axis (axis 1 by default)
# pushed to 20000 of 32767, past the dead zone, turns the ship left like the yaw key; centred, it lets go.
stick() {
  echo "$1 $2" > joystick.part && mv joystick.part joystick.axis
  wait_until 10 test ! -e joystick.axis || fail "the test program did not take the joystick's move"
}
push_stick() { stick 1 20000; }
centre_stick() { stick 1 0; }
turn=$(turn_while push_stick centre_stick)
echo "turn by the joystick's yaw axis: rotation $turn"
check_turn "the joystick's yaw axis" 2 1 "$turn"
# M switches the chase view to look-to-turn: the pointer moved right turns the camera right, and the ship
# turns right after it; M again switches back, the camera looks ahead again and the ship comes to rest.
look_right() {
  xdotool key --window "$window" --clearmodifiers m
  wait_frames 3
  # The camera turns by the move times the frame's length: a short move keeps the turn under a right angle even
  # in the long frames of a loaded machine, so the ship still turns toward the side it was shown.
  xdotool mousemove --window "$window" 680 400
  wait_frames 10
  shot look_turning > /dev/null
}
look_ahead() {
  xdotool key --window "$window" --clearmodifiers m
  xdotool mousemove --window "$window" 640 400
}
turn=$(turn_while look_right look_ahead)
echo "turn by looking right: rotation $turn"
check_turn "looking right" 2 -1 "$turn"

# The afterburner (Tab, held) switches on the speed effect in the chase view: pale streaks rush out from the
# centre over the sky, where the view at rest (and the view flown by W alone) shows only the stars. They are
# counted in the sky left and right of the HUD's panels, as pixels lighter than the blue sky. The burn lasts a
# second and a half of the game's time, so screenshots are watched while it runs.
pale() { count_where "$@" 'r>0.35' 'g>0.4' 'b>0.45'; }
streaks() { echo $(($(pale "$1" 0.01 0.3 0.2 0.45) + $(pale "$1" 0.76 0.12 0.23 0.42))); }
calm=$(shot calm)
streaked() { echo $(($(streaks "$1") - $(streaks "$calm"))); }
xdotool keydown --window "$window" Tab
rushing=$(watch_shots "$build_dir/flight_e2e_afterburner.png" streaked 1200 40)
xdotool keyup --window "$window" Tab
echo "speed effect: streak pixels $(streaks "$calm") at rest, $(streaks "$flown") under W, $(streaks "$rushing") with the afterburner"
[[ $(streaked "$rushing") -gt 1200 ]] || fail "no speed streaks with the afterburner"
[[ $(streaks "$calm") -lt 1200 && $(streaks "$flown") -lt 1200 ]] || fail "speed streaks show without the afterburner"

ship_panel() { brightest "$1" 0.74 0.9 0.24 0.03; }
xdotool key --window "$window" Escape
menu=$(wait_shot menu menu_column 0.02 20)
above "$(menu_column "$menu")" "$(menu_column "$resting")" || fail "Escape did not open the in-game menu"
xdotool key --window "$window" Escape
back=$(wait_shot back ship_panel 0.4 20)
above "$(ship_panel "$back")" 0.4 || fail "the HUD did not come back after the menu"
kill -0 "$game" 2>/dev/null || fail "the test program ended"
