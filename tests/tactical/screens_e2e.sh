#!/usr/bin/env bash
# The tactical screens in the test program TacticalTest over the sector "screensSector" (the player's fighter
# Wren, the wing corvettes Wing1 and Wing2, the player's shipyard station Dock and the player's asteroid base
# Rock). From ship mode the tactical key opens the tactical view; the navigation bar's shipyard button opens the
# shipyard screen, where the first ship of the build list is chosen and queued (the Dock's queue grows); the
# research button opens the research screen, where the first ship research is chosen and started (Rock
# researches it); the build button opens the build screen, where the first platform is chosen (its details and
# model show) and placed: back on the main screen the placeholder stands in its green wireframe beside Rock, a
# click on it, which the camera looks at, shows it in the selection panel, whose "Build" button has Rock build
# the platform and takes the placeholder away. The fleet button then opens the
# fleet screen over the fleet panel, the corvette class button shows the corvettes' page, the first row is
# picked and the panel's switch button takes that corvette: the flown ship is no longer Wren. Before that, the
# base button opens the base screen and a click on empty map leaves it for the main screen.
# The program logs every frame which ship is flown, the GUI's root window, where the screens' windows lie, the
# Dock's queue and Rock's platforms and research (tests/tactical/programs/TacticalTest.cpp); the script clicks
# where the log puts them.
# Usage: screens_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"
source "$here/../support/frame_log.sh"

test_program=TacticalTest
frame_log=tactical.log
enter_flight_test_copy "$run_dir"
trap 'leave_run_copy' EXIT

fail() { fail_with_game_output "$1"; }
shot() {
  grab "$build_dir/tactical_screens_$1.png"
  echo "$build_dir/tactical_screens_$1.png"
}
mkdir -p Config
cat > Config/gameplayConfig.cfg1 <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<defaultTacticalMode attr1="0"/>
<bMouseSlow attr1="1"/>
<mouseSpeedPercent attr1="1"/>
XML

last() { logged "$1"; }
sheet() { last Sheet | awk '{ print $2 }'; }
queue() { last Queue | awk '{ print $2 + 0 }'; }
built() { last Rock | awk '{ print $2 + 0 }'; }
placeholder_shown() { [[ -n "$(last Placeholder)" ]] && echo yes || echo no; }
researching() { last Rock | awk '{ print ($3 == "-" || $3 == "") ? "no" : "yes" }'; }
flown() { recent_frames 1 | awk '($1 == "Wren" || $1 == "Wing1" || $1 == "Wing2") && $8 == 1 { print $1 }'; }
# The latest logged place of a window, "left top right bottom" in shares of the screen; empty while hidden.
window_line() { last "Window $1" | cut -d' ' -f3-; }
shown() { [[ -n "$(window_line "$1")" ]] && echo yes || echo no; }
# Whether the view holds still: over the last four frames the camera moved no more than half a unit on any axis and
# the Dock's place on the screen no more than a thousandth of it (a camera that follows a slowly drifting ship never
# stands quite still, but clicks and screenshots land the same).
view_still() {
  recent_frames 4 | grep -E '^(Camera|Station Dock) ' | awk '
    function spread(key, value) {
      if (!(key in low) || value < low[key]) low[key] = value
      if (!(key in high) || value > high[key]) high[key] = value
    }
    $1 == "Camera" { cameras++; for (i = 2; i <= 4; i++) spread("c" i, $i) }
    $1 == "Station" { for (i = 3; i <= 4; i++) spread("s" i, $i) }
    END {
      still = cameras > 0
      for (key in low) if (high[key] - low[key] > (substr(key, 1, 1) == "c" ? 0.5 : 0.001)) still = 0
      print still ? "yes" : "no"
    }'
}
# The wait is counted in frames: on a loaded machine a camera's glide of a second or two of the game's time has taken
# over a minute of the clock.
settle() {
  local try
  wait_frames 4
  for ((try = 0; try < 600; try++)); do
    [[ $(view_still) == yes ]] && return 0
    wait_frames 1
  done
  fail "the view kept moving"
}
# The share of plainly green pixels around the logged placeholder in a fresh picture "placing", above 2 %.
placeholder_green() {
  local picture area share size green
  picture=$(shot placing)
  area=$(last Placeholder | awk '{ print $2 - 0.03, $3 - 0.04, 0.06, 0.08 }')
  [[ -n "$area" ]] || { echo no; return; }
  # shellcheck disable=SC2086
  size=$(region "$picture" $area)
  # shellcheck disable=SC2086
  green=$(count_where "$picture" $area "g>0.6" "r<0.5")
  share=$(awk -v n="$green" -v size="${size%%+*}" 'BEGIN { split(size, s, "x"); print n / (s[1] * s[2]) }')
  above "$share" 0.02 && echo yes || echo no
}

