# Start-up and helpers for end-to-end scripts that play the real game from its menu (sourced by tests/*/*_e2e.sh).
# The script calls enter_game_copy with its own two arguments (RUN_DIR BUILD_DIR), then start_game. Points are
# shares of the 1280 x 800 window; the game's log is OgreLogfile.log in the run copy; $game holds the program's
# id and $window its window. Every wait polls and ends as soon as what it waits for holds, so a fast machine
# never waits out a slow machine's margin.
support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$support_dir/run_copy.sh"
source "$support_dir/shown_frames.sh"
source "$support_dir/screen_measures.sh"
source "$support_dir/gui_pointer.sh"

# enter_game_copy RUN_DIR BUILD_DIR: sets $run_dir and $build_dir and enters a run copy (see enter_run_copy) without
# the intro screens, whose GUI cursor follows the mouse one to one (slow mode at full slider), so that it stays
# under xdotool's pointer. Screenshots go to the build folder, named after the script.
enter_game_copy() {
  run_dir=$(cd "$1" && pwd)
  build_dir=$(cd "$2" && pwd)
  shot_prefix=$(basename "$0" .sh)
  enter_run_copy "$run_dir"
  # A script that ends during a drag leaves no button held on the display.
  trap 'xdotool mouseup 3 2>/dev/null || true; leave_run_copy' EXIT
  rm -rf Data/IntroScreens
  mkdir -p Config
  printf '<?xml version="1.0" encoding="utf-8"?>\n<bMouseSlow attr1="1"/>\n<mouseSpeedPercent attr1="1"/>\n' \
    > Config/gameplayConfig.cfg1
}

# fail MESSAGE: ends the script with the message, the game's own lines of the log and what the program printed,
# and the message once more as the last line, where a shortened test report still shows it.
fail() {
  echo "$1" >&2
  grep -F -e "Docked:" -e "Overworld:" OgreLogfile.log >&2 || true
  cat game.out >&2 || true
  echo "failed: $1" >&2
  exit 1
}

# shot NAME: saves a screenshot in $build_dir, named after the script, and prints its path.
shot() {
  local file="$build_dir/${shot_prefix:-$(basename "$0" .sh)}_$1.png"
  grab "$file"
  echo "$file"
}

# settled_shot NAME CHECK BOUND [below]: parks the pointer (park) and takes screenshots until the check on one
# passes the bound (as wait_shot); prints the last, saved as NAME.
settled_shot() {
  park
  wait_shot "$1" "$2" "$3" 20 "${4:-above}"
}

# click_until X Y NAME CHECK BOUND [below]: clicks the point, parks the pointer (park) and takes screenshots
# until the check on one passes the bound (as wait_shot), clicking again when none does within a few seconds:
# on a loaded machine a click may come in the same frame as the pointer's motion and be lost. Prints the last
# screenshot, saved as NAME.
click_until() {
  local x=$1 y=$2 name=$3 check=$4 bound=$5 sense=${6:-above} file try
  for ((try = 0; try < 3; try++)); do
    click_at "$x" "$y"
    park
    file=$(wait_shot "$name" "$check" "$bound" 10 "$sense")
    passes "$($check "$file")" "$bound" "$sense" && break
  done
  echo "$file"
}

# logged TEXT: how many lines of the log hold the text.
logged() {
  local count
  count=$(grep -cF -- "$1" OgreLogfile.log 2>/dev/null || true)
  echo "${count:-0}"
}

# last_logged TEXT: what follows the text on the last line that holds it.
last_logged() { grep -F -- "$1" OgreLogfile.log | tail -1 | awk -v text="$1" '{ print substr($0, index($0, text) + length(text)) }'; }

# wait_until SECONDS COMMAND...: waits until the command succeeds; fails when the program ends, or once both the
# seconds of the wall clock and ten tries a second have run out. On a loaded machine each try takes far longer
# than its pause, and the game's frames slow down alike, so the tries, not the clock, bound most waits there;
# the clock keeps a quick try from ending a wait early.
wait_until() {
  local end=$((SECONDS + $1)) tries=$(($1 * 10))
  shift
  until "$@"; do
    kill -0 "$game" 2>/dev/null || return 1
    ((--tries > 0 || SECONDS <= end)) || return 1
    sleep 0.1
  done
}

