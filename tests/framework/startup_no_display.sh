#!/usr/bin/env bash
# The game and the model tool started where no display can be opened (DISPLAY unset, then naming a
# display that does not exist) each end with a non-zero status and a line naming the display on
# stderr and in the log: no crash, no silent exit. Needs no display itself.
# Usage: startup_no_display.sh RUN_DIR BUILD_DIR
set -euo pipefail
run_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

enter_run_copy "$run_dir"
rm -f Vantor && cp "$run_dir"/Vantor Vantor

# check PROGRAM EXPECTED_LINE DISPLAY_ARGUMENTS...: runs the program under env with the arguments.
check() {
  local program=$1 line=$2 status=0
  shift 2
  local log=OgreLogfile.log
  [[ $program == Vantor ]] && log=Vantor.log
  rm -f "$log"
  timeout 60 env "$@" "./$program" > program.out 2> program.err < /dev/null || status=$?
  if ((status == 0 || status == 124 || status >= 128)); then
    echo "$program: expected an error exit, got status $status" >&2
    cat program.err >&2
    exit 1
  fi
  grep -qxF "$line" program.err || { echo "$program: stderr lacks '$line'" >&2; cat program.err >&2; exit 1; }
  grep -qF ": $line" "$log" || { echo "$program: the log lacks '$line'" >&2; exit 1; }
}

for program in Kestrava Vantor; do
  check "$program" "Cannot open a display: DISPLAY is not set" -u DISPLAY
  check "$program" 'Cannot open the display ":4093"' DISPLAY=:4093
done
echo "both programs report the missing display"