# The game's cursor follows the pointer's motion and can stray from the system pointer: the pointer is moved
# by what separates the logged game cursor from the place until the game's cursor is within two pixels of it,
# so the click lands where the game sees it.
cursor_px() { last Cursor | awk -v w="$width" -v h="$height" '{ printf "%d %d", $2 * w, $3 * h }'; }
# The last move is checked too before giving up.
point_at() {
  local cx cy try
  for ((try = 0; ; try++)); do
    read -r cx cy <<< "$(cursor_px)"
    (( (cx - $1) * (cx - $1) + (cy - $2) * (cy - $2) <= 8 )) && return 0
    ((try < 5)) || fail "the game's cursor did not reach $1 $2 (it is at $cx $cy)"
    xdotool mousemove_relative -- $(( $1 - cx )) $(( $2 - cy ))
    wait_frames 2
  done
}
# click_window PATH [DOWN]: a left click on the window's middle, or DOWN pixels below its top edge.
click_window() {
  local area x y
  area=$(window_line "$1")
  [[ -n "$area" ]] || fail "the window $1 is not shown"
  read -r x y <<< "$(awk -v w="$width" -v h="$height" -v down="${2:-}" '{
    x = ($1 + $3) / 2 * w; y = (down == "" ? ($2 + $4) / 2 * h : $2 * h + down); printf "%d %d", x, y }' <<< "$area")"
  point_at "$x" "$y"
  xdotool click 1
  wait_frames 2
}

# open_with PATH SHEET: clicks the window until the sheet it opens is shown, at most three clicks 20 s apart: a
# click in the frame a screen comes back (the guide closing, a sheet fading in) can go unseen, as on a busy
# machine it once did. Fails (returns 1) when the sheet never shows.
open_with() {
  local try
  for try in 1 2 3; do
    [[ $(sheet) == "$2" ]] && return 0
    ((try == 1)) || echo "$1: click $try (sheet $(sheet))"
    click_window "$1"
    wait_for "$2" 20 sheet && return 0
  done
  return 1
}

start_flight_test screensSector
width=$(xdotool getdisplaygeometry | awk '{ print $1 }')
height=$(xdotool getdisplaygeometry | awk '{ print $2 }')
wait_for Wren 120 flown || fail "the player does not fly Wren"
wait_frames 10
xdotool mousemove $(( width / 2 )) $(( height / 2 ))

# The tactical key opens the tactical view with its navigation bar.
xdotool key space
wait_for Tactical 60 sheet || fail "the tactical key did not bring the tactical sheet (sheet $(sheet))"
wait_for yes 30 shown Tactical/btnShipyard || fail "no shipyard button on the tactical sheet"
settle
tactical=$(shot tactical)

# The shipyard station Dock, built with the sector, shows on the map: a click where the log puts it selects it.
# F1 then selects the player's fighter again, as the view opened.
# The view opens close behind the fighter, the Dock off the screen or at its edge: the wheel pulls it back first,
# a step at a time with the game's cursor on the map's middle (over a window the wheel would scroll that), each
# step seen by frames, until the Dock stands in the map's clear part: off every window the log shows on the sheet
# (the navigation bar, the asset list's tab, the selection panel) by a margin, and as far in from the screen's
# edges. Zooming out moves the Dock toward the screen's middle from wherever the view's entry flight left it
# (above or below, depending on how the fighter lay); at the zoom's limit it may stay low on the screen, beside
# the selection panel rather than above it.
selected_has() { [[ "$(last Selected)" == *"$1"* ]] && echo yes || echo no; }
dock_clear() {
  recent_frames 1 | awk -v m=0.05 '
    $1 == "Window" && $2 ~ /^Tactical\/[^\/]*$/ { n++; l[n] = $3 - m; t[n] = $4 - m; r[n] = $5 + m; b[n] = $6 + m }
    $1 == "Station" && $2 == "Dock" { x = $3; y = $4; seen = 1 }
    END {
      clear = seen && x > m && x < 1 - m && y > m && y < 1 - m
      for (i = 1; i <= n; i++) if (x > l[i] && x < r[i] && y > t[i] && y < b[i]) clear = 0
      print clear ? "yes" : "no" }'
}
steps=0
for _ in $(seq 1 80); do
  [[ $(dock_clear) == yes ]] && break
  point_at $(( width / 2 )) $(( height / 2 ))
  xdotool click 5
  steps=$(( steps + 1 ))
  wait_frames 2
