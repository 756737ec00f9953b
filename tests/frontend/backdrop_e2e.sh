#!/usr/bin/env bash
# The intro backdrop behind the real main menu: the first start shows the first unlocked intro screen,
# starts its music and records it in "lastLoad.last1"; the next start shows the next screen, a
# different scene behind the same buttons. Screenshots land in BUILD_DIR for a look.
# Usage: backdrop_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"

fail() { fail_with_game_output "$1"; }
# The scene right of the main buttons, where only the backdrop is drawn.
scene_region=700x520+520+140

# Starts the game, waits for the menu, takes a screenshot named $1 and leaves through the exit question.
run_menu() {
  rm -f OgreLogfile.log
  ./Kestrava > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
  local window
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || fail "no game window"
  xdotool mousemove --window "$window" 1200 40
  # The menu logs that it is shown before its first frame, and a loaded machine draws the scene a while
  # later: screenshots are taken until the scene is drawn (neither black nor flat), at most 40 of them.
  local shot="$build_dir/backdrop_e2e_$1.png" i mean deviation
  for ((i = 0; i < 40; i++)); do
    grab "$shot"
    read -r mean deviation <<< "$(region_stats "$shot" "$scene_region")"
    above "$mean" 0.03 && above "$deviation" 0.03 && break
    sleep 0.5
  done
  # Escape asks whether to leave and the question's Yes button ends the game. Escape is pressed until the
  # question is logged; the click is made again while the game runs on, as a click in the frame of the
  # pointer's move is lost.
  local try
  for ((try = 0; try < 5; try++)); do
    xdotool key --window "$window" Escape
    wait_for_log OgreLogfile.log "Exit question shown" 10 "$game" 2>/dev/null && break
  done
  grep -qF "Exit question shown" OgreLogfile.log || fail "Escape did not ask whether to leave"
  xdotool mousemove --window "$window" 550 452
  for ((try = 0; try < 5; try++)); do
    sleep 0.4
    xdotool click 1
    wait_until_ended 15 && break
  done
  local status=0
  wait_for_exit "$game" 15 || status=$?
  game=
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}
# wait_until_ended SECONDS: true once the game has ended, false when it still runs after SECONDS.
wait_until_ended() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do
    kill -0 "$game" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
last_screen() { sed -n 's/.*<screenID attr1="\([^"]*\)".*/\1/p' Data/IntroScreens/lastLoad.last1; }
region_stats() { convert "$1" -crop "$2" +repage -format '%[fx:mean] %[fx:standard_deviation]' info:; }

run_menu first
[[ "$(last_screen)" == civOutpost01 ]] || fail "the first start recorded '$(last_screen)'"
check_log_order OgreLogfile.log "Menu State Effects applied..." "Attempting to start music - menuTheme00" \
  "Music Started..." || fail "the intro music did not start"
read -r mean deviation <<< "$(region_stats "$build_dir/backdrop_e2e_first.png" "$scene_region")"
echo "first backdrop: mean $mean, deviation $deviation"
above "$mean" 0.03 || fail "the backdrop is black"
above "$deviation" 0.03 || fail "the backdrop is flat"

run_menu second
[[ "$(last_screen)" == hornetIntro00 ]] || fail "the second start recorded '$(last_screen)'"
changed=$({ compare -metric AE -fuzz 15% -extract "$scene_region" "$build_dir/backdrop_e2e_first.png" \
  "$build_dir/backdrop_e2e_second.png" null: 2>&1 || true; } | awk '{ printf "%.4f", $1 / (700 * 520) }')
echo "second backdrop: $changed of the scene changed"
above "$changed" 0.05 || fail "the second start showed the same scene"
echo "the intro backdrop cycles its screens behind the menu with its music"
