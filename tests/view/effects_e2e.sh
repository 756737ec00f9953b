#!/usr/bin/env bash
# The screen effects on a real display: renders a scene with each effect on and off and with the fades
# (screenshots in BUILD_DIR/effect_shots), then starts the real game and checks that its main menu
# installs every effect it switches on. Usage: effects_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$1
build_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

shots="$build_dir/effect_shots"
rm -rf "$shots"
mkdir -p "$shots"
status=0
output=$(KESTRAVA_EFFECT_SHOTS="$shots" "$build_dir/tests/test_view" --gtest_filter='EffectScreenshots.*' 2>&1) ||
  status=$?
echo "$output" | tail -4
[[ $status -eq 0 ]] || { echo "$output" >&2; exit 1; }
if grep -q "SKIPPED" <<< "$output" || ! grep -qF "[  PASSED  ] 2 tests" <<< "$output"; then
  echo "the effect screenshots did not run" >&2
  exit 1
fi

enter_run_copy "$run_dir"

cc -o "$work/close_window" "$here/../support/close_window.c" -lX11
"$work/close_window" &
holder=$!
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Entering MenuState..." 120 "$game" || { cat game.out >&2; exit 1; }
sleep 3
import -window root "$build_dir/effects_e2e_menu.png"
if grep -F "not installed" OgreLogfile.log; then
  echo "the main menu switched on an effect that is not installed" >&2
  exit 1
fi
if grep -E "GLSL (compile|link)|Compiler error|Error prior to" OgreLogfile.log; then
  echo "a shader of the effects failed to build" >&2
  exit 1
fi
window=$(xdotool search --name '^Kestrava$' | head -1)
"$work/close_window" "$window"
for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
game=
[[ $status -eq 0 ]] || { echo "the game ended with status $status" >&2; cat game.out >&2; exit 1; }
echo "effects rendered on and off, fades shown, and the menu installs its effects"
