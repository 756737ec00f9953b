#!/usr/bin/env bash
# Bad files a player may have in the run folder: a malformed definition ends the start with its
# report in a fresh game log (never the previous run's) and on stderr; a malformed layout's report
# names the layout file; an unavailable "Video Mode" in "ogre.cfg" falls back to the default
# windowed mode and the menu comes up.
# Usage: startup_faults_e2e.sh RUN_DIR BUILD_DIR (DISPLAY must be set).
set -euo pipefail
run_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/run_copy.sh"

enter_run_copy "$run_dir"

fail() {
  cat OgreLogfile.log >&2 2>/dev/null || true
  fail_with_game_output "$1"
}

# Runs the game to its end (it must fail) and checks that stderr and the log name the culprit.
expect_fatal() {
  local culprit=$1 status=0
  echo "a clean run of yesterday" > OgreLogfile.log
  timeout 120 ./Kestrava > game.out 2>&1 || status=$?
  ((status != 0 && status != 124)) || fail "the game did not fail cleanly on $culprit (status $status)"
  grep -qF "$culprit" game.out || fail "stderr does not name $culprit"
  grep -qF "$culprit" OgreLogfile.log || fail "the game log does not name $culprit"
  ! grep -qF "a clean run of yesterday" OgreLogfile.log || fail "the previous run's log was kept"
}

# 1. A malformed definition, read before the engine's log exists.
printf '<shipID attr1="broken"/>\n<name attr1="x"' > Data/Ships/brokenShip.xml
expect_fatal brokenShip.xml
rm Data/Ships/brokenShip.xml

# 2. A malformed layout.
layout=Media/GUI/layouts/Credits.layout
cp --remove-destination "$(readlink -f "$layout")" "$layout"
printf '<?xml version="1.0"?>\n<GUILayout version="4">\n<Window type="DefaultWindow" name="Credits">\n' > "$layout"
expect_fatal Credits.layout
cp "$run_dir/$layout" "$layout"

# 3. A video mode the render system does not offer.
sed -i 's/^Video Mode=.*/Video Mode=99999 x 77/' ogre.cfg
rm -f OgreLogfile.log
./Kestrava > game.out 2>&1 &
game=$!
wait_for_log OgreLogfile.log "Entering MenuState..." 120 "$game" || fail "no menu after an unavailable video mode"
grep -qF "Video Mode '99999 x 77' is not available; using the default windowed mode" OgreLogfile.log ||
  fail "no log line for the unavailable video mode"
! grep -q '^Video Mode=99999' ogre.cfg || fail "the unavailable mode was stored again"
echo "startup faults handled"
