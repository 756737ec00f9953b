#!/usr/bin/env bash
# A station hails the player in the test program CommsTest (the shipped mode factory: the shipped comms
# dialog) flying in the home sector. Checks on screenshots: the comms window replaces the flight view with the
# station's greeting typed in the left column and the choices along the bottom; a click on Insult types the
# player's line in the right column; Close returns to ship mode. Then the asteroid base hails: a docking
# request of the wanted player is answered by the map's comms face ("criminal"), and the base's refusal with
# the note "(Currently wanted...)" is typed in the contact's column. Last the wingman hails, and its greeting
# shows in the contact's column the same way.
# Usage: comms_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

test_program=CommsTest
enter_flight_test_copy "$run_dir"
trap leave_run_copy EXIT
# The GUI cursor follows the mouse one to one, so it stays under xdotool's pointer.
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

fail() {
  echo "--- comms.log (last lines)" >&2
  tail -3 comms.log >&2 || true
  fail_with_game_output "$1"
}
# The comms window puts the GUI cursor at its centre: the pointer pins it again before each click.
click_button() {
  resync_cursor
  click_at "$1" "$2"
}
# The GUI cursor pinned again and parked in the top right corner, out of the columns the checks read.
park_cursor() {
  resync_cursor
  park
}
# in_comms_log PATTERN: true when a line of the test program's log matches.
in_comms_log() { grep -q "$1" comms.log 2>/dev/null; }
# in_mode N: true when the last mode the game logged is N.
in_mode() { [[ "$(grep '^mode ' comms.log 2>/dev/null | tail -1 | cut -d' ' -f2)" == "$1" ]]; }
# Screenshot checks that keep the last screenshot they measured: typing_done is 1 once the contact's column
# is the same on two screenshots in a row (the typing is done); answer_done is 1 once the contact's column has
# grown clearly from $base_hailed and is the same on two screenshots in a row.
column_change() { changed "$1" "$2" 0.24 0.45 0.34 0.23; }
typing_done() {
  local steady=0
  [[ -f "$work/previous.png" ]] && (($(column_change "$work/previous.png" "$1") == 0)) && steady=1
  cp "$1" "$work/previous.png"
  echo "$steady"
}
answer_done() {
  local grown last=-1
  grown=$(column_change "$base_hailed" "$1")
  [[ -f "$work/grown" ]] && last=$(cat "$work/grown")
  echo "$grown" > "$work/grown"
  above "$grown" 1500 && [[ "$grown" == "$last" ]] && echo 1 || echo 0
}
# Share of lit pixels in the contact's column, the player's column and the choice buttons (the text is typed
# at the bottom of each column).
contact_text() { lit "$1" 0.24 0.45 0.34 0.23; }
player_text() { lit "$1" 0.61 0.45 0.34 0.23; }
choices() { lit "$1" 0.23 0.73 0.74 0.22; }
insult_x=0.30
insult_y=0.765
close_x=0.11
close_y=0.89
dock_x=0.30
dock_y=0.914

start_flight_test
wait_until 120 in_mode 3 || fail "ship mode did not start"
flight=$(shot flight)

touch hail.request
wait_until 20 in_comms_log '^hailed' || true
grep -q '^hailed, mode 6$' comms.log || fail "the comms window did not open when the station hailed"
park_cursor
hailed=$(wait_shot hailed contact_text 0.002 20)
echo "hailed: contact column $(contact_text "$hailed"), player column $(player_text "$hailed"), choices $(choices "$hailed")"
above "$(contact_text "$hailed")" 0.002 || fail "no greeting in the contact's column"
above "$(player_text "$hailed")" 0.002 && fail "the greeting shows in the player's column"
above "$(changed "$flight" "$hailed" 0.22 0.72 0.76 0.24)" 2000 || fail "no choices where the flight view was"

click_button "$insult_x" "$insult_y"
insulted=$(wait_shot insulted player_text 0.002 20)
echo "insulted: player column $(player_text "$insulted")"
above "$(player_text "$insulted")" 0.002 || fail "the player's line did not appear in the right column"

click_button "$close_x" "$close_y"
wait_until 20 in_mode 3 || fail "Close did not return to ship mode"

touch dock.request
wait_until 20 in_comms_log '^base hailed' || true
grep -q '^base hailed, mode 6$' comms.log || fail "the comms window did not open when the base hailed"
# The greeting is typed in full before the docking request, so that only the answer grows the column:
# screenshots follow each other until two agree there.
park_cursor
base_hailed=$(wait_shot base_hailed contact_text 0.002 20)
rm -f "$work/previous.png"
typed=$(wait_shot typed typing_done 0 20)
cp "$typed" "$base_hailed"
click_button "$dock_x" "$dock_y"
wait_until 10 in_comms_log '^dock answer 32$' || true
grep -q '^dock answer 32$' comms.log || fail "the docking request did not ask the map for the base's answer"
# The player's line is typed first, then the base's answer and the note below the greeting: wait until the
# contact's column has grown and stopped changing (the typing is done).
rm -f "$work/grown"
answered=$(wait_shot dock_answer answer_done 0 60)
grown=$(column_change "$base_hailed" "$answered")
echo "dock answer: contact column changed $grown"
above "$grown" 1500 || fail "the base's answer did not appear in the contact's column"
click_button "$close_x" "$close_y"
wait_until 20 in_mode 3 || fail "Close did not return to ship mode after the docking request"

touch ship.request
wait_until 20 in_comms_log '^ship hailed' || true
grep -q '^ship hailed, mode 6$' comms.log || fail "the comms window did not open when the wingman hailed"
park_cursor
ship_hailed=$(wait_shot ship_hailed contact_text 0.002 20)
echo "ship hailed: contact column $(contact_text "$ship_hailed")"
above "$(contact_text "$ship_hailed")" 0.002 || fail "no greeting from the wingman in the contact's column"
click_button "$close_x" "$close_y"
wait_until 20 in_mode 3 || fail "Close did not return to ship mode after the wingman's hail"
echo "comms_e2e: passed"
