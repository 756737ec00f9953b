# The GUI cursor driven by xdotool's pointer, for scripts whose game moves its cursor one to one with the pointer
# (slow mode at full slider). Points are shares of the 1280 x 800 window $window; the script keeps the program's id
# in $game and sources shown_frames.sh.

# px SHARE SIZE: the whole pixels of a share of a size.
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }

# point X Y: moves the pointer there. The game hears a frame's motion after that frame's buttons: the buttons reach
# the GUI at the pointer, but a mode's own tracking of the pointer (the map's hover) follows only with the motion,
# so the pointer rests for two frames.
point() {
  xdotool mousemove --window "$window" "$(px "$1" 1280)" "$(px "$2" 800)"
  wait_shown_frames 2
}

# click_at X Y [BUTTON]: a click (the left button unless told) at the point, held for two frames (hold_button).
click_at() {
  point "$1" "$2"
  hold_button "${3:-1}"
}

# park: the pointer (and, a frame later, the GUI cursor) in the top right corner, off the GUI's buttons.
park() { point 0.996 0.006; }

# Every screen change puts the GUI cursor at the window's centre; sweeping the pointer to both far corners pins
# both at the top left corner again, so the GUI cursor follows the pointer once more.
resync_cursor() {
  local corner
  for corner in "0 0" "1279 799" "0 0"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $corner
    wait_shown_frames 2
  done
}
