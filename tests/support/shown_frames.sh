# Waits on the frames the shipped program shows and on the time its world steps through them (sourced by the scripts
# of the real game after run_copy.sh). The frame pacer appends the time of every buffer swap of the programs started
# in the run copy to the log below (tests/support/frame_pace.c).
#
# On a slow machine the world steps less than the wall clock: a frame steps space by at most five physics steps
# (5/60 s), so below twelve frames a second a ship cruises, turns and drifts back by the frames shown, not by the
# seconds that pass. A hold that has to cover a distance or a turn in space waits for the world's time, and one
# that has to let the game see an input waits for frames.

shown_frames_log() { echo "$work/shown_frames.log"; }

# frames_mark: a mark of the frames shown so far, for the waits below.
frames_mark() {
  local log
  log=$(shown_frames_log)
  [[ -f $log ]] && wc -l < "$log" || echo 0
}

# space_seconds_since MARK: the time space stepped through the frames shown after the mark, each frame's time
# (from the swap before it) taken up to 5/60 s.
space_seconds_since() {
  local log
  log=$(shown_frames_log)
  [[ -f $log ]] || { echo 0; return; }
  # The line at the mark is the swap the first frame after it is timed from.
  tail -n +"$(($1 > 0 ? $1 : 1))" "$log" | awk -v from_mark="$(($1 > 0))" '
    NR == 1 && from_mark { previous = $1; next }
    previous { d = ($1 - previous) / 1e9; total += d < 5 / 60 ? d : 5 / 60 }
    { previous = $1 }
    END { printf "%.3f\n", total }'
}

# wait_shown_frames COUNT: waits until the program has shown COUNT more frames; fails when it ends or shows none
# for a minute.
wait_shown_frames() {
  local goal shown last deadline=$((SECONDS + 60))
  last=$(frames_mark)
  goal=$((last + $1))
  while :; do
    shown=$(frames_mark)
    ((shown >= goal)) && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended"
    ((shown == last)) || { last=$shown; deadline=$((SECONDS + 60)); }
    ((SECONDS < deadline)) || fail "the game showed no new frame for a minute"
    sleep 0.1
  done
}

# wait_space_seconds SECONDS: waits until space has stepped SECONDS more (see space_seconds_since).
wait_space_seconds() {
  local mark
  mark=$(frames_mark)
  until awk -v t="$(space_seconds_since "$mark")" -v want="$1" 'BEGIN { exit !(t >= want) }'; do
    wait_shown_frames 1
  done
}

# hold_button BUTTON: presses the mouse button (1 left, 3 right) for two frames where the pointer is: a press and
# release between two of the game's reads of the mouse can go unseen.
hold_button() {
  xdotool mousedown "$1"
  wait_shown_frames 2
  xdotool mouseup "$1"
}

# hold_keys KEYS: presses the key or chord ("ctrl+a", as xdotool names them) in the game's window for two frames: a
# press and release between two of the game's reads of the keyboard can go unseen.
hold_keys() {
  xdotool keydown --window "$window" --clearmodifiers "$1"
  wait_shown_frames 2
  xdotool keyup --window "$window" --clearmodifiers "$1"
}
