#!/usr/bin/env bash
# Runs every test of a built tree. Starts a virtual X display when there is none, for the headless
# tests that draw into a window.
set -euo pipefail
build_dir=${1:-build}
shift || true  # further arguments go to ctest, e.g. -L objects

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
xvfb_pid=
if [[ -z "${DISPLAY:-}" ]]; then
  for n in $(seq 90 120); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done || true
fi
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

# The headless tests first, all cores busy; then the end-to-end scripts, which each start a display of
# their own, side by side (E2E_JOBS at once). Each game draws in software and keeps about two cores busy, so one
# script per two cores, and at least three at once, since each also waits on its own pauses (on two cores the whole
# set took 880 s three at a time, 1,020 s two at a time).
cd "$build_dir"
status=0
ctest --output-on-failure --timeout 600 -j "$(nproc)" -LE e2e "$@" || status=$?
# HEADLESS_ONLY=1 stops here (the sanitizer run, whose programs the end-to-end scripts do not start).
# The longest script, the kill chain, has taken up to 13 minutes with every core busy; each script bounds its
# own waits, so the limit only stops a script that hangs outside them.
[[ -n "${HEADLESS_ONLY:-}" ]] || ctest --output-on-failure --timeout 1200 -j "${E2E_JOBS:-$(( $(nproc) > 6 ? $(nproc) / 2 : 3 ))}" -L e2e "$@" || status=$?
# The scripts' output is long: their reasons again, last, where a reader of a shortened log still sees them.
if [[ $status -ne 0 ]]; then
  echo "Why the end-to-end scripts that failed stopped:"
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^failed: / { print name ": " substr($0, 9) }' \
    Testing/Temporary/LastTest*.log 2>/dev/null | tail -40 || true
fi
exit "$status"
