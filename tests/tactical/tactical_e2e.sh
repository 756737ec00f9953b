#!/usr/bin/env bash
# Commands a wing from the tactical view in the test program TacticalTest (the shipped tactical controller
# over the sector "tacticalSector": the player's fighter Vanguard, the wing fighters Wing1 and Wing2, the pirate
# Raider far ahead). From ship mode the tactical key opens the tactical view (the classic view over its own
# scene, set in the gameplay settings): its message shows and the view changes, with the reference grid and
# the ships' icons on the screenshot. BASE, BUILD and SHIPYARD each say on the message line that the player holds
# nothing to open them with. A click on Wing1 and the follow key bring the camera to it; a click on its
# first turret selects the turret, the panel's Primary box gives it the parent's-target role, and a right click on
# the Raider gives the turret (not Wing1) the Raider as its target. A rectangle dragged around the two wing
# fighters selects them (their selection marks show); a right click on the Raider orders the attack: both take the attack order on it,
# turn to face it and fire until its health drops. Ctrl+2 stores the wing as group 1, a click on empty space
# clears the selection and the key 2 brings it back (the marks show again). A click on the selection panel's
# Hold button holds the wing and leaves it selected; Shift+H hides the interface and shows it again. A right
# click on empty space starts a move order whose cyan marker shows where the click was; escape drops it, escape on the main screen
# leaves the view's selection alone; the edge glow, switched on in the in-game menu's Options, rims the view's lines
# in cyan. F1 and the follow key put the camera on the player's fighter, and a long right drag turns the camera
# about it: the cursor hides and waits in the middle meanwhile (so the drag never reaches the screen's edge, where
# the map would scroll away), and after the release the camera still follows the fighter. The tactical key goes
# back to ship mode. Shift+Space opens the view over the ship scene, where the highlight key (Caps Lock) rims every
# ship in its faction's colour; the tactical key goes back to ship mode, where the fighter shows no such rim. Before
# that, Alt and a right click on the fighter set the wing to guard it, whose blue guard lines are drawn while the wing
# is selected; no material the game asks for is missing from the engine's log.
# The program logs, every frame, each ship's place on the screen, order, target, health and facing, and each of its
# turrets' place, target and role (tests/tactical/programs/TacticalTest.cpp); the script clicks where the log puts
# them. Every wait is on what the game logs or on the frames it draws, never on the clock alone: a loaded machine
# draws a frame in a second, a fast one in a few milliseconds. A click or key whose effect the log does not show
# within twenty frames is given again (a click can fall into a frame that loses it), at most three times.
# Usage: tactical_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/frame_log.sh"
source "$here/../support/shown_frames.sh"
source "$here/../support/gui_pointer.sh"

test_program=TacticalTest
frame_log=tactical.log
enter_flight_test_copy "$run_dir"
trap 'xdotool mouseup 1 2>/dev/null || true; xdotool mouseup 3 2>/dev/null || true; leave_run_copy' EXIT
# The display is the script's own: it repeats no held key (a loaded machine may hold one past the repeat delay,
# and a repeated Caps Lock or tactical key toggles twice).
cc -o "$work/key_repeat" "$here/../support/key_repeat.c" -lX11
"$work/key_repeat" off

fail() { fail_with_game_output "$1"; }
shot() {
  grab "$build_dir/tactical_e2e_$1.png"
  echo "$build_dir/tactical_e2e_$1.png"
}
# The classic tactical view (its own scene with the grid); the GUI cursor follows the pointer one to one.
mkdir -p Config
cat > Config/gameplayConfig.cfg1 <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<defaultTacticalMode attr1="0"/>
<bMouseSlow attr1="1"/>
<mouseSpeedPercent attr1="1"/>
XML

