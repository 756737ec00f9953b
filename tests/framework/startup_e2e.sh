#!/usr/bin/env bash
# Starts the real game, checks its start-up log, takes screenshots with the screenshot key and ends
# the game by closing its window. Usage: startup_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"

cc -o "$work/close_window" "$here/../support/close_window.c" -lX11
"$work/close_window" &
holder=$!

./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Entering MenuState..." 120 "$game" || { cat game.out >&2; exit 1; }
check_log_order OgreLogfile.log "Starting Root" "Setting use of OpenGL" "Saving Ogre.cfg" \
  "Prepping for splash screen" "Rendering first frame - splash screen" "Reading Resources" "Prepping inputs" \
  "Starting GUI" "Starting Options" "Activating Render Window" "Creating Loading Bar Objects" \
  "Starting Control Mapping" "Trying default sound driver" "App initialized!" "Entering MenuState..."

window=$(xdotool search --name '^Kestrava$' | head -1)
[[ -n "$window" ]] || { echo "no game window" >&2; exit 1; }

# A missing "Screenshots" folder is created; the frame statistics (F8) show in the shot. The menu
# builds behind its loading bar first, and a shot shows the last rendered frame, so a shot that
# came before the statistics were drawn is taken again, up to eight times, as a loaded machine draws the
# menu's frames slowly.
wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || { cat game.out >&2; exit 1; }
sleep 1
xdotool key --window "$window" F8
region_mean() { convert "$1" -crop "$2" +repage -format '%[fx:mean]' info:; }
for attempt in 1 2 3 4 5 6 7 8; do
  sleep 1.5
  xdotool key --window "$window" Print
  shot=$(wait_for_file "Screenshots/screenshot_*_$attempt.png" 10) || exit 1
  stats=$(region_mean "$shot" 190x160+5+635)
  above "$stats" 0.1 && break
done
cp "$shot" "$build_dir/startup_e2e_menu.png"
# Not blank; the GUI's cursor (top left, where it starts) and the statistics panel (bottom left) drawn.
deviation=$(identify -format '%[fx:standard_deviation]' "$shot")
cursor=$(region_mean "$shot" 21x29+0+0)
echo "screenshot $shot: deviation $deviation, cursor $cursor, statistics $stats (copy in $build_dir)"
above "$deviation" 0.005 || { echo "the screenshot is blank" >&2; exit 1; }
above "$cursor" 0.05 || { echo "no GUI cursor in the screenshot" >&2; exit 1; }
above "$stats" 0.1 || { echo "no frame statistics in the screenshot" >&2; exit 1; }

# Every time-sum name of the next shot is taken already, as an earlier run may have left them: the
# game skips them all and leaves them as they were.
next=$((attempt + 1))
for sum in $(seq 0 506); do : > "Screenshots/screenshot_${sum}_${next}.png"; done
xdotool key --window "$window" Print
wait_for_file "Screenshots/screenshot_*_$((next + 1)).png" 10 > /dev/null || exit 1
new=$(ls Screenshots/screenshot_*_$((next + 1)).png)
[[ $(echo "$new" | wc -l) -eq 1 ]] || { echo "expected one new screenshot, found: $new" >&2; exit 1; }
[[ -s "$new" ]] || { echo "the new screenshot is empty" >&2; exit 1; }
# The shot is of the same menu as the first one, not a file of the right name that holds nothing.
[[ $(identify -format '%wx%h' "$new") == $(identify -format '%wx%h' "$shot") ]] ||
  { echo "the new screenshot is not of the window's size" >&2; exit 1; }
above "$(identify -format '%[fx:standard_deviation]' "$new")" 0.005 || { echo "the new screenshot is blank" >&2; exit 1; }
if find Screenshots -name "screenshot_*_${next}.png" -size +0 | grep -q .; then
  echo "an earlier screenshot was overwritten" >&2
  exit 1
fi

"$work/close_window" "$window"
status=0
wait_for_exit "$game" 15 || status=$?
game=
[[ $status -eq 0 ]] || { echo "the game ended with status $status" >&2; cat game.out >&2; exit 1; }
check_log_order OgreLogfile.log "Entering MenuState..." "Main loop quit" "Shutdown OGRE..." "Leaving MenuState..."
echo "start-up, screenshots and shutdown passed"
