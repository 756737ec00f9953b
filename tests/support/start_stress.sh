#!/usr/bin/env bash
# Starts a program of the run folder COUNT times, each on a display of its own (own_display.sh), up to PARALLEL
# at once, and counts how the starts end. A start is clean once the log shows the first state at work (the main
# menu shown, or the game or editor state entered for the programs that start there); it is then ended with
# SIGTERM. A start that ends by itself with status 1 and the error report is a reported failure; any other end is
# a crash.
# Run by hand, not by CI: it takes long. On a busy machine, for example, pinned beside three busy loops:
#   for i in 1 2 3; do taskset -c 4,5 sh -c 'while :; do :; done' & done
#   taskset -c 4,5 bash tests/support/start_stress.sh build/run Kestrava 120 2
# Usage: start_stress.sh RUN_DIR PROGRAM COUNT [PARALLEL]; exits non-zero when any start crashed.
set -euo pipefail
run_dir=$(cd "$1" && pwd)
program=$2
count=$3
parallel=${4:-1}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/run_copy.sh"

if [[ -n "${STRESS_ONE:-}" ]]; then
  # One start, in the run copy STRESS_ONE, on the display own_display.sh gave: prints clean, reported or crash.
  cd "$STRESS_ONE"
  # The model tool writes a log of its own, and its engine's configuration dialog comes up on every start: it is
  # accepted as a user would.
  log=OgreLogfile.log
  [[ $program == Vantor ]] && log=Vantor.log
  "./$program" > program.out 2> program.err < /dev/null &
  started=$!
  dialog=
  while kill -0 "$started" 2>/dev/null; do
    if [[ $program == Vantor && -z $dialog ]]; then
      dialog=$(xdotool search --name '^Rendering Settings$' 2>/dev/null | head -1 || true)
      [[ -n $dialog ]] && sleep 0.5 && xdotool mousemove --window "$dialog" 446 353 click 1 2>/dev/null
    fi
    if grep -qE ": (Main menu shown|Entering GameState\.\.\.|Entering Instant State\.\.\.)$" "$log" 2>/dev/null; then
      kill "$started"
      wait "$started" 2>/dev/null || true
      echo clean
      exit 0
    fi
    sleep 0.1
  done
  status=0
  wait "$started" || status=$?
  if ((status == 1)) && grep -qxF "An exception has occurred!" program.err; then
    echo "reported: $(sed -n 2p program.err)"
  else
    echo "crash: status $status, log ends '$(tail -1 "$log" 2>/dev/null)'"
  fi
  exit 0
fi

results=$(mktemp -d "${TMPDIR:-/tmp}/kestrava-stress.XXXXXX")
trap 'rm -rf "$results"' EXIT
one_start() {
  local copy
  copy=$(make_run_copy "$run_dir")
  rm -f "$copy/$program" && cp "$run_dir/$program" "$copy/$program"
  STRESS_ONE=$copy bash "$here/own_display.sh" bash "${BASH_SOURCE[0]}" "$run_dir" "$program" 1 > "$results/$1" 2>&1 ||
    echo "crash: the display wrapper failed" >> "$results/$1"
  rm -rf "$copy"
}
for ((i = 1; i <= count; i++)); do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  one_start "$i" &
done
wait
clean=$(cat "$results"/* | grep -c '^clean' || true)
reported=$(cat "$results"/* | grep -c '^reported' || true)
crashes=$(cat "$results"/* | grep -c '^crash' || true)
cat "$results"/* | grep -v '^clean' | sort | uniq -c || true
echo "$program: $count starts, $clean clean, $reported reported failures, $crashes crashes"
((crashes == 0))