# A field of a ship's latest logged line: NAME x y order target health facing.
field() { logged "$1" | awk -v n="$2" '{ print $n }'; }
# The ship's place on the screen in pixels, "x y".
pixels() { logged "$1" | awk -v w="$width" -v h="$height" '{ printf "%d %d", $2 * w, $3 * h }'; }
cyan() { count_where "$1" "$2" "$3" "$4" "$5" 'b>0.5' 'g>0.5' 'r<0.35'; }
# The share of the screen's middle that changed between two screenshots.
changed_share() { changed "$1" "$2" 0.1 0.1 0.8 0.8; }
# A region of 0.08 of the screen around a ship's logged place, as "x y w h" shares.
around() { logged "$1" | awk '{ printf "%.3f %.3f 0.08 0.08", $2 - 0.04, $3 - 0.04 }'; }
# The latest logged place of a window, "left top right bottom" in shares of the screen; empty while hidden.
window_line() { logged "Window $1" | cut -d' ' -f3-; }
shown() { [[ -n "$(window_line "$1")" ]] && echo yes || echo no; }
# A left drag from the game's cursor put on the first corner to the second, in two moves, each step seen by frames
# of its own, so the press, the moves and the release never fall into one frame.
drag() {
  point_at "$1" "$2"
  xdotool mousedown 1
  wait_frames 2
  xdotool mousemove_relative -- $(( ($3 - $1) / 2 )) $(( ($4 - $2) / 2 ))
  wait_frames 2
  xdotool mousemove_relative -- $(( $3 - $1 - ($3 - $1) / 2 )) $(( $4 - $2 - ($4 - $2) / 2 ))
  wait_frames 2
  xdotool mouseup 1
  wait_frames 2
}
# Waits until the logged camera stands still over four frames.
camera_still() {
  local i
  for ((i = 0; i < 240; i++)); do
    wait_frames 4
    (( $(recent_frames 4 | grep '^Camera ' | sort -u | wc -l) == 1 )) && return 0
  done
  fail "the camera kept moving (at $(logged Camera | cut -d' ' -f2-))"
}
# The game's cursor follows the pointer's motion and can stray from the system pointer: the pointer is moved
# by what separates the logged game cursor from the place until the two are within two pixels. After each move
# the log must show the cursor somewhere new before it is read again: a slow frame would otherwise leave the
# old place in the log, and the same move would be made twice.
cursor_px() { logged Cursor | awk -v w="$width" -v h="$height" '{ printf "%d %d", $2 * w, $3 * h }'; }
point_at() {
  local cx cy dx dy last
  for _ in 1 2 3 4; do
    read -r cx cy <<< "$(cursor_px)"
    dx=$(( $1 - cx )); dy=$(( $2 - cy ))
    (( dx * dx + dy * dy <= 4 )) && return 0
    xdotool mousemove_relative -- "$dx" "$dy"
    last=$(( $(logged_frame) + 10 ))
    while [[ "$(cursor_px)" == "$cx $cy" ]] && (( $(logged_frame) < last )); do wait_frames 1; done
  done
}
click() {
  point_at "$2" "$3"
  xdotool click "$1"
  wait_frames 2
}
# seen_within FRAMES WANT COMMAND...: whether the log read prints WANT within FRAMES more whole frames.
seen_within() {
  local last=$(( $(logged_frame) + $1 )) want=$2
  shift 2
  until [[ "$("$@")" == "$want" ]]; do
    (( $(logged_frame) < last )) || return 1
    wait_frames 1
  done
}
# click_until BUTTON X Y WANT COMMAND...: clicks until the log read prints WANT, giving each click twenty frames.
click_until() {
  local button=$1 x=$2 y=$3
  shift 3
  for _ in 1 2 3; do
    click "$button" "$x" "$y"
    seen_within 20 "$@" && return 0
  done
  return 1
}
# key_until KEY WANT COMMAND...: the same for a key or chord whose effect the log shows in the frame that takes it.
key_until() {
  local key=$1
  shift
  for _ in 1 2 3; do
    xdotool key "$key"
    seen_within 20 "$@" && return 0
  done
  return 1
}
# shot_until NAME CHECK BOUND FRAMES [below]: screenshots until the check on one passes the bound, for at most FRAMES
# more logged frames (and at least five screenshots); prints the last screenshot. A slow machine so gets the same
# frames to draw the change as a fast one.
shot_until() {
  local name=$1 check=$2 bound=$3 last=$(( $(logged_frame) + $4 )) sense=${5:-above} file tries=0
  while :; do
    file=$(shot "$name")
    passes "$($check "$file")" "$bound" "$sense" && break
    (( ++tries >= 5 && $(logged_frame) >= last )) && break
    wait_frames 1
  done
  echo "$file"
}

