#!/usr/bin/env bash
# A station hails the player in the test program CommsTest (the shipped mode factory: the shipped comms
# dialog) flying in the home sector. Checks on screenshots: the comms window replaces the flight view with the
# station's greeting typed in the left column and the choices along the bottom; a click on Insult types the
# player's line in the right column; Close returns to ship mode. Then the asteroid base hails: a docking
# request of the wanted player is answered by the map's comms face ("criminal"), and the base's refusal with
# the note "(Currently wanted...)" is typed in the contact's column.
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
last_mode() { grep '^mode ' comms.log 2>/dev/null | tail -1 | cut -d' ' -f2; }
# wait_mode N SECONDS: until the game logs mode N.
wait_mode() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    [[ "$(last_mode)" == "$1" ]] && return 0
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    sleep 0.1
  done
  return 1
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
wait_mode 3 120 || fail "ship mode did not start"
flight=$(shot flight)

touch hail.request
for ((i = 0; i < 200; i++)); do
  grep -q '^hailed' comms.log && break
  sleep 0.1
done
grep -q '^hailed, mode 6$' comms.log || fail "the comms window did not open when the station hailed"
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
wait_mode 3 20 || fail "Close did not return to ship mode"

touch dock.request
for ((i = 0; i < 200; i++)); do
  grep -q '^base hailed' comms.log && break
  sleep 0.1
done
grep -q '^base hailed, mode 6$' comms.log || fail "the comms window did not open when the base hailed"
# The greeting is typed in full before the docking request, so that only the answer grows the column:
# screenshots follow each other until two agree there.
base_hailed=$(wait_shot base_hailed contact_text 0.002 20)
for ((i = 0; i < 20; i++)); do
  sleep 0.5
  typed=$(shot typed)
  (($(changed "$base_hailed" "$typed" 0.24 0.45 0.34 0.23) == 0)) && break
  cp "$typed" "$base_hailed"
done
click_button "$dock_x" "$dock_y"
for ((i = 0; i < 100; i++)); do
  grep -q '^dock answer 32$' comms.log && break
  sleep 0.1
done
grep -q '^dock answer 32$' comms.log || fail "the docking request did not ask the map for the base's answer"
# The player's line is typed first, then the base's answer and the note below the greeting: wait until the
# contact's column has grown and stopped changing (the typing is done).
last=-1
for ((i = 0; i < 60; i++)); do
  answered=$(shot dock_answer)
  grown=$(changed "$base_hailed" "$answered" 0.24 0.45 0.34 0.23)
  above "$grown" 1500 && [[ "$grown" == "$last" ]] && break
  last=$grown
  sleep 0.5
done
echo "dock answer: contact column changed $grown"
above "$grown" 1500 || fail "the base's answer did not appear in the contact's column"
click_button "$close_x" "$close_y"
wait_mode 3 20 || fail "Close did not return to ship mode after the docking request"
echo "comms_e2e: passed"
