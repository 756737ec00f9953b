#!/usr/bin/env bash
# The include-direction check on a tree of one-include files: each row names the including file, the
# include and whether the check must refuse it. Needs no build.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-includes.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each row gets a file of its own in one tree, and the check runs once over the tree.
rows=()
expect() {
    local file=$1 include=$2 verdict=$3
    [[ "${file##*/}" == A.cpp ]] && file="${file%/*}/A${#rows[@]}.cpp"
    mkdir -p "$work/${file%/*}"
    printf '#include "%s"\n' "$include" >"$work/$file"
    rows+=("$file|$include|$verdict")
}

# A mode reaches other modes and the game state only through the game's interfaces.
expect src/tactical/A.cpp overworld/B.h fails
expect src/editor/A.cpp missions/B.h fails
expect src/tactical/A.cpp game/GameState.h fails
expect src/docked/A.cpp game/FrameworkGameShell.h fails
expect src/tactical/A.cpp flight/Radar.h fails
expect src/tactical/A.cpp game/GameMode.h passes
expect src/tactical/A.cpp tactical/B.h passes
expect src/overworld/A.cpp world/WorldQueries.h passes
# The simulation never includes a mode, the game, the view or the framework object.
expect src/world/A.cpp game/GameState.h fails
expect src/ships/A.cpp flight/ShipController.h fails
expect src/ai/A.cpp tactical/B.h fails
expect src/world/A.cpp view/CameraMotion.h fails
expect src/world/A.cpp framework/OgreFramework.h fails
expect src/world/A.cpp objects/Ship.h passes
expect src/stations/A.cpp data/DataLibrary.h passes
# Platform includes only itself; the framework's helpers add only platform.
expect src/platform/A.cpp framework/Hash.h fails
expect src/platform/A.cpp platform/System.h passes
expect src/framework/A.cpp frontend/Options.h fails
expect src/framework/A.cpp data/DataLibrary.h fails
expect src/framework/A.cpp framework/OgreFramework.h fails
expect src/framework/A.cpp framework/../game/GameState.h fails
expect src/framework/A.cpp ../game/GameState.h fails
# The framework object and the program entry include every subsystem.
expect src/framework/OgreFramework.cpp frontend/Options.h passes
expect src/framework/GameStartUp.cpp editor/InstantState.h passes
# Data and the menus add the framework; the game includes no mode.
expect src/data/A.cpp frontend/Options.h fails
expect src/data/A.cpp world/WorldFactory.h fails
expect src/frontend/A.cpp data/DataLibrary.h passes
expect src/frontend/A.cpp game/InterfaceSoundCues.h fails
expect src/frontend/A.cpp framework/GameStartUp.h fails
expect src/game/A.cpp editor/InstantState.h fails
expect src/game/A.cpp world/WorldFactory.h passes
expect src/game/A.cpp Local.h passes
# A folder the check does not know fails until it is given a layer.
expect src/newfolder/A.cpp platform/System.h fails

report=$'\n'$(python3 "$check" "$work" 2>&1 || true)
failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r file include verdict <<<"$row"
    got=passes
    [[ "$report" == *$'\n'"$file:1:"* || "$report" == *$'\n'"${file%/*}: a folder with no layer"* ]] && got=fails
    if [[ "$got" != "$verdict" ]]; then
        echo "FAIL: $file including \"$include\" $got, expected it $verdict" >&2
        failures=$((failures + 1))
    fi
done
if ((failures)); then
    echo "$failures of ${#rows[@]} rows wrong" >&2
    exit 1
fi
echo "All ${#rows[@]} rows as expected."