# How far the Raider lies from the band above the player's fighter where a click reaches it alone: the
# camera's height over the wing's plane, and so where the Raider shows, depends on how far the view's
# entry flight got, which differs from machine to machine. Positive: above the band; negative: below it, or
# behind the camera (logged as -1 -1).
raider_off() {
  logged Raider | awk '{ if ($2 == -1 && $3 == -1) print -9;
    else if ($3 > 0.42) print 0.42 - $3; else if ($3 < 0.12) print 0.12 - $3; else print 0 }'
}
# The pointer held at the bottom edge scrolls the view back over the map, at the top edge forward: the camera
# keeps its angles, so the Raider far ahead moves steadily up or down the screen as the camera scrolls (which
# way depends on whether the view's entry left the camera looking down on the route or up at it). A turn of the
# camera by a right drag would not do on a loaded machine: its size grows with the frames' length, so a one
# pixel drag can swing the view by tens of degrees. The pointer stays at the edge until the log shows the
# Raider inside the band, past it, or further off than before (the next scroll then goes the other way), then
# goes back to the middle; each scroll is checked again once the camera stands. The scroll runs on the game's
# clock, so a scroll also ends after 20 s (over twice as far as 480 frames of a fast machine reach), and a
# slow machine's long frames do not hold the edge for minutes while the Raider stays behind the camera. Keeps
# each scroll's way with the offset it left in $trace.
cursor_y() { logged Cursor | awk '{ print $3 }'; }
to_edge() {
  local way=-1 deadline=$((SECONDS + 60))
  [[ "$1" == bottom ]] && way=1
  xdotool mousemove_relative -- 0 $(( way * height ))
  until awk -v y="$(cursor_y)" -v e="$1" 'BEGIN { exit !(e == "bottom" ? y > 0.998 : y < 0.002) }'; do
    ((SECONDS < deadline)) || fail "the game's cursor did not reach the $1 edge (at $(cursor_y))"
    wait_frames 1
  done
}
# How a scroll that started at the offset FROM went, by the offset NOW: "in" the band, "past" it, "away" (further
# off than before) or on its "way".
scroll_went() {
  awk -v a="$1" -v b="$2" 'function abs(v) { return v < 0 ? -v : v }
    BEGIN { went = b == 0 ? "in" : a * b < 0 ? "past" : (abs(b) > abs(a) + 0.02) ? "away" : "way"; print went }'
}
trace=
level_on_raider() {
  local off i edge deadline way=1
  camera_still
  off=$(raider_off)
  trace=$off
  for _ in 1 2 3 4 5 6 7 8; do
    [[ "$off" == 0 ]] && return 0
    edge=$(awk -v o="$off" -v w="$way" 'BEGIN { print (o * w < 0) ? "bottom" : "top" }')
    to_edge "$edge"
    deadline=$((SECONDS + 20))
    for ((i = 0; i < 480 && SECONDS < deadline; i++)); do
      wait_frames 1
      case $(scroll_went "$off" "$(raider_off)") in
        in | past) break ;;
        away) way=$(( -way )); break ;;
      esac
    done
    point_at $(( width / 2 )) $(( height / 2 ))
    camera_still
    off=$(raider_off)
    trace="$trace $edge:$off"
  done
  [[ "$off" == 0 ]] || fail "the Raider stayed out of reach on the screen (at $(field Raider 2) $(field Raider 3); offsets by scroll: $trace)"
}

start_flight_test tacticalSector
width=$(xdotool getdisplaygeometry | awk '{ print $1 }')
height=$(xdotool getdisplaygeometry | awk '{ print $2 }')
wait_frames 1
space=$(shot_until space message 0.5 200)
wait_frames 10
space=$(shot space)

# The tactical key opens the tactical view, whose sheet the program logs; the view fades in from black with its
# interface hidden, which shows again (its windows logged) once the fade ends.
sheet() { logged Sheet | awk '{ print $2 }'; }
space_sheet=$(sheet)
key_until space Tactical sheet || fail "the tactical key did not bring the tactical sheet (sheet $(sheet))"
seen_within 600 yes shown Tactical/btnBase || fail "the tactical view's interface did not show after its fade"
wait_frames 2
changed_from_space() { changed_share "$space" "$1"; }
tactical=$(shot_until tactical changed_from_space 20000 40)
echo "tactical: view changed $(changed_from_space "$tactical") pixels, message $(message "$tactical")"
above "$(changed_from_space "$tactical")" 20000 || fail "the tactical key did not change the view"
# A left click on the window's middle, where the log puts it.
click_window() {
  local x y
  [[ -n "$(window_line "$1")" ]] || fail "the window $1 is not shown"
  read -r x y <<< "$(window_line "$1" | awk -v w="$width" -v h="$height" '{ printf "%d %d", ($1 + $3) / 2 * w, ($2 + $4) / 2 * h }')"
  click 1 "$x" "$y"
}
# click_window_until PATH WANT COMMAND...: click_window until the log read prints WANT (see click_until).
click_window_until() {
  local path=$1
  shift
  for _ in 1 2 3; do
    click_window "$path"
    seen_within 20 "$@" && return 0
  done
  return 1
}

