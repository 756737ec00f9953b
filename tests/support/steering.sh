# Steering the player's ship in space onto a marked object by the steering mouse, as a player would (sourced after
# game_run.sh). The script defines aim_error FILE: how far the marked object stands from the screen's centre in a
# screenshot (x y, shares, the marker's place pinned to the screen's edge when the object is out of sight); it
# fails when no marker shows.

# largest_patch FILE CONDITION...: the largest solid patch (filling a third of its box or more, unlike the thin
# rings and lines of the same colour) of the pixels that pass every condition (as count_where): its middle, in
# shares of the window, and its pixel count; "none" without such a patch of 20 pixels or more.
largest_patch() { screen_tool patch "$@"; }

source "$(dirname "${BASH_SOURCE[0]}")/shown_frames.sh"

# steer ERROR_X ERROR_Y: a nudge of the steering mouse towards the error. The Caps Lock key frees the mouse for
# the GUI while it is held, so the pointer goes back to the centre without steering; its release recentres the
# steering cursor, and the nudge off the centre turns the ship while the cursor drifts back.
steer() {
  local dx dy
  kill -0 "$game" 2>/dev/null || fail "the game ended in space"
  read -r dx dy <<<"$(awk -v x="$1" -v y="$2" 'BEGIN {
    printf "%d %d", nudge(x * 1280 * 0.3, 200), nudge(y * 800 * 0.3, 150) }
    # The steering cursor turns the ship only beyond 2 % of the half window off the centre (12 pixels here).
    function nudge(d, most) { if (d > most) return most; if (d < -most) return -most
      if (d > 1 && d < 14) return 14; if (d < -1 && d > -14) return -14; return d }')"
  recentre_steering
  xdotool mousemove --window "$window" $((640 + dx)) $((400 + dy))
  wait_space_seconds 2
}
# recentre_steering: the steering cursor back at the screen's centre, the ship no longer turning by the mouse.
# The game reads the keyboard and the mouse apart each frame: a step in the same frame as the one before could be
# taken before it, so each waits for frames of its own.
recentre_steering() {
  xdotool keydown --window "$window" Caps_Lock
  wait_shown_frames 2
  xdotool mousemove --window "$window" 640 400
  wait_shown_frames 2
  xdotool keyup --window "$window" Caps_Lock
  wait_shown_frames 2
}
# pinned ERROR_X ERROR_Y: whether the marker stands on the screen's edge (its object out of sight).
pinned() { awk -v x="$1" -v y="$2" 'BEGIN { exit !(x > 0.46 || x < -0.46 || y > 0.46 || y < -0.46) }'; }
# turn_towards_edge ERROR_X ERROR_Y: with the marked object out of sight, nudges of the steering cursor towards
# the marker's edge until the screenshots show the marker off the edge. The cursor drifts back to the centre as it
# steers, so holding the pointer out turns the ship no further than one nudge: each nudge starts again from the
# centre. A wide nudge turns the ship by about a view's width, and on a loaded machine a screenshot comes late, so
# the ship may pass the object: each time the marker changes sides the nudge narrows, until one ends in view.
turn_towards_edge() {
  local try marker="$1 $2" side previous='' reach=400 dx dy
  for ((try = 0; try < 12; try++)); do
    kill -0 "$game" 2>/dev/null || fail "the game ended in space"
    # The edge the marker stands on: x+, x-, y+ or y-.
    side=$(awk -v m="$marker" 'BEGIN { split(m, e, " ")
      if (e[1] * e[1] >= e[2] * e[2]) print (e[1] > 0 ? "x+" : "x-"); else print (e[2] > 0 ? "y+" : "y-") }')
    [[ -n $previous && $side != "$previous" ]] && reach=$((reach * 3 / 5 > 120 ? reach * 3 / 5 : 120))
    previous=$side
    case $side in
      x+) dx=$reach dy=0 ;;
      x-) dx=$((-reach)) dy=0 ;;
      y+) dx=0 dy=$((reach * 5 / 8)) ;;
      y-) dx=0 dy=$((-reach * 5 / 8)) ;;
    esac
    recentre_steering
    xdotool mousemove --window "$window" $((640 + dx)) $((400 + dy))
    wait_space_seconds 1.5
    marker=$(aim_error "$(shot turning)") || break
    # shellcheck disable=SC2086
    pinned $marker || break
  done
  echo "turned towards the marker: ${marker:-no marker} after $try nudges, the last of $reach pixels"
  recentre_steering
}

# The colour of the mark steered for: the green objective mark unless a script sets another.
mark_colour=("g>0.6" "r<0.4" "b<0.4")
# aim_error FILE: how far the mark stands from the screen's centre. The mark is a solid patch of some 500 pixels; a
# smaller green patch is a glyph of the ship panel's green figures, which a script once steered for, round after
# round, with the mark gone.
aim_error() {
  local marker
  marker=$(largest_patch "$1" "${mark_colour[@]}")
  [[ $marker == none ]] && return 1
  awk -v m="$marker" 'BEGIN { split(m, a, " "); if (a[3] < 200) exit 1; printf "%.4f %.4f\n", a[1] - 0.5, a[2] - 0.5 }'
}

# thrust_burst: thrust for half a second of the time space steps.
thrust_burst() {
  xdotool keydown --window "$window" w
  wait_space_seconds 0.5
  xdotool keyup --window "$window" w
}

# steer_rounds ROUNDS DONE BURST: round after round (ROUNDS at most), a screenshot that the command DONE is asked
# about (with the screenshot's path), the nose kept on the mark (aim_error), and the command BURST. Without a
# mark (between two objectives it goes with their text) the round looks again. After a nudge the steering cursor
# goes back to the centre before the burst. Sets $round_shot (the last screenshot), $aim (the last aim error) and
# $rounds.
steer_rounds() {
  local most=$1 done=$2 burst=$3
  aim=
  recentre_steering
  for ((rounds = 0; rounds < most; rounds++)); do
    round_shot=$(shot round)
    "$done" "$round_shot" && return 0
    aim=$(aim_error "$round_shot") || continue
    # shellcheck disable=SC2086
    if pinned $aim; then
      turn_towards_edge $aim
      recentre_steering
    elif awk -v e="$aim" 'BEGIN { split(e, a, " "); exit !(a[1] ^ 2 + a[2] ^ 2 > 0.01) }'; then
      steer $aim
      recentre_steering
    fi
    "$burst"
  done
}
