#!/usr/bin/env bash
# A start whose plugins.cfg loads no render system must end with the error report on stderr and in
# the log and a non-zero status: no hang, no crash, no silent exit.
# Usage: startup_no_render_system_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

enter_run_copy "$run_dir"
rm plugins.cfg
grep -v 'RenderSystem_' "$run_dir/plugins.cfg" > plugins.cfg

status=0
timeout 60 ./Kestrava > game.out 2> game.err || status=$?
if ((status == 0 || status == 124 || status >= 128)); then
  echo "expected an error exit, got status $status" >&2
  cat game.err >&2
  exit 1
fi
grep -q "An exception has occurred!" game.err || { echo "no error report on stderr" >&2; cat game.err >&2; exit 1; }
grep -q "OpenGL Rendering Subsystem" game.err || { echo "the report does not name the render system" >&2; exit 1; }
grep -q "OpenGL Rendering Subsystem' is not loaded" OgreLogfile.log || { echo "the log lacks the error" >&2; exit 1; }
if grep -q "App initialized!" OgreLogfile.log; then
  echo "the start-up went on after the error" >&2
  exit 1
fi
echo "missing render system reported with status $status"