# The sector holds no base of the player's: BASE, BUILD and SHIPYARD open nothing and say why on the message line.
says() { [[ "$(logged Message)" == *"$1"* ]] && echo yes || echo no; }
for refusal in "btnBase:No base to manage..." "btnBuild:No base to build from..." \
  "btnShipyard:No shipyard to build ships at..."; do
  click_window_until "Tactical/${refusal%%:*}" yes says "${refusal#*:}" ||
    fail "Tactical/${refusal%%:*} said nothing without a base (message '$(logged Message)')"
  [[ "$(sheet)" == Tactical ]] || fail "Tactical/${refusal%%:*} left the main screen without a base (sheet $(sheet))"
done
echo "refusals: BASE, BUILD and SHIPYARD each said why they opened nothing"

# A turret of a wing ship takes a target from the map. A click on Wing1 selects it and puts its turrets on the map;
# the follow key brings the camera to it, near enough for its turrets to be picked (the view opens close behind
# the player's fighter, a little too far from the wing); a click on its first turret selects that turret (the
# panel shows the turret's role box) and the panel's Primary box gives it the parent's-target role (it stood for
# point defence, which takes nothing this far off), the turret staying selected.
camera_still
turret_px() { logged "Turret Wing1 0" | awk -v w="$width" -v h="$height" '{ printf "%d %d", $4 * w, $5 * h }'; }
turret_aim() { logged "Turret Wing1 0" | awk '{ print $6 }'; }
turret_role() { logged "Turret Wing1 0" | awk '{ print $7 }'; }
[[ -n "$(logged "Turret Wing1 0")" ]] || fail "no log line for Wing1's first turret"
[[ "$(turret_aim)" == - ]] || fail "Wing1's first turret had a target before any order ($(turret_aim))"
selected_name() { logged Selected | cut -d' ' -f2-; }
# shellcheck disable=SC2046
click_until 1 $(pixels Wing1) "Wing One" selected_name ||
  fail "a click on Wing1 did not select it (selected '$(selected_name)')"
following_wing1() { [[ "$(logged Follow)" == *Wing1* ]] && echo yes || echo no; }
# The follow key toggles, so it is pressed once (keys come as events and are not lost); the camera may travel first.
xdotool key f
seen_within 400 yes following_wing1 || fail "the follow key did not put the camera on Wing1 ($(logged Follow))"
camera_still
# The turret's place is read again before every click: the camera may still settle.
turret_click() {
  for _ in 1 2 3; do
    # shellcheck disable=SC2046
    click 1 $(turret_px)
    seen_within 20 yes shown Tactical/MasterSelection/Turret/comRole && return 0
  done
  return 1
}
turret_click ||
  fail "a click on Wing1's turret did not select it (selected '$(selected_name)', turret at $(turret_px), camera $(logged Camera | cut -d' ' -f2-))"
turret_selected=$(shot turret_selected)
click_window_until Tactical/MasterSelection/Turret/chkPrimary 2 turret_role ||
  fail "the Primary box did not give the turret the parent's-target role (role $(turret_role))"
[[ "$(shown Tactical/MasterSelection/Turret/comRole)" == yes ]] || fail "the click on the Primary box cleared the turret's selection"

# The wheel pulls the camera back over the whole wing, the Raider far ahead coming into the screen: forty steps,
# each with the game's cursor on the map's middle (over a window the wheel would scroll that) and each seen by
# frames of its own, then the view is let come to rest.
for _ in $(seq 1 40); do
  point_at $(( width / 2 )) $(( height / 2 ))
  xdotool click 5
  wait_frames 2
done
camera_still
echo "zoom: the camera stands at $(logged Camera | cut -d' ' -f2-)"
for name in Vanguard Wing1 Wing2 Raider; do
  [[ -n "$(logged "$name")" ]] || fail "no log line for $name"
  echo "$name on screen: $(field "$name" 2) $(field "$name" 3)"
done

# A right click on the Raider gives the selected turret the Raider as its target, while Wing1 itself takes no order;
# a click on empty space then clears the selection.
# shellcheck disable=SC2046
click_until 3 $(pixels Raider) Raider turret_aim ||
  fail "the selected turret did not take the Raider as its target (target $(turret_aim))"
