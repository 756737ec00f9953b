# Helpers for end-to-end tests of the real program (sourced by tests/*/*.sh).
# make_run_copy RUN_DIR: prints a fresh folder that links to the run folder's content, with its own
# program file (the game writes beside its program file) and its own copies of the files the game
# rewrites, so that tests running at the same time never share a written file. The copy also holds the frame
# pacer (frame_pace.so, see frame_pace.c) and graphics settings without the glow, speed-streak and ribbon-trail
# effects in space and the glow and edge blur of the tactical view: the scripts measure what the screen shows, and on
# the software renderer those effects' full-screen passes cost about as much as the rest of a frame in space, and
# three times the rest of a tactical frame (the tactical script took 452 s with them, 113 s without). The toon look stays: the scripts' colour bounds are the
# game's own look's (with the plain look the kill chain took a red light in space for the wreck's mark). A script
# that looks at the effects writes settings of its own.
make_run_copy() {
  local run_dir work
  run_dir=$(cd "$1" && pwd)
  work=$(mktemp -d "${TMPDIR:-/tmp}/kestrava-e2e.XXXXXX")
  cp -rs "$run_dir"/. "$work"/
  # What the game writes as it runs (a run of the game from the run folder itself leaves its own behind, such as
  # the intro screen it showed last) is left out, so that every copy starts as a fresh install does.
  rm -rf "$work"/Kestrava "$work"/ogre.cfg "$work"/*.log "$work"/Screenshots "$work"/Config "$work"/Save \
    "$work"/Data/IntroScreens/lastLoad.last1
  cp "$run_dir"/Kestrava "$work"/Kestrava
  [[ -f "$run_dir/ogre.cfg" ]] && cp "$run_dir"/ogre.cfg "$work"/ogre.cfg
  cc -shared -fPIC -O2 -o "$work/frame_pace.so" "$(dirname "${BASH_SOURCE[0]}")/frame_pace.c" >&2
  mkdir "$work/Config"
  printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' '<bShipModeGeneralGlow attr1="0"/>' \
    '<bShipModeSpeedEffect attr1="0"/>' '<bShipRibbonTrails attr1="0"/>' '<bTacGlow attr1="0"/>' \
    '<bTacEdgeBlurr attr1="0"/>' > "$work/Config/graphicsConfig.cfg1"
  echo "$work"
}

# graphics_setting KEY VALUE: sets one line of the run copy's graphics settings (in the current folder), for a
# script that looks at one of the effects the copy turns off.
graphics_setting() {
  sed -i "s|<$1 attr1=\"[^\"]*\"/>|<$1 attr1=\"$2\"/>|" Config/graphicsConfig.cfg1
  grep -qF "<$1 attr1=\"$2\"/>" Config/graphicsConfig.cfg1 || printf '<%s attr1="%s"/>\n' "$1" "$2" >> Config/graphicsConfig.cfg1
}

# wait_for_log FILE LINE SECONDS PID: waits until the log holds the line (as its own message);
# fails early when the process has ended.
wait_for_log() {
  local file=$1 line=$2 seconds=$3 pid=$4 i
  for ((i = 0; i < seconds * 10; i++)); do
    grep -qF ": $line" "$file" 2>/dev/null && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before '$line'" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "timed out waiting for '$line' in $file" >&2
  return 1
}

# wait_for_exit PID SECONDS: waits for the program to end and returns its exit status; when it still
# runs after SECONDS, says so, ends it and fails.
wait_for_exit() {
  local pid=$1 seconds=$2 i status=0
  for ((i = 0; i < seconds * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end within $seconds s" >&2
    kill "$pid" 2>/dev/null || true
    return 124
  fi
  wait "$pid" || status=$?
  return "$status"
}

# wait_for_file PATTERN SECONDS: prints the first file that matches once one exists; fails with a
# message when none appears in time.
wait_for_file() {
  local pattern=$1 seconds=$2 i
  for ((i = 0; i < seconds * 10; i++)); do
    if compgen -G "$pattern" >/dev/null; then
      compgen -G "$pattern" | head -1
      return 0
    fi
    sleep 0.1
  done
  echo "no file $pattern after $seconds s" >&2
  return 1
}

# check_log_order FILE LINE...: every line appears, in this order.
check_log_order() {
  local file=$1 previous=0 line number
  shift
  for line in "$@"; do
    number=$(grep -nF ": $line" "$file" | head -1 | cut -d: -f1)
    if [[ -z "$number" ]]; then
      echo "missing log line '$line'" >&2
      return 1
    fi
    if ((number <= previous)); then
      echo "log line '$line' (line $number) is out of order" >&2
      return 1
    fi
    previous=$number
  done
}

# enter_run_copy RUN_DIR: makes a run copy, enters it as $work and, when the script ends, stops the
# programs whose ids the script keeps in $game and $holder (when set) and removes the copy. The programs the
# script starts from then on have their frames paced (pace_frames).
enter_run_copy() {
  work=$(make_run_copy "$1")
  game=
  holder=
  trap leave_run_copy EXIT
  cd "$work"
  pace_frames "$work"
}

# pace_frames COPY: the programs the script starts from then on have their frames paced by the copy's frame
# pacer. It only wraps the swap of a GL window, so the script's tools are loaded with it unchanged. The software
# renderer samples textures without filtering (LP_PERF=no_linear): the screen's texts, marks and full-screen passes
# are drawn texel for texel either way, the stars come out a little sharper, and a frame in space costs about
# three fifths of its filtered cost. The pacer logs each frame's swap in the copy (tests/support/shown_frames.sh).
pace_frames() {
  export LD_PRELOAD="$1/frame_pace.so${LD_PRELOAD:+ $LD_PRELOAD}"
  export FRAME_PACE_LOG="$1/shown_frames.log"
  export LP_PERF=no_linear
}

leave_run_copy() {
  local pid
  # A program that has ended already (a game over ends the test programs) fails no test here: the script's own
  # checks said what they needed of it.
  for pid in "${game:-}" "${holder:-}"; do
    [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  done
  cd /
  rm -rf "$work"
}

# enter_flight_test_copy RUN_DIR: enter_run_copy with the test program FlightTest (or the one $test_program
# names) beside the game and a strategic-map start file holding only its version (a new game reads it; the
# test map needs nothing from it).
enter_flight_test_copy() {
  local program=${test_program:-FlightTest}
  enter_run_copy "$1"
  rm -f "$program" && cp "$1/$program" "$program"
  rm -f Data/MainGame/00-overworld.xml
  printf '<?xml version="1.0" encoding="utf-8"?>\n<version attr1="8888"/>\n' > Data/MainGame/00-overworld.xml
}

# start_flight_test ARGUMENTS...: starts FlightTest (or $test_program) with the arguments, its output in game.out, its id in $game
# and its window in $window; ends the test when the game state does not start or no window shows. The pointer is
# put on the screen centre first: the game takes it there as the centre of mouse steering, so the ship holds its
# heading until the test moves the mouse.
start_flight_test() {
  rm -f OgreLogfile.log
  xdotool mousemove 640 400
  "./${test_program:-FlightTest}" "$@" > game.out 2>&1 &
  game=$!
  wait_for_log OgreLogfile.log "Entering GameState..." 120 "$game" || fail_with_game_output "the game state did not start"
  window=$(xdotool search --name '^Kestrava$' | head -1)
  [[ -n "$window" ]] || fail_with_game_output "no game window"
}

# fail_with_game_output MESSAGE: ends the test with the message and what the program printed to game.out, and
# the message once more as the last line, where a shortened test report still shows it.
fail_with_game_output() {
  echo "$1" >&2
  cat game.out >&2 || true
  echo "failed: $1" >&2
  exit 1
}
