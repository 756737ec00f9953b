#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that end-to-end tests can run side by side without
# sharing a screen, a pointer or a keyboard focus. Xvfb picks a free display number itself (-displayfd),
# so two wrappers started at once never race for the same one.
# Usage: own_display.sh COMMAND [ARG...]; the command's exit status is the wrapper's. OWN_DISPLAY_OPTIONS, when set,
# adds options of Xvfb's own after the usual ones (a screen of another depth, "-extension GLX" for a display
# without it), for tests of displays the game cannot use.
# The server runs with -noreset: a bare server resets when its last client leaves, and this wrapper's own readiness
# probe is such a client, so the program's first connection could land in the reset and be refused. The programs
# hold their own first connection through start-up; tests/framework/startup_display_faults.sh checks that with a
# relay that resets.
set -euo pipefail
number_file=$(mktemp "${TMPDIR:-/tmp}/kestrava-display.XXXXXX")
exec 3>"$number_file"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset ${OWN_DISPLAY_OPTIONS:-} >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  # A server still closing could unlink the socket of the next one given the same number.
  wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT

for _ in $(seq 300); do
  [[ -s "$number_file" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$number_file" ]] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
ready=
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
[[ -n "$ready" ]] || { echo "the display $DISPLAY does not answer" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