[[ "$(field Wing1 5)" == - ]] || fail "the order on the Raider went to Wing1 itself (target $(field Wing1 5))"
turret_target=$(shot turret_target)
echo "turret: Wing1's first turret took the Raider as its target"
click_until 1 $(( width / 10 )) $(( height * 9 / 10 )) no shown Tactical/MasterSelection ||
  fail "the click on empty space did not clear the turret's selection"

# A rectangle around the two wing fighters selects them.
read -r x1 y1 <<< "$(pixels Wing1)"
read -r x2 y2 <<< "$(pixels Wing2)"
left=$(( (x1 < x2 ? x1 : x2) - 40 )); right=$(( (x1 > x2 ? x1 : x2) + 40 ))
top=$(( (y1 < y2 ? y1 : y2) - 40 )); bottom=$(( (y1 > y2 ? y1 : y2) + 40 ))
unselected=$(shot unselected)
# The rectangle's selection shows the panel; a drag whose press or release went unseen is made again.
for _ in 1 2 3; do
  drag "$left" "$top" "$right" "$bottom"
  seen_within 20 yes shown Tactical/MasterSelection && break
done
[[ "$(shown Tactical/MasterSelection)" == yes ]] || fail "the rectangle around the wing selected nothing"
# A loaded machine draws the marks some frames after the release.
# shellcheck disable=SC2046
marks_since() { changed "$1" "$2" $(around Wing1); }
marks_on_selected() { marks_since "$unselected" "$1"; }
selected=$(shot_until selected marks_on_selected 20 40)
marks=$(marks_on_selected "$selected")
echo "selection: $marks pixels changed around Wing1"
above "$marks" 20 || fail "no selection mark on Wing1 after the rectangle"

# Ctrl+2 stores the wing as group 1; a click on empty space clears it; the key 2 recalls it.
xdotool key ctrl+2
wait_frames 2
click_until 1 $(( width / 10 )) $(( height * 9 / 10 )) no shown Tactical/MasterSelection ||
  fail "the click on empty space did not clear the selection"
# The click clears the selection: its panel goes, and the marks with it, drawn by the frame that logs the panel gone
# (two frames more let the screen show it). The key 2 brings them back: the view around Wing1 changes from the
# cleared one (the first view, unselected, held the pointer's label over the player's fighter).
wait_frames 2
cleared=$(shot cleared)
key_until 2 yes shown Tactical/MasterSelection || fail "the group key selected nothing"
marks_on_recalled() { marks_since "$cleared" "$1"; }
recalled=$(shot_until recalled marks_on_recalled 20 40)
echo "group: $(marks_on_recalled "$recalled") pixels changed around Wing1 on recall"
above "$(marks_on_recalled "$recalled")" 20 || fail "the group key did not recall the wing"

# A click on the selection panel's Hold button gives the wing the hold order and stays on the panel: the wing
# is still selected afterwards (the panel still shows, the marks stay on Wing1).
holding() { [[ "$(field Wing1 4)" == 2 && "$(field Wing2 4)" == 2 ]] && echo yes || echo no; }
seen_within 20 yes shown Tactical/MasterSelection/shipFrame/btnHold || fail "the wing's panel shows no Hold button"
click_window_until Tactical/MasterSelection/shipFrame/btnHold yes holding ||
  fail "the Hold button gave the wing no hold order (orders $(field Wing1 4) $(field Wing2 4))"
wait_frames 10
[[ "$(shown Tactical/MasterSelection)" == yes ]] || fail "the click on the Hold button cleared the selection"
held=$(shot held)
above "$(marks_since "$cleared" "$held")" 20 || fail "the wing's marks went with the click on the Hold button"
echo "panel: the Hold button held the wing and the wing stayed selected"

# Shift+H hides the interface and shows it again.
key_until shift+h no shown Tactical/btnShipyard || fail "Shift+H did not hide the interface"
hidden=$(shot hud_hidden)
key_until shift+h yes shown Tactical/btnShipyard || fail "Shift+H did not bring the interface back"
echo "interface: Shift+H hid it and showed it again"