done
settle
[[ $(dock_clear) == yes ]] ||
  fail "the Dock stayed out of the map's clear part after $steps wheel steps ($(last 'Station Dock'), camera $(last Camera))"
echo "zoom: $steps wheel steps put the Dock at $(last 'Station Dock' | cut -d' ' -f3-)"
read -r dock_x dock_y <<< "$(last 'Station Dock' | awk -v w="$width" -v h="$height" '{ printf "%d %d", $3 * w, $4 * h }')"
[[ -n "$dock_x" ]] || fail "the Dock's place is not logged"
# The Dock is a frame round its slip, and a click picks a station only where it meets the hull: the middle the log
# gives may be open space from where the view looks, so the click goes there, then a little above, below and beside
# it, as a player moves onto the hull, until one selects the Dock.
dock_selected=
for offset in "0 0" "0 -12" "0 -24" "0 12" "-16 0" "16 0" "0 -36" "0 24"; do
  read -r off_x off_y <<< "$offset"
  point_at $(( dock_x + off_x )) $(( dock_y + off_y ))
  xdotool click 1
  wait_frames 4
  [[ $(selected_has Dock) == yes ]] && { dock_selected=yes; break; }
done
[[ -n $dock_selected ]] || fail "no click on or beside the Dock selected it ($(last Selected)): the station is not on the map"
shot dock > /dev/null
xdotool key F1
wait_for yes 30 selected_has Wren || fail "F1 did not select the player's fighter again ($(last Selected))"
echo "station: the Dock is on the map and a click selects it"

# The shipyard button opens the shipyard screen; the first ship of the build list is chosen and queued.
open_with Tactical/btnShipyard Shipyard || fail "the shipyard button did not open the shipyard screen (sheet $(sheet))"
wait_for yes 30 shown Shipyard/Main/listForBuild || fail "no build list"
before=$(queue)
# A click that the program never saw (in the frame of the pointer's move) leaves the queue as it was, so the
# ship's line and the build button are clicked again while it does not grow.
grown() { (($(queue) > before)) && echo yes || echo no; }
for _ in 1 2 3; do
  click_window Shipyard/Main/listForBuild 12
  click_window Shipyard/Main/btnBuild
  wait_for yes 30 grown && break
done
[[ $(grown) == yes ]] || fail "the Dock's queue did not grow (queue $(queue), before $before)"
settle
shipyard=$(shot shipyard)
echo "shipyard: queue $before -> $(queue)"

# The research button opens the research screen; the first ship research is chosen and started at Rock.
open_with Shipyard/btnResearch Research || fail "the research button did not open the research screen (sheet $(sheet))"
wait_for yes 30 shown Research/frmMain/ButtonsFrame/lstShips || fail "no research list"
click_window Research/frmMain/ButtonsFrame/lstShips 12
wait_for yes 30 shown Research/frmItem/btnUpgrade || fail "choosing a research showed no start button"
settle
click_window Research/frmItem/btnUpgrade
wait_for yes 30 researching || fail "Rock did not start the research ($(last Rock))"
settle
research=$(shot research)
echo "research: $(last Rock)"

# The research screen's HELP button opens the guide at the research topic; Escape closes it onto the screen.
guide_topic() { last Guide | cut -d' ' -f2-; }
open_with Research/btnHelp GuideMain || fail "the help button did not open the guide (sheet $(sheet))"
wait_for Research 30 guide_topic || fail "the guide opened at the topic '$(guide_topic)', not at the research topic"
shot guide > /dev/null
xdotool key Escape
wait_for Research 30 sheet || fail "escape did not close the guide onto the research screen (sheet $(sheet))"
echo "help: the research screen's guide shows its own topic"