# logged_at_least TEXT COUNT: true when the log holds the text on COUNT lines or more.
logged_at_least() { (($(logged "$1") >= $2)); }

# logged_after FIRST COUNT SECOND: true when the log holds SECOND on a line after the COUNT-th line with FIRST.
logged_after() {
  awk -v first="$1" -v count="$2" -v second="$3" \
    'index($0, first) { seen++ } seen >= count && index($0, second) { found = 1 } END { exit !found }' OgreLogfile.log
}

# wait_logged TEXT COUNT SECONDS: waits until the log holds the text on COUNT lines; fails when the program ends
# or the time runs out.
wait_logged() { wait_until "$3" logged_at_least "$1" "$2"; }

# start_game: starts the game in the run copy with the pointer at the window's centre, where the GUI cursor
# starts; its output goes to game.out. Fails when the main menu does not show or no window does.
start_game() {
  rm -f OgreLogfile.log
  xdotool mousemove 640 400
  ./Kestrava > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Main menu shown" 120 "$game" || fail "the menu did not show"
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || fail "no game window"
}

# click_logged X Y LINE: clicks a button until the log holds LINE once more. A click before the window takes
# input (the main menu logs that it is shown before it draws its first frame) is lost; a click is made again only
# when the line has not followed it within ten seconds, which is many frames even on a loaded machine, so that a
# slow click is not taken twice.
click_logged() {
  local x=$1 y=$2 line=$3 before try
  before=$(logged "$line")
  for ((try = 0; try < 6; try++)); do
    click_at "$x" "$y"
    wait_logged "$line" $((before + 1)) 10 && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended waiting for '$line'"
  done
  fail "no click at $x $y brought '$line'"
}

# new_game: New Game from the main menu.
new_game() { click_logged 0.17 0.404 "Entering GameState..."; }

# stop_game: ends the game and waits for it.
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}

# steady_shot NAME X Y W H: screenshots half a second and three frames apart (on a slow machine two screenshots
# can show one frame) until two in a row differ in the region by fewer pixels than a view still on the move would
# (a camera gliding to a stop, a panel fading in), at most five of them, since small things may move on for good
# (ships' markers on the map); prints the last, saved as NAME.
steady_shot() {
  local name=$1 file i
  shift
  file=$(shot "$name")
  for ((i = 0; i < 4; i++)); do
    sleep 0.5
    wait_shown_frames 3
    cp "$file" "$work/steady.png"
    file=$(shot "$name")
    (($(changed "$work/steady.png" "$file" "$@") < 500)) && break
  done
  echo "$file"
}

# The brightness of the map's status frame (bottom left), lit once the map shows its credits text.
map_frame() { brightest "$1" 0.02 0.81 0.27 0.05; }

# map_shown NAME [COUNT]: waits until the map has been shown COUNT times (once unless told) and its status frame
# is drawn, with the pointer out of the way; prints the screenshot, saved as NAME.
map_shown() {
  wait_logged "Overworld: player ship shown at" "${2:-1}" 120 || fail "the map did not show"
  # A second after it shows, the map starts its time compression and restores its view, which lets go of a
  # mouse press then in progress: a click is only sure to count after it.
  wait_until 120 logged_after "Overworld: player ship shown at" "${2:-1}" "Overworld: time compression started" ||
    fail "the map's time compression did not start"
  point 0.5 0.3
  local file
  file=$(wait_shot "$1" map_frame 0.5 60)
  above "$(map_frame "$file")" 0.5 || fail "the map shows no status frame"
  echo "$file"
}

# The brightness of the speed readout of the ship's HUD, lit once the ship's own view shows in space.
hud_speed() { brightest "$1" 0.4 0.93 0.2 0.06; }