# Scrolling the view along the route brings the Raider far ahead well inside the screen (the wing, selected
# while it showed, may leave it).
level_on_raider
echo "levelled: offsets by scroll: $trace"
# A right click on the Raider orders the attack. The wing faced away from it; from the click on, each wing
# ship's lines must show the attack order on the Raider, then its nose on the Raider, while the Raider's
# health drops.
health_before=$(field Raider 6)
facing_before=$(field Wing1 7)
from=$(log_mark)
# shellcheck disable=SC2046
click 3 $(pixels Raider)
# (Fields are compared as numbers: a variable assigned from a field may compare as text.)
# The most squarely a ship faced the Raider while attacking it, since the click.
best_facing() {
  logged_since "$from" | awk -v n="$1" '$1 == n && $4 == 26 && $5 == "Raider" { if ($7 + 0 > best) best = $7 + 0 } END { print best + 0 }'
}
ordered() { logged_since "$from" | awk -v n="$1" '$1 == n && $4 == 26 && $5 == "Raider" { found = 1 } END { exit !found }'; }
# Whether any line since the click gave the Raider less health than before it.
hit() { logged_since "$from" | awk -v b="$health_before" '$1 == "Raider" && $6 + 0 < b + 0 { hit = 1 } END { exit !hit }'; }
lowest_health() { logged_since "$from" | awk '$1 == "Raider" { if (!seen || $6 + 0 < low) low = $6 + 0; seen = 1 } END { print low + 0 }'; }
# The wing must cross 3,500 units first; on a loaded machine the frames, and so the game's clock, run slow, so
# the wait is bounded by the frames the game draws, not by time.
attacked() { above "$(best_facing Wing1)" 0.9 && above "$(best_facing Wing2)" 0.9 && hit; }
last_frame=$(( $(logged_frame) + 1500 ))
until attacked || (( $(logged_frame) >= last_frame )); do
  wait_frames 10
done
echo "attack: Wing1 faced the Raider at $facing_before before, best $(best_facing Wing1) after; Wing2 best $(best_facing Wing2); Raider health $health_before -> $(lowest_health)"
ordered Wing1 || fail "Wing1 took no attack order on the Raider"
ordered Wing2 || fail "Wing2 took no attack order on the Raider"
above 0 "$facing_before" || fail "Wing1 faced the Raider before the order (facing $facing_before)"
above "$(best_facing Wing1)" 0.9 || fail "Wing1 did not turn to the Raider"
above "$(best_facing Wing2)" 0.9 || fail "Wing2 did not turn to the Raider"
hit || fail "the wing did not hit the Raider (its last lines: $(logged_since "$from" | grep '^Raider ' | tail -3 | tr '\n' '/'))"
attack=$(shot attack)

# A right click on empty space starts a move order with its marker where the click was, on the plane the
# camera looks down on (left of the selection panel, which holds the lower right corner).
# The order's placement shows its own sheet of hints, whose lines must fit the screen (the screenshot "move" shows
# them).
mx=$(( width * 2 / 5 )); my=$(( height * 3 / 4 ))
before_move=$(shot before_move)
click_until 3 "$mx" "$my" EmptyInfo sheet || fail "the right click on empty space started no move order (sheet $(sheet))"
wait_frames 2
marker_cyan() { cyan "$1" 0.3 0.65 0.2 0.2; }
move=$(shot_until move marker_cyan 10 40)
cyan_pixels=$(marker_cyan "$move")
echo "move marker: $cyan_pixels cyan pixels"
[[ "$cyan_pixels" -gt 10 ]] || fail "no move marker where the move order was started"
key_until Escape Tactical sheet || fail "escape did not end the move order (sheet $(sheet))"
wait_frames 2
dropped=$(shot_until dropped marker_cyan "$((cyan_pixels - 1))" 40 below)
left_pixels=$(marker_cyan "$dropped")
[[ "$left_pixels" -lt "$cyan_pixels" ]] || fail "escape did not drop the move marker"