# The build button opens the build screen; the first platform is chosen, shows its details, and is placed.
open_with Research/btnBuild Build || fail "the build button did not open the build screen (sheet $(sheet))"
wait_for yes 30 shown Build/Main/listForBuild || fail "no build list"
click_window Build/Main/listForBuild 12
wait_for yes 30 shown Build/BuildInfo || fail "choosing a platform showed no details"
settle
build=$(shot build)
click_window Build/Main/btnPlaceScaffold
settle
open_with Build/btnReturn Tactical || fail "the build screen's return button did not bring the tactical sheet"
settle
# A click on the placeholder picks it up and puts it down.
wait_for yes 30 placeholder_shown || fail "no placeholder was placed"
read -r px py <<< "$(last Placeholder | awk -v w="$width" -v h="$height" '{ printf "%d %d", $2 * w, $3 * h }')"
point_at "$px" "$py"
xdotool click 1
wait_for yes 30 shown Tactical/MasterSelection/btnButton1 || fail "the placeholder did not show in the selection panel"
# The placeholder stands clear of the rock, so it is drawn in its green (free) wireframe where the log puts it.
wait_for yes 30 placeholder_green || fail "the placeholder's green model is not on the screen"
before_built=$(built)
click_window Tactical/MasterSelection/btnButton1
wait_for $(( before_built + 1 )) 30 built || fail "Rock did not build the platform (built $(built), before $before_built)"
wait_for no 30 placeholder_shown || fail "the placeholder stayed after the build"
shot placed > /dev/null
echo "build: Rock built $before_built -> $(built)"

# The base button opens the base screen; a click on the map where nothing stands (right of the screen's frames,
# below its list of bases) leaves it for the main screen. A click that meets an object instead selects it and
# leaves the screen open, so the click moves on to the next spot.
open_with Tactical/btnBase Base || fail "the base button did not open the base screen (sheet $(sheet))"
settle
for spot in "0.9 0.75" "0.7 0.85" "0.95 0.55" "0.6 0.6"; do
  read -r sx sy <<< "$(awk -v w="$width" -v h="$height" -v s="$spot" 'BEGIN { split(s, p, " "); printf "%d %d", p[1] * w, p[2] * h }')"
  point_at "$sx" "$sy"
  xdotool click 1
  wait_for Tactical 10 sheet && break
  echo "empty click at $spot: the sheet stayed $(sheet) (selected $(last Selected))"
done
[[ $(sheet) == Tactical ]] || fail "a click on empty map did not leave the base screen (sheet $(sheet))"
shot base_left > /dev/null
echo "base: a click on empty map left the base screen"

# The fleet button opens the fleet screen; the corvettes' page lists the wing; the first row is taken.
open_with Tactical/btnShipSwitch ShipSwitch || fail "the fleet button did not open the fleet screen (sheet $(sheet))"
wait_for yes 30 shown ShipSwitch/ShipClassButtons/btnCorvette || fail "no corvette class button"
click_window ShipSwitch/ShipClassButtons/btnCorvette
wait_for yes 30 shown ShipSwitch/Ships/ShipsContainer || fail "the corvettes' page did not show"
settle
click_window ShipSwitch/Ships/ShipsContainer 20
wait_for yes 30 shown ShipSwitch/Ships/btnShipSwitch || fail "picking a corvette showed no switch button"
settle
fleet=$(shot fleet)
click_window ShipSwitch/Ships/btnShipSwitch
flies_corvette() { [[ "$(flown)" == Wing1 || "$(flown)" == Wing2 ]] && echo yes || echo no; }
wait_for yes 30 flies_corvette || fail "the switch button did not hand the player a corvette ($(flown))"
echo "fleet: the player flies $(flown)"
# The corvette may be under way, so the view is not waited still: a few frames show the switched view.
wait_frames 4
switched=$(shot switched)
above "$(changed "$shipyard" "$fleet" 0.2 0.1 0.6 0.7)" 20000 || fail "the fleet screen looks like the shipyard screen"
above "$(changed "$research" "$build" 0.2 0.1 0.6 0.7)" 20000 || fail "the build screen looks like the research screen"
echo "screens e2e passed"
