#!/usr/bin/env bash
# The game and the model tool started on displays that cannot carry the engine each end with status 1 and the
# error report on stderr and in the log: never a crash, never a silent exit. The displays:
#   no GLX          a server without the GLX extension (the window cannot be made);
#   depth 8         a screen of 8-bit colour (no visual for the window);
#   refusing        a server that serves the program's first connection and closes every later one: the engine's
#                   own connection is refused.
# And one display they must start on: a server that closes every connection once its last client has left, as a
# bare server does while it resets; the program's display check must not leave it so before the engine connects.
# Each program runs until it ends, or until its first state is entered (the start then counts as clean, and the
# program is ended). The model tool's configuration dialog, when it comes up, is accepted as a user would.
# Usage: startup_display_faults.sh RUN_DIR BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${FAULT_PROGRAM:-}" ]]; then
  run_dir=$(cd "$1" && pwd)
  source "$here/../support/run_copy.sh"
  enter_run_copy "$run_dir"
  rm -f Vantor && cp "$run_dir"/Vantor Vantor
  export FAULT_WORK=$work
  # the display, its options of Xvfb, how the relay in front of it closes (none without one), the end: a text
  # the error report must hold, or "started"
  faults=(
    "no GLX|-extension GLX|none|GLXFBConfig"
    "depth 8|-screen 0 1280x800x8|none|GLXFBConfig"
    "refusing||first-only|open X display"
    "resetting||resetting|started"
  )
  for program in Kestrava Vantor; do
    for fault in "${faults[@]}"; do
      IFS='|' read -r name options relay end <<<"$fault"
      echo "$program on a display: $name"
      FAULT_PROGRAM=$program FAULT_NAME=$name FAULT_RELAY=$relay FAULT_END=$end OWN_DISPLAY_OPTIONS=$options \
        bash "$here/../support/own_display.sh" bash "$here/$(basename "$0")"
    done
  done
  echo "every display fault ends the start with status 1 and the report; the resetting display starts both"
  exit 0
fi

# One program on one display (under own_display.sh), in FAULT_WORK.
cd "$FAULT_WORK"
program=$FAULT_PROGRAM
fail() {
  echo "$program, $FAULT_NAME: $1" >&2
  cat program.err >&2 || true
  exit 1
}

relay=
started=
cleanup() {
  [[ -n "$started" ]] && kill "$started" 2>/dev/null
  [[ -n "$relay" ]] && kill "$relay" 2>/dev/null
  return 0
}
trap cleanup EXIT
# The script's own clients (xdotool) go to the real server, never through the relay.
server=$DISPLAY
if [[ $FAULT_RELAY != none ]]; then
  coproc closing { exec python3 "$here/../support/closing_display.py" "$FAULT_RELAY"; }
  relay=$closing_PID
  read -r number <&"${closing[0]}" || fail "the relay display did not start"
  export DISPLAY=":$number"
fi

# Each program writes a log of its own.
log=OgreLogfile.log
[[ $program == Vantor ]] && log=Vantor.log
rm -f "$log"
"./$program" > program.out 2> program.err < /dev/null &
started=$!
while kill -0 "$started" 2>/dev/null; do
  if grep -qF ": Entering " "$log" 2>/dev/null; then
    [[ $FAULT_END == started ]] || fail "the start went on to its first state"
    echo "  started"
    exit 0
  fi
  if [[ $program == Vantor ]]; then
    dialog=$(DISPLAY=$server xdotool search --name '^Rendering Settings$' 2>/dev/null | head -1 || true)
    # The dialog's Accept button.
    [[ -n "$dialog" ]] && DISPLAY=$server xdotool mousemove --window "$dialog" 446 353 click 1 2>/dev/null
  fi
  sleep 0.2
done
status=0
wait "$started" || status=$?
started=
[[ $FAULT_END != started ]] || fail "the program ended with status $status before its first state"
((status == 1)) || fail "expected status 1, got $status"
grep -qxF "An exception has occurred!" program.err || fail "stderr holds no error report"
grep -qF "$FAULT_END" program.err || fail "the report does not name '$FAULT_END'"
report=$(sed -n 2p program.err)
[[ -n "$report" ]] || fail "the report is empty"
grep -qF -- "$report" "$log" || fail "the log lacks the report '$report'"
echo "  status 1: $report"