# The edge glow, which the run copy turns off (it triples a tactical frame's cost on the software renderer), is
# switched on from the in-game menu's Options: Escape opens the menu over the paused view, the Graphics page's
# "Tactical glow" box is ticked and confirmed, and Resume shows the same view with a bright cyan rim along the
# grid's lines and the ships' icons. The program logs the paused game's sheets; their buttons are clicked where
# they lie, with the GUI cursor following the pointer from the corner.
glow_rims() { count_where "$1" 0.05 0.15 0.6 0.4 'g>0.55' 'b>0.6' 'r<0.4'; }
glowing() { echo $(($(glow_rims "$1") - $(glow_rims "$unlit"))); }
glow_box() { changed "$unticked" "$1" 0.517 0.47 0.013 0.022; }
menu_point() {
  resync_cursor
  click_at "$1" "$2"
  park
}
# menu_click X Y SHEET: clicks the point until the program logs the sheet, at most three times (a click in the
# frame of the pointer's motion is lost).
menu_click() {
  for _ in 1 2 3; do
    menu_point "$1" "$2"
    seen_within 20 "$3" sheet && return 0
  done
  return 1
}
unlit=$(shot glow_off)
xdotool key Escape
seen_within 40 InGameMenu sheet || fail "Escape on the tactical view did not open the in-game menu (sheet $(sheet))"
menu_click 0.5 0.375 Options || fail "the in-game menu's Options did not open (sheet $(sheet))"
# The box's label drawn (where the menu shows only the dark view) before the box is clicked.
glow_label() { lit "$1" 0.527 0.47 0.08 0.022; }
unticked=$(shot_until glow_options glow_label 0.03 40)
above "$(glow_label "$unticked")" 0.03 || fail "the Options screen shows no tactical glow box"
glow_ticked() { logged TacticalGlow | awk '{ print $2 }'; }
[[ "$(glow_ticked)" == 0 ]] || fail "the tactical glow box was ticked before the click (the run copy turns it off)"
for _ in 1 2 3; do
  menu_point 0.5625 0.481 # Tactical glow
  seen_within 20 1 glow_ticked && break
done
[[ "$(glow_ticked)" == 1 ]] || fail "the tactical glow's box did not take the click"
ticked=$(shot_until glow_ticked glow_box 10 40)
(($(glow_box "$ticked") > 10)) || fail "the tactical glow's box shows no tick"
menu_click 0.565 0.9 InGameMenu || fail "Confirm did not lead back to the in-game menu (sheet $(sheet))"
menu_click 0.5 0.245 Tactical || fail "Resume did not lead back to the tactical view (sheet $(sheet))"
glow=$(shot_until glow_on glowing 1500 40)
echo "edge glow: $(glow_rims "$unlit") rim pixels without it, $(glow_rims "$glow") with it"
(($(glowing "$glow") > 1500)) || fail "no edge glow on the tactical view once its option is on"

# F1 selects the player's fighter and the follow key puts the camera on it. A right drag from the screen's middle,
# held past the short click's grace, goes right by twice the screen's width in steps, each seen by frames of its
# own: the system pointer stops at the screen's edge after half a width, far enough to carry a cursor that is not
# kept in the middle over the edge. Meanwhile the cursor is hidden and in the middle; after the release it shows
# again and the camera still hangs on the fighter.
followed() { logged Follow | cut -d' ' -f2-; }
following_vanguard() { [[ "$(followed)" == *Vanguard* ]] && echo yes || echo no; }
# The system pointer goes to the left edge first (the game's cursor with it, so this comes before the follow: at
# the edge the map scrolls), then both to the middle.
xdotool mousemove 0 $(( height / 2 ))
wait_frames 2
point_at $(( width / 2 )) $(( height / 2 ))
# F1 once more would send the camera to the fighter, so each key is pressed once.
xdotool key F1
seen_within 40 Vanguard selected_name || fail "F1 did not select Vanguard (selected '$(selected_name)')"
xdotool key f
seen_within 400 yes following_vanguard || fail "the follow key did not put the camera on Vanguard (it hangs on '$(followed)')"
camera_still
from=$(log_mark)
# The button is held past the short click's grace on the game's clock (a fast machine draws twelve frames well
# within it), so the drag turns the camera and never becomes an order.
xdotool mousedown 3
wait_frames 12
wait_space_seconds 0.3
for _ in $(seq 1 12); do
  xdotool mousemove_relative -- $(( width / 6 )) 0
  wait_frames 2
done
during=$(logged_since "$from" | awk '$1 == "Cursor" { n++; x = $2; y = $3; shown = $4 } END { print n + 0, x, y, shown }')
xdotool mouseup 3
wait_frames 4
camera_still
echo "right drag: the cursor during the drag (lines, x, y, shown) $during; after it $(logged Cursor | cut -d' ' -f2-); the camera hangs on '$(followed)'"
read -r _ drag_x drag_y drag_shown <<< "$during"
[[ "$drag_shown" == 0 ]] || fail "the cursor showed while the camera turned"
awk -v x="$drag_x" -v y="$drag_y" 'BEGIN { exit !(x > 0.4 && x < 0.6 && y > 0.4 && y < 0.6) }' ||
  fail "the cursor did not wait in the middle while the camera turned (at $drag_x $drag_y)"
