#!/usr/bin/env bash
# The reads of a frame log (tests/support/frame_log.sh) on hand-written logs: the latest frame written whole, never
# the one still being written (its last line cut); a kind the latest whole frame lacks reads as none, whatever an
# earlier frame logged; a log longer than the read's window still gives its latest frame; the lines since a mark
# taken in the middle of a line start at the next whole frame. Needs no build.
set -euo pipefail
source "$(dirname "$0")/../support/frame_log.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"

# Three whole frames, the second alone with a selection, and a fourth cut in its Cursor line.
frame_log=$work/tactical.log
printf 'Sheet Main\nFrame 1\nCursor 0.1 0.1\nWing1 0.5 0.5 2 - 100\n' > "$frame_log"
printf 'Frame 2\nCursor 0.2 0.2\nSelected Wing1\nWing1 0.5 0.5 2 - 90\n' >> "$frame_log"
mark=$(($(stat -c %s "$frame_log") - 5))
printf 'Frame 3\nCursor 0.3 0.3\nWing1 0.5 0.5 26 Raider 80\nFrame 4\nCursor 0.4' >> "$frame_log"
expect "latest frame" 3 "$(logged_frame)"
expect "latest cursor" "Cursor 0.3 0.3" "$(logged Cursor)"
expect "kind gone from the latest frame" "" "$(logged Selected)"
expect "a kind ends with a word" "" "$(logged "Wing1 0.5 0.5 2")"
expect "two latest frames" "Frame 2,Cursor 0.2 0.2,Selected Wing1,Wing1 0.5 0.5 2 - 90,Frame 3,Cursor 0.3 0.3,Wing1 0.5 0.5 26 Raider 80" \
  "$(recent_frames 2 | paste -sd,)"
expect "since a mark inside a line" "Frame 3,Cursor 0.3 0.3,Wing1 0.5 0.5 26 Raider 80" "$(logged_since "$mark" | paste -sd,)"

# Before two frames are logged there is no whole frame; a missing log reads the same.
printf 'Frame 1\nCursor 0.1 0.1\n' > "$frame_log"
expect "one frame under way" 0 "$(logged_frame)"
frame_log=$work/none.log
expect "no log" 0 "$(logged_frame)"

# A log of many times the window's length.
frame_log=$work/long.log
seq 1 $((3 * frame_log_window)) | awk '{ printf "Frame %d\nCursor 0.%d 0.5\n", $1, $1 }' > "$frame_log"
expect "latest frame of a long log" $((3 * frame_log_window - 1)) "$(logged_frame)"

# wait_frames on a log that stops growing gives up once the script's budget is spent, through the script's fail.
fail() {
  echo "$1"
  exit 1
}
game=$$
frame_log_budget=$SECONDS
expect "wait past the budget" "the script ran out of its $frame_log_budget s (at frame $((3 * frame_log_window - 1)))" \
  "$(wait_frames 1)"

((failures == 0)) || exit 1
echo "frame log reads passed"
