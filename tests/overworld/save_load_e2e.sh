#!/usr/bin/env bash
# Saves the strategic map of the real game and loads it again: New Game shows the map with the player's ship and
# its credits (1500 from the start map); the quick-save key writes "Quick Save 1" from the map, logging what the
# save keeps (the player's position, credits, fleet and the other ships); the in-game menu's Save Game writes
# the same state under the name typed into its dialog (a space and capitals included); the game is left and
# started again, Load Game lists both saves, and loading the menu's save shows the map as it was: the same logged
# state, the player's ship at the same place, and the same credits in the status frame.
# Usage: save_load_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
rm -rf Data/IntroScreens
game=
trap '[[ -n "$game" ]] && kill "$game" 2>/dev/null; leave_run_copy' EXIT
mkdir -p Config
printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
  > Config/gameplayConfig.cfg1

fail() {
  echo "$1" >&2
  grep -F "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  exit 1
}
shot() {
  import -window root "$build_dir/save_load_e2e_$1.png"
  echo "$build_dir/save_load_e2e_$1.png"
}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
point() { xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"; sleep 0.4; }
click_at() { point "$1" "$2"; xdotool click "$3"; sleep 0.8; }
start_game() {
  rm -f OgreLogfile.log
  ./Kestrava > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || fail "no game window"
  sleep 1
}
logged_after() { grep -F "Overworld: $1" OgreLogfile.log | tail -1 | sed -E "s/.*Overworld: $1//"; }
# The save dialog's first listed save and its name box.
save_list() { lit "$1" 0.28 0.18 0.44 0.04; }
name_box() { lit "$1" 0.28 0.74 0.08 0.035; }
# The second row of the load screen's list.
second_save_row() { lit "$1" 0.18 0.224 0.25 0.018; }
# The credits text of the status frame (bottom left), as a picture of its own.
credits_area=330x30+26+648

start_game
click_at 0.17 0.404 1 # New Game
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not show the map"
sleep 3
point 0.5 0.3
before=$(shot before)
above "$(brightest "$before" 0.02 0.81 0.27 0.05)" 0.5 || fail "no credits text in the status frame"

# The quick-save key on the map.
xdotool key --window "$window" F8
wait_for_log OgreLogfile.log "Overworld: saved, " 10 "$game" || fail "the quick save did not save the map"
saved=$(logged_after "saved, ")
echo "saved: $saved"
[[ -f "Save/Quick Save 1.sav1" ]] || fail "no file Save/Quick Save 1.sav1"
[[ "$saved" == *", 1500 credits, 0 in its fleet, "* ]] || fail "the new game's save does not hold the start credits"
grep -qF '<credits attr1="1500"/>' "Save/Quick Save 1.sav1" || fail "the save holds no credits key"

# The in-game menu's Save Game on the map: its dialog takes a typed name, and Save writes that save.
saves_logged=$(grep -cF "Overworld: saved, " OgreLogfile.log)
xdotool key --window "$window" Escape
wait_shot menu menu_column 0.02 20 > /dev/null
click_at 0.5 0.31 1 # Save Game
dialog=$(wait_shot save_dialog save_list 0.02 20)
above "$(save_list "$dialog")" 0.02 || fail "the save dialog does not list the quick save"
click_at 0.5 0.76 1 # the name box
xdotool type --window "$window" --delay 80 "Menu Save"
named=$(wait_shot save_named name_box 0.05 20)
above "$(name_box "$named")" 0.05 || fail "the typed name does not show in the name box"
click_at 0.38 0.83 1 # Save
for ((i = 0; i < 100; i++)); do
  [[ $(grep -cF "Overworld: saved, " OgreLogfile.log) -gt $saves_logged ]] && break
  sleep 0.2
done
[[ -f "Save/Menu Save.sav1" ]] || fail "the menu's Save Game wrote no file Save/Menu Save.sav1 ($(ls Save))"
# The map lives on until the menu opens (its bases launch ships), but the player's ship has not moved.
menu_saved=$(logged_after "saved, ")
echo "saved from the menu: $menu_saved"
[[ "${menu_saved%%in its fleet*}" == "${saved%%in its fleet*}" ]] ||
  fail "the menu's save holds another player than the quick save"
kill "$game"
wait "$game" 2>/dev/null || true
game=

# Started again: Load Game lists both saves, newest first; the menu's save is loaded.
start_game
click_at 0.17 0.479 1 # Load Game
listed=$(wait_shot load_list second_save_row 0.05 20)
above "$(second_save_row "$listed")" 0.05 || fail "Load Game does not list both saves"
click_at 0.206 0.2125 1
click_at 0.236 0.854 1
wait_for_log OgreLogfile.log "Overworld: loaded, " 60 "$game" || fail "loading the save did not read the map"
loaded=$(logged_after "loaded, ")
echo "loaded: $loaded"
[[ "$loaded" == "$menu_saved" ]] || fail "the loaded map differs from the menu's save"
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 60 "$game" || fail "the loaded game did not show the map"
sleep 3
point 0.5 0.3
after=$(shot after)
difference=$({ compare -metric AE -fuzz 15% -extract "$credits_area" "$before" "$after" null: 2>&1 || true; } |
  awk '{ printf "%d", $1 }')
echo "credits text: $difference pixels differ"
[[ $difference -lt 30 ]] || fail "the credits in the status frame changed across the save"
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "the map saved from a new game loads again as it was: $loaded"