[[ "$(logged Cursor | awk '{ print $4 }')" == 1 ]] || fail "the cursor did not show again after the right drag"
[[ $(following_vanguard) == yes ]] || fail "the right drag let the camera go of Vanguard (it hangs on '$(followed)')"
shot right_drag > /dev/null

# The tactical key goes back to ship mode.
key_until space "$space_sheet" sheet || fail "the tactical key did not bring back the ship's sheet (sheet $(sheet))"
changed_from_dropped() { changed_share "$dropped" "$1"; }
back=$(shot_until back changed_from_dropped 20000 40)
above "$(changed_share "$dropped" "$back")" 20000 || fail "the tactical key did not return to ship mode"

# The faction highlight over the ship scene rims the player's fighter in the player's cyan (0.2, 0.8, 1) (the test
# map gives the player's side its shipped colours); back in ship mode the rim is gone: over the fighter's whole hull (half the screen's width and a quarter of its height about
# its logged place) no pixel of that cyan is left, its outline dark again. The pointer is off the fighter when the
# view is left (a hovered object's looks are refreshed on leaving).
hull() { logged Vanguard | awk '{ printf "%.3f %.3f 0.5 0.25", $2 - 0.25, $3 - 0.125 }'; }
# shellcheck disable=SC2046
rim() { count_where "$1" $(hull) 'b>0.9' 'g>0.7' 'r<0.3'; }
key_until shift+space Tactical sheet || fail "Shift+Space did not open the view over the ship scene (sheet $(sheet))"
camera_still
# The pointer goes off the fighter first: a hovered ship's rim is drawn brighter, nearly white.
point_at $(( width * 3 / 20 )) $(( height * 17 / 20 ))
wait_frames 4
# The highlight's message tells the key was taken (the key toggles, so it is pressed once).
xdotool key Caps_Lock
seen_within 40 yes says "Faction Highlight: [colour='FF00FF00']On" ||
  fail "the highlight key did not switch the faction highlight on (message '$(logged Message)')"
wait_frames 2
highlighted=$(shot_until highlight rim 20 40)
highlight_rim=$(rim "$highlighted")
echo "highlight: $highlight_rim pixels of the player's cyan over Vanguard's hull"
above "$highlight_rim" 20 || fail "the faction highlight did not rim Vanguard in the player's cyan"

# Alt and a right click on the fighter set the selected wing to guard it; while the wing is selected its blue guard
# lines are drawn every frame.
key_until 2 yes shown Tactical/MasterSelection || fail "the group key selected nothing over the ship scene"
guarding() { [[ "$(field Wing1 9)" == 1 && "$(field Wing2 9)" == 1 ]] && echo yes || echo no; }
for _ in 1 2 3; do
  # shellcheck disable=SC2046
  point_at $(pixels Vanguard)
  xdotool keydown alt
  wait_frames 2
  xdotool click 3
  wait_frames 2
  xdotool keyup alt
  seen_within 20 yes guarding && break
done
[[ "$(guarding)" == yes ]] || fail "Alt and a right click on Vanguard did not set the wing to guard it (guards $(field Wing1 9) $(field Wing2 9))"
wait_frames 10
shot guard > /dev/null
echo "guard: the wing guards Vanguard"

point_at $(( width * 3 / 20 )) $(( height * 17 / 20 ))
wait_frames 10
key_until space "$space_sheet" sheet || fail "the tactical key did not bring back the ship's sheet (sheet $(sheet))"
# The wing now flies to its guard post about the fighter, which may jostle it, so the camera need not come to rest:
# the hull's region is read from the same frames' log.
wait_frames 4
left=$(shot highlight_left)
left_rim=$(rim "$left")
echo "highlight: $left_rim pixels of the player's cyan over Vanguard's hull after leaving"
below "$left_rim" 20 || fail "the faction rim stayed on Vanguard in ship mode ($left_rim pixels)"
# A material the game asks for and the content lacks is drawn plain, and the engine says so.
if grep -qaF "Can't assign material" OgreLogfile.log; then
  grep -aF "Can't assign material" OgreLogfile.log | sort | uniq -c | sort -rn | head -5 >&2
  fail "the game asked for materials the content does not define (above)"
fi
echo "tactical e2e passed"
