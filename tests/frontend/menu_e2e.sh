#!/usr/bin/env bash
# Drives the main menu of the real game: the menu shows, the credits open and close, Exit asks first and
# Yes ends the game cleanly; a second start with out-of-range settings still reaches the menu and ends
# cleanly; New Game covers the menu with the game, where Escape opens the in-game menu over the strategic
# map instead of leaving the game.
# Usage: menu_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/game_run.sh"

# Without the moving backdrop whole screenshots can be compared exactly (backdrop_e2e.sh shows it), and the
# GUI cursor stays under the pointer that xdotool moves.
enter_game_copy "$1" "$2"
# The game starts under a locale from the environment, as a desktop session sets one.
export LANG=C.UTF-8

write_config() {
  mkdir -p Config
  { echo '<?xml version="1.0" encoding="utf-8"?>'; cat; } > "Config/$1"
}

# main_button I NAME CHECK BOUND [below]: clicks main button I until the check passes (click_until). The
# buttons stand in a column from 0.33 of the height in steps of 0.075: Guide, New Game, Load, Options,
# Controls, Credits, Exit.
main_button() { click_until 0.17 "$(awk -v i="$1" 'BEGIN { print 0.329 + i * 0.075 }')" "${@:2}"; }
# The exit question's Yes.
click_yes() { click_at 0.43 0.565; }
buttons_region=282x406+77+240
credits_region=1100x560+70+60
dialog_region=384x192+448+304
whole=1280x800+0+0
# Measures against the main menu's screenshot $menu, as wait_shot checks.
buttons() { convert "$1" -crop "$buttons_region" +repage -format '%[fx:mean]' info:; }
credits_opened() { differing "$menu" "$1" "$credits_region"; }
menu_left() { differing "$menu" "$1" "$whole"; }
dialog_opened() { differing "$menu" "$1" "$dialog_region"; }
buttons_changed() { differing "$menu" "$1" "$buttons_region"; }

expect_clean_exit() {
  local status=0
  wait_for_exit "$game" 15 || status=$?
  game=
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}

start_game
menu=$(settled_shot menu buttons 0.05)
deviation=$(identify -format '%[fx:standard_deviation]' "$menu")
echo "main menu: deviation $deviation, buttons $(buttons "$menu")"
above "$deviation" 0.02 || fail "the main menu screenshot is blank"
above "$(buttons "$menu")" 0.05 || fail "no main buttons in the screenshot"

# The credits replace the main buttons and close again.
credits=$(main_button 5 credits credits_opened 0.05)
echo "credits: $(credits_opened "$credits") of the credits area changed"
above "$(credits_opened "$credits")" 0.05 || fail "the credits did not open"
closed=$(click_until 0.5 0.92 credits_closed menu_left 0.0099 below)
below "$(menu_left "$closed")" 0.01 || fail "the credits did not close"

# Exit asks first; Yes ends the game cleanly.
asked=$(main_button 6 exit_dialog dialog_opened 0.05)
above "$(dialog_opened "$asked")" 0.05 || fail "Exit did not ask"
above "$(differing "$asked" "$menu" "$buttons_region")" 0.05 || fail "the main buttons stayed while asking"
click_yes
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
# The field of view read as 0 becomes 1, which may change the backdrop, but not the buttons.
clamped=$(settled_shot clamped_menu buttons_changed 0.0099 below)
below "$(buttons_changed "$clamped")" 0.01 || fail "the main buttons differ with clamped settings"
# Escape asks to exit as Exit does.
xdotool key --window "$window" Escape
asked=$(settled_shot clamped_exit_dialog dialog_opened 0.05)
above "$(dialog_opened "$asked")" 0.05 || fail "Escape did not ask to exit"
click_yes
expect_clean_exit

# New Game pushes the game over the menu and opens the strategic map; Escape there opens the in-game menu
# and the game stays entered.
start_game
settled_shot menu_again buttons 0.05 > /dev/null
new_game
wait_logged "Overworld: player ship shown at" 1 120 || fail "New Game did not open the map"
in_game=$(settled_shot game buttons_changed 0.05)
above "$(buttons_changed "$in_game")" 0.05 || fail "the game did not cover the menu"
xdotool key --window "$window" Escape
in_game_menu=$(wait_shot in_game_menu menu_column "$(menu_column "$in_game")" 20)
echo "in-game menu: column $(menu_column "$in_game_menu"), map $(menu_column "$in_game")"
above "$(menu_column "$in_game_menu")" "$(menu_column "$in_game")" || fail "Escape on the map did not open the in-game menu"
kill -0 "$game" || fail "Escape in the game ended the program"
if grep -qF ": Leaving GameState..." OgreLogfile.log; then fail "Escape on the map left the game"; fi
stop_game
check_log_order OgreLogfile.log "Entering MenuState..." "Pausing MenuState..." "Entering GameState..." \
  || fail "wrong order of state changes"
# The GUI still works under the plain numeric locale it needs.
if grep -qF "The C locale for LC_NUMERIC" CEGUI.log; then fail "the GUI ran under another locale than C"; fi

# A key map that is not well-formed ends the start with a message that names the file.
printf '<?xml version="1.0" encoding="utf-8"?>\n<buffered><command>\n' > Config/shipKeyMap.xml
rm -f OgreLogfile.log
status=0
timeout 120 ./Kestrava > game.out 2>&1 || status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "a malformed key map did not end the start (status $status)"
grep -q "shipKeyMap.xml" game.out || fail "the error report does not name the key map"
if grep -qF ": Entering MenuState..." OgreLogfile.log; then fail "the menu was entered with a malformed key map"; fi
echo "main menu, game, credits, exit, out-of-range settings and a malformed key map passed"
