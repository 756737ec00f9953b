# Measures on screenshots for end-to-end tests (sourced by tests/*/*.sh). Regions are given as fractions of
# the screen (x y w h) and turned into the screenshot's own pixels; every measure prints one number.

# The measures run in one small program (tests/support/tools/ScreenTool.cpp, built as tests/screen_tool, named by
# ctest in KESTRAVA_SCREEN_TOOL): the scripts take many screenshots while they wait and measure each at once, and
# grabbing and measuring them with ImageMagick's import and convert took about a third of a loaded machine's time.
# Its measures are ImageMagick's on the same regions, so a script may still hand a screenshot to convert itself.
screen_tool() {
  "${KESTRAVA_SCREEN_TOOL:?set KESTRAVA_SCREEN_TOOL to tests/screen_tool in the build folder (ctest sets it)}" "$@"
}

# grab FILE: a screenshot of the whole display, written as a PNG without compression.
grab() { screen_tool grab "$1"; }

# region FILE X Y W H: the region as an ImageMagick geometry in FILE's size.
region() {
  screen_tool size "$1" | awk -v x="$2" -v y="$3" -v w="$4" -v h="$5" \
    '{ printf "%dx%d+%d+%d", w * $1, h * $2, x * $1, y * $2 }'
}
# above VALUE MIN: true when VALUE is greater than MIN (both may be fractions).
above() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v > min) }'; }
# below VALUE MAX: true when VALUE is less than MAX.
below() { awk -v v="$1" -v max="$2" 'BEGIN { exit !(v < max) }'; }
# passes VALUE BOUND [below]: true when VALUE is above the bound (or, with "below", at most the bound).
passes() { if [[ ${3:-above} == above ]]; then above "$1" "$2"; else ! above "$1" "$2"; fi; }
# Brightest grey (0 to 1) in a region.
brightest() { screen_tool brightest "$@"; }
# Mean grey (0 to 1) of a region.
mean() { screen_tool mean "$@"; }
# Share (0 to 1) of a region's pixels brighter than half.
lit() { screen_tool lit "$@"; }
# Share (0 to 1) of a region's pixels that are (nearly) pure white.
white() { screen_tool white "$@"; }
# count_where FILE X Y W H CONDITION...: how many pixels of a region pass every condition; a condition holds
# one channel (r, g or b) or the difference of two against a bound from 0 to 1: "r>0.6", "g<0.3", "b-r>0.15"
# ("r-max(g,b)>0.3" is "r-g>0.3" "r-b>0.3").
count_where() { screen_tool count "$@"; }
# differing BEFORE AFTER GEOMETRY: the share (0 to 1) of pixels that differ clearly (one channel by more than 15 %)
# between two screenshots in a region given in pixels (WxH+X+Y).
differing() { screen_tool differing "$@"; }
# text_changed BEFORE AFTER X Y W H: pixels of the region bright in one screenshot and not in the other, so a
# text that changed, blind to the darker scene moving behind it (a few stars still count).
text_changed() { screen_tool text_changed "$@"; }
# changed BEFORE AFTER X Y W H: the number of pixels that differ (one channel by more than 5 %) between two
# screenshots in a region.
changed() { screen_tool changed "$@"; }

# The brightness of the HUD's message line: lit once ship mode has put its first message up.
message() { brightest "$1" 0.2 0.02 0.6 0.035; }
# The in-game menu's column of buttons (lit text on the buttons' frames).
menu_column() { lit "$1" 0.42 0.22 0.16 0.42; }
# The target panel's health bar at the bottom left of ship mode, lit while a target is locked.
target_bar() { mean "$1" 0.02 0.8 0.24 0.025; }

# Polls screenshots (at most tries of them) until the check on one is above the bound (or, with
# "below", until it is at most the bound); prints the last screenshot. The script defines shot NAME (saves a
# screenshot and prints its path) and fail MESSAGE, and keeps the program's id in $game.
wait_shot() {
  local name=$1 check=$2 bound=$3 tries=$4 sense=${5:-above} file value i
  for ((i = 0; i < tries; i++)); do
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    file=$(shot "$name")
    value=$($check "$file")
    passes "$value" "$bound" "$sense" && break
    sleep 0.5
  done
  echo "$file"
}

# watch_shots DEST CHECK BOUND MAX: for what shows only briefly. Measuring a screenshot can take longer than
# the thing stays on screen on a loaded machine, so a background loop keeps taking screenshots (at most MAX)
# while this one measures them in turn, until the check on one is above the bound. The best screenshot (the
# highest check) is kept at DEST, whose path is printed. Needs $work (the test's own folder) and $game.
watch_shots() {
  local dest=$1 check=$2 bound=$3 max=$4 best= value i shooter
  rm -f "$work"/watch_* "$work/stop_watch"
  (
    for ((i = 0; i < max; i++)); do
      kill -0 "$game" 2>/dev/null || break
      [[ -f "$work/stop_watch" ]] && break
      grab "$work/taking_$i.png" && mv "$work/taking_$i.png" "$work/watch_$i.png"
      sleep 0.1
    done
    touch "$work/watch_done"
  ) &
  shooter=$!
  for ((i = 0; i < max; i++)); do
    while [[ ! -f "$work/watch_$i.png" && ! -f "$work/watch_done" ]]; do sleep 0.1; done
    [[ -f "$work/watch_$i.png" ]] || break
    value=$($check "$work/watch_$i.png")
    if [[ -z "$best" ]] || above "$value" "$best"; then
      best=$value
      cp "$work/watch_$i.png" "$dest"
    fi
    rm -f "$work/watch_$i.png"
    above "$best" "$bound" && break
  done
  # The loop is asked to stop rather than killed, so no screenshot is still being written when the run
  # folder is removed.
  touch "$work/stop_watch"
  wait "$shooter" 2>/dev/null || true
  rm -f "$work"/watch_* "$work"/taking_*
  echo "$dest"
}
