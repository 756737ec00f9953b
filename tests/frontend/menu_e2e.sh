#!/usr/bin/env bash
# Drives the main menu of the real game: the menu shows, the credits open and close, Exit asks first and
# Yes ends the game cleanly; a second start with out-of-range settings still reaches the menu and ends
# cleanly; New Game covers the menu with the game, where Escape opens the in-game menu over the strategic
# map instead of leaving the game.
# Usage: menu_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"
source "$here/../support/screen_measures.sh"

enter_run_copy "$run_dir"
# Without the moving backdrop whole screenshots can be compared exactly; backdrop_e2e.sh shows it.
rm -rf Data/IntroScreens

# The GUI cursor follows the mouse's relative motion times the mouse speed; slow mode at full
# slider gives the factor 1, so the cursor stays under the pointer that xdotool moves.
write_config() {
  mkdir -p Config
  { echo '<?xml version="1.0" encoding="utf-8"?>'; cat; } > "Config/$1"
}
write_config gameplayConfig.cfg1 <<'XML'
<bMouseSlow attr1="1"/>
<mouseSpeedPercent attr1="1"/>
XML

window=
start_game() {
  rm -f OgreLogfile.log
  ./Kestrava > game.out 2>&1 &
  game=$!
  # The menu state is entered before its screen is drawn; a slow machine can take seconds between.
  wait_for_log OgreLogfile.log "Main menu shown" 120 "$game"
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || { echo "no game window" >&2; exit 1; }
  sleep 1
}

# Window-relative position of a point given as fractions of the 1280 x 800 window.
click() {
  local x y
  x=$(awk -v f="$1" 'BEGIN { printf "%d", f * 1280 }')
  y=$(awk -v f="$2" 'BEGIN { printf "%d", f * 800 }')
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.4
  xdotool click 1
  sleep 1
}
# Main buttons: a column from 0.30 of the height in steps of 0.075 (Guide, New Game, Load, Options,
# Controls, Credits, Exit).
click_main_button() { click 0.17 "$(awk -v i="$1" 'BEGIN { print 0.329 + i * 0.075 }')"; }
park_mouse() {
  xdotool mousemove --window "$window" 1200 40
  sleep 1
}

shot() {
  park_mouse
  import -window root "$build_dir/menu_e2e_$1.png"
  echo "$build_dir/menu_e2e_$1.png"
}
# Share of pixels that differ clearly between two screenshots in a region (WxH+X+Y).
difference() {
  # compare exits 1 when the images differ, which is an answer here, not a failure.
  { compare -metric AE -fuzz 15% -extract "$3" "$1" "$2" null: 2>&1 || true; } | awk -v area="${3%%+*}" \
    '{ split(area, s, "x"); printf "%.4f", $1 / (s[1] * s[2]) }'
}
below() { awk -v v="$1" -v max="$2" 'BEGIN { exit !(v < max) }'; }
fail() {
  echo "$1" >&2
  cat game.out >&2 || true
  exit 1
}

expect_clean_exit() {
  local status=0
  wait_for_exit "$game" 15 || status=$?
  game=
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}

start_game
menu=$(shot menu)
buttons_region=282x406+77+240
deviation=$(identify -format '%[fx:standard_deviation]' "$menu")
buttons=$(convert "$menu" -crop "$buttons_region" +repage -format '%[fx:mean]' info:)
echo "main menu: deviation $deviation, buttons $buttons"
above "$deviation" 0.02 || fail "the main menu screenshot is blank"
above "$buttons" 0.05 || fail "no main buttons in the screenshot"

# The credits replace the main buttons and close again.
click_main_button 5
credits=$(shot credits)
credits_region=1100x560+70+60
changed=$(difference "$menu" "$credits" "$credits_region")
echo "credits: $changed of the credits area changed"
above "$changed" 0.05 || fail "the credits did not open"
click 0.5 0.92
closed=$(shot credits_closed)
below "$(difference "$menu" "$closed" 1280x800+0+0)" 0.01 || fail "the credits did not close"

# Exit asks first; Yes ends the game cleanly.
click_main_button 6
asked=$(shot exit_dialog)
dialog_region=384x192+448+304
above "$(difference "$menu" "$asked" "$dialog_region")" 0.05 || fail "Exit did not ask"
above "$(difference "$asked" "$menu" "$buttons_region")" 0.05 || fail "the main buttons stayed while asking"
click 0.43 0.565
expect_clean_exit
check_log_order OgreLogfile.log "Entering MenuState..." "Leaving MenuState..." || fail "the menu was not left"

# Values out of range are clamped when read: the game starts, and the mouse speed read as 40
# becomes 1 again, so the pointer and the GUI cursor still agree.
write_config graphicsConfig.cfg1 <<'XML'
<fov attr1="0"/>
<particlesCount attr1="12"/>
<gammaCorrection attr1="-3"/>
<textureAnisotropy attr1="0"/>
XML
write_config soundConfig.cfg1 <<'XML'
<masterVolume attr1="9"/>
<soundSources attr1="-3"/>
XML
write_config gameplayConfig.cfg1 <<'XML'
<bMouseSlow attr1="1"/>
<mouseSpeedPercent attr1="40"/>
<joystickDeadZone attr1="7"/>
XML
start_game
clamped=$(shot clamped_menu)
# The field of view read as 0 becomes 1, which may change the backdrop, but not the buttons.
below "$(difference "$menu" "$clamped" "$buttons_region")" 0.01 || fail "the main buttons differ with clamped settings"
xdotool key --window "$window" Escape
sleep 1
click 0.43 0.565
expect_clean_exit

# New Game pushes the game over the menu and opens the strategic map; Escape there opens the in-game menu
# and the game stays entered.
start_game
click_main_button 1
wait_for_log OgreLogfile.log "Entering GameState..." 30 "$game" || fail "New Game did not start the game"
wait_for_log OgreLogfile.log "Overworld: player ship shown at" 120 "$game" || fail "New Game did not open the map"
sleep 1
in_game=$(shot game)
above "$(difference "$menu" "$in_game" "$buttons_region")" 0.05 || fail "the game did not cover the menu"
xdotool key --window "$window" Escape
sleep 2
kill -0 "$game" || fail "Escape in the game ended the program"
if grep -qF ": Leaving GameState..." OgreLogfile.log; then fail "Escape on the map left the game"; fi
kill "$game"
wait "$game" 2>/dev/null || true
game=
check_log_order OgreLogfile.log "Entering MenuState..." "Pausing MenuState..." "Entering GameState..." \
  || fail "wrong order of state changes"

# A key map that is not well-formed ends the start with a message that names the file.
printf '<?xml version="1.0" encoding="utf-8"?>\n<buffered><command>\n' > Config/shipKeyMap.xml
rm -f OgreLogfile.log
status=0
timeout 120 ./Kestrava > game.out 2>&1 || status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "a malformed key map did not end the start (status $status)"
grep -q "shipKeyMap.xml" game.out || fail "the error report does not name the key map"
if grep -qF ": Entering MenuState..." OgreLogfile.log; then fail "the menu was entered with a malformed key map"; fi
echo "main menu, game, credits, exit, out-of-range settings and a malformed key map passed"