# space_shown NAME: waits until the ship's view with its HUD shows; prints the screenshot, saved as NAME.
space_shown() {
  local file
  file=$(wait_shot "$1" hud_speed 0.5 60)
  above "$(hud_speed "$file")" 0.5 || fail "no HUD in space"
  echo "$file"
}

# The in-game menu's save dialog: its first listed save and its name box.
save_list() { lit "$1" 0.28 0.18 0.44 0.04; }
name_box() { lit "$1" 0.28 0.74 0.08 0.035; }

# in_game_menu NAME: Escape opens the in-game menu; waits until its column of buttons shows and prints the
# screenshot, saved as NAME.
in_game_menu() {
  xdotool key --window "$window" --clearmodifiers Escape
  resync_cursor
  settled_shot "$1" menu_column 0.02
}

# menu_save NAME: the in-game menu's Save Game opens its dialog, which lists the saves made so far; NAME is typed
# into the name box and Save writes it. Fails unless the game logs one more save and "Save/NAME.sav1" exists.
menu_save() {
  local saves dialog named
  saves=$(logged "Overworld: saved, ")
  above "$(menu_column "$(in_game_menu menu)")" 0.02 || fail "Escape did not open the in-game menu"
  click_at 0.5 0.31 # Save Game
  park
  dialog=$(wait_shot save_dialog save_list 0.02 20)
  above "$(save_list "$dialog")" 0.02 || fail "the save dialog does not list the saves made so far"
  click_at 0.5 0.76 # the name box
  xdotool type --window "$window" --delay 80 "$1"
  park
  named=$(wait_shot save_named name_box 0.05 20)
  above "$(name_box "$named")" 0.05 || fail "the typed name does not show in the name box"
  click_at 0.38 0.83 # Save
  wait_logged "Overworld: saved, " $((saves + 1)) 10 || fail "the menu's Save Game did not save the map"
  [[ -f "Save/$1.sav1" ]] || fail "the menu's Save Game wrote no file Save/$1.sav1 ($(ls Save))"
}

# exit_to_main_menu: the in-game menu's Exit to Main Menu (Escape first opens the menu unless it shows, as it
# does after a save from it), until the main menu shows once more.
exit_to_main_menu() {
  local menus column
  menus=$(logged "Resuming MenuState...")
  resync_cursor
  park
  column=$(menu_column "$(shot leaving)")
  passes "$column" 0.02 || column=$(menu_column "$(in_game_menu leaving)")
  above "$column" 0.02 || fail "Escape did not open the in-game menu"
  click_at 0.5 0.7 # Exit to Main Menu
  wait_logged "Resuming MenuState..." $((menus + 1)) 60 || fail "Exit to Main Menu did not show the main menu"
}

# continue_last_save: on the map, Escape's in-game menu (showing) its Load Game, then the load screen's Continue Last,
# which loads the newest save over the running game.
continue_last_save() {
  click_at 0.5004 0.3756 # Load Game
  click_at 0.3668 0.8544 # Continue Last
}

# The second row of the load screen's list.
second_save_row() { lit "$1" 0.18 0.224 0.25 0.018; }

# choose_newest_save: Load Game on the main menu lists the saves, newest first (two at least); the first one is
# chosen and Load pressed.
choose_newest_save() {
  local listed
  resync_cursor
  click_at 0.17 0.479 # Load Game
  park
  listed=$(wait_shot load_list second_save_row 0.05 20)
  above "$(second_save_row "$listed")" 0.05 || fail "Load Game does not list the saves"
  click_at 0.206 0.2125 # the newest save
  click_at 0.236 0.854  # Load
}

# load_newest_save: choose_newest_save; fails unless the map is read from that save.
load_newest_save() {
  local loads
  loads=$(logged "Overworld: loaded, ")
  choose_newest_save
  wait_logged "Overworld: loaded, " $((loads + 1)) 60 || fail "loading the save did not read the map"
}

# The red text of the main menu's notice of a game that could not be loaded.
load_failure_notice() { count_where "$1" 0.2 0.86 0.6 0.08 "r>0.6" "g<0.3" "b<0.3"; }
