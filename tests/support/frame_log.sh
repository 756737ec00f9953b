# Reads of the log a test program writes with every frame (sourced by tests/*/*.sh): each frame appends a block of
# lines opened by "Frame N" (tests/tactical/programs/TacticalTest.cpp). The log grows by a block a frame all run
# long, so a read of the latest state looks only at the log's last lines, costing the same at any length, and
# takes the latest block written whole: the one the next "Frame" line follows (the block after it may still be
# half written). The script names the log in $frame_log, keeps the program's id in $game and defines
# fail MESSAGE.

# The log's last lines that a read of the latest state looks at: many frames' blocks.
frame_log_window=2000

# whole_frames [COUNT]: of the log's lines on the input, those of the frames written whole (each one followed by
# the next "Frame" line), or of the latest COUNT of them.
whole_frames() {
  awk -v count="${1:-0}" '
    function done() { if (block == "") return; if (count) kept[++n] = block; else print block }
    /^Frame / { done(); block = $0; next }
    block != "" { block = block "\n" $0 }
    END { for (i = n - count + 1; i <= n; i++) if (i > 0) print kept[i] }'
}
# recent_frames COUNT: the lines of the latest COUNT whole frames, each after its "Frame N" line.
recent_frames() { tail -n "$frame_log_window" "$frame_log" 2>/dev/null | whole_frames "$1"; }
# logged KIND: the latest whole frame's line that starts with KIND (its first words), whole; empty without one.
logged() {
  tail -n "$frame_log_window" "$frame_log" 2>/dev/null | awk -v kind="$1 " '
    /^Frame / { if (begun) whole = line; begun = 1; line = "" }
    begun && index($0, kind) == 1 { line = $0 }
    END { print whole }'
}
# logged_frame: the number of the latest whole frame, 0 before any.
logged_frame() {
  local line
  line=$(logged Frame)
  line=${line#Frame }
  echo "${line:-0}"
}

# A script's waits on frames give up once it has run this many seconds: a game drawing too slowly to finish then
# ends the script with the script's own message and the program's output, before the test runner's time limit
# (scripts/test.sh) stops it without either.
frame_log_budget=1100

# wait_frames COUNT: waits until COUNT more frames are logged whole; fails when the program ends, logs no new
# frame for a minute or the script's budget is spent.
wait_frames() {
  local goal deadline=$((SECONDS + 60))
  goal=$(($(logged_frame) + $1))
  until (($(logged_frame) >= goal)); do
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    ((SECONDS < deadline)) || fail "the game drew no new frame for a minute (at frame $(logged_frame))"
    ((SECONDS < frame_log_budget)) || fail "the script ran out of its ${frame_log_budget} s (at frame $(logged_frame))"
    sleep 0.25
  done
}

# wait_for WANT SECONDS COMMAND...: waits (at most SECONDS) until the command, a read of the log, prints WANT; fails
# when the program ends.
wait_for() {
  local want=$1 deadline=$((SECONDS + $2))
  shift 2
  until [[ "$("$@")" == "$want" ]]; do
    kill -0 "$game" 2>/dev/null || fail "the test program ended"
    ((SECONDS < deadline)) || return 1
    sleep 0.25
  done
}

# log_mark: a mark of the log's length now, for reads of what it logs from then on.
log_mark() { stat -c %s "$frame_log"; }
# logged_since MARK: the lines of the whole frames begun after the mark (a frame under way at the mark, whose first
# line read may be cut, is left out, and so is the one under way now).
logged_since() { tail -c +"$(($1 + 1))" "$frame_log" | whole_frames; }
