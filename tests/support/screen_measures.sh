# Measures on screenshots for end-to-end tests (sourced by tests/*/*.sh). Regions are given as fractions of
# the screen (x y w h) and turned into the screenshot's own pixels; every measure prints one number.

# grab FILE: a screenshot of the whole display, written as a PNG without compression: the scripts take many while
# they wait and measure each one at once, and packing and unpacking them made a good part of their cost (a
# screenshot is written in three quarters of the time and measured in three fifths).
grab() { import -window root -define png:compression-level=0 -define png:compression-filter=0 "$1"; }

# region FILE X Y W H: the region as an ImageMagick geometry in FILE's size (read from the file's header alone).
region() {
  identify -ping -format '%w %h' "$1" | awk -v x="$2" -v y="$3" -v w="$4" -v h="$5" \
    '{ printf "%dx%d+%d+%d", w * $1, h * $2, x * $1, y * $2 }'
}
# above VALUE MIN: true when VALUE is greater than MIN (both may be fractions).
above() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v > min) }'; }
# below VALUE MAX: true when VALUE is less than MAX.
below() { awk -v v="$1" -v max="$2" 'BEGIN { exit !(v < max) }'; }
# passes VALUE BOUND [below]: true when VALUE is above the bound (or, with "below", at most the bound).
passes() { if [[ ${3:-above} == above ]]; then above "$1" "$2"; else ! above "$1" "$2"; fi; }
# Brightest value (0 to 1) in a region.
brightest() { convert "$1" -crop "$(region "$@")" +repage -colorspace Gray -format '%[fx:maxima]' info:; }
# Mean value (0 to 1) of a region.
mean() { convert "$1" -crop "$(region "$@")" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# Share (0 to 1) of a region's pixels brighter than half.
lit() { convert "$1" -crop "$(region "$@")" +repage -colorspace Gray -threshold 50% -format '%[fx:mean]' info:; }
# Share (0 to 1) of a region's pixels that are (nearly) pure white.
white() { convert "$1" -crop "$(region "$@")" +repage -colorspace Gray -threshold 97% -format '%[fx:mean]' info:; }
# count_where FILE X Y W H CONDITION...: how many pixels of a region pass every condition; a condition holds
# one channel (r, g or b) or the difference of two against a bound from 0 to 1: "r>0.6", "g<0.3", "b-r>0.15"
# ("r-max(g,b)>0.3" is "r-g>0.3" "r-b>0.3"). One convert of whole-image operators: a per-pixel -fx takes
# seconds on a screenshot, tens of seconds on a loaded machine.
count_where() {
  local file=$1 area condition channels op bound masks=() first second
  area=$(region "$@")
  shift 5
  for condition in "$@"; do
    [[ $condition =~ ^([rgb])(-([rgb]))?([\<\>])([0-9.]+)$ ]] || { echo "bad condition $condition" >&2; return 1; }
    first=${BASH_REMATCH[1]^^} second=${BASH_REMATCH[3]^^} op=${BASH_REMATCH[4]} bound=${BASH_REMATCH[5]}
    channels=(\( mpr:area -channel "$first" -separate +channel)
    if [[ -n $second ]]; then
      channels+=(\( mpr:area -channel "$second" -separate +channel \) -compose minus_src -composite)
    fi
    masks+=("${channels[@]}" -threshold "$(awk -v b="$bound" 'BEGIN { print b * 100 }')%")
    if [[ $op == "<" ]]; then masks+=(-negate); fi
    masks+=(\))
  done
  convert "$file" -crop "$area" +repage -write mpr:area +delete "${masks[@]}" -evaluate-sequence min \
    -format '%[fx:round(mean*w*h)]' info:
}
# differing BEFORE AFTER GEOMETRY: the share (0 to 1) of pixels that differ clearly between two screenshots in
# a region given in pixels (WxH+X+Y).
differing() {
  # compare exits 1 when the images differ, which is an answer here, not a failure.
  { compare -metric AE -fuzz 15% -extract "$3" "$1" "$2" null: 2>&1 || true; } | awk -v area="${3%%+*}" \
    '{ split(area, s, "x"); printf "%.4f", $1 / (s[1] * s[2]) }'
}
# text_changed BEFORE AFTER X Y W H: pixels of the region bright in one screenshot and not in the other, so a
# text that changed, blind to the darker scene moving behind it (a few stars still count).
text_changed() {
  local area
  area=$(region "$1" "$3" "$4" "$5" "$6")
  convert \( "$1" -crop "$area" +repage \) \( "$2" -crop "$area" +repage \) -colorspace Gray -threshold 70% \
    -compose difference -composite -format '%[fx:round(mean*w*h)]' info:
}
# changed BEFORE AFTER X Y W H: the number of pixels that differ between two screenshots in a region.
changed() {
  # compare exits 1 when the images differ, which is an answer here, not a failure.
  compare -metric AE -fuzz 5% -extract "$(region "$1" "$3" "$4" "$5" "$6")" "$1" "$2" null: 2>&1 || true
}

# The brightness of the HUD's message line: lit once ship mode has put its first message up.
message() { brightest "$1" 0.2 0.02 0.6 0.035; }
# The in-game menu's column of buttons (lit text on the buttons' frames).
menu_column() { lit "$1" 0.42 0.22 0.16 0.42; }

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
