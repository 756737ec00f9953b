#!/usr/bin/env python3
"""Fails, naming the file and line, on an include under src/ that goes against the layers: who may include whom.

Each layer lists the folders it may include. The build links the same layers as separate libraries, so an
include this check lets through still has to link; this check catches the wrong direction before the build
and says which rule it broke. Needs no build: it reads the sources only.
"""
import pathlib
import re
import sys

SIMULATION = {"world", "objects", "ships", "weapons", "ai", "stations"}
MODES = {"overworld", "tactical", "missions", "docked", "editor"}
GAME = {"game", "flight"}

# The framework object and the program entry own and register everything, so they may include every
# subsystem; every other file of framework/ is a helper that adds only platform/.
FRAMEWORK_OBJECT = {
    # The framework object: creates and deletes the definition library, the unlock manager, the settings
    # and the control mapping, and keeps the music, cues and screen effects for the states.
    "src/framework/OgreFramework.cpp",
    "src/framework/OgreFramework.h",
    # The framework object's own window listener; it reports window events to the framework object.
    "src/framework/KestravaWindowEventListener.cpp",
    "src/framework/KestravaWindowEventListener.h",
    # The main loop's services over the framework object's window, timer and input.
    "src/framework/FrameworkLoopServices.cpp",
    "src/framework/FrameworkLoopServices.h",
    # The game's start-up: starts the framework object and registers every app state (menus, game, editor).
    "src/framework/GameStartUp.cpp",
    "src/framework/GameStartUp.h",
    # The shipped program's mode factory: makes the mode objects, so it includes the modes.
    "src/framework/ProgramModeFactory.cpp",
    "src/framework/ProgramModeFactory.h",
    # The program entry.
    "src/framework/Main.cpp",
}

# Headers of the framework object: built with the menus (it creates the settings and the control mapping),
# so only the layers built above the menus reach it.
FRAMEWORK_OBJECT_HEADERS = {
    "framework/OgreFramework.h",
    "framework/KestravaWindowEventListener.h",
    "framework/FrameworkLoopServices.h",
}
# Only the program entry starts the game.
PROGRAM_ENTRY_HEADERS = {"framework/GameStartUp.h"}

# Concrete managers that a mode reaches through the interfaces the game state hands it.
MODE_DENIED_HEADERS = {
    "game/GameState.h": "reach the game state through the host interface it hands the mode",
    "game/FrameworkGameShell.h": "reach the shell through game/GameShell.h",
}

BELOW_MENUS = {"platform", "framework", "data"}
ALLOWED = {
    "platform": {"platform"},
    "framework": {"platform", "framework"},
    "data": {"platform", "framework", "data"},
    "frontend": {"platform", "framework", "data", "frontend"},
    "view": {"platform", "framework", "data", "view"},
    "simulation": {"platform", "framework", "data"} | SIMULATION,
    "game": {"platform", "framework", "data", "frontend", "view"} | SIMULATION | GAME,
}
MODE_ALLOWED = {"platform", "framework", "data", "frontend", "view", "game"} | SIMULATION

OUR_FOLDERS = {"platform", "framework", "data", "frontend", "view"} | SIMULATION | GAME | MODES
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    folder = path.split("/")[1]
    if folder in SIMULATION:
        return "simulation"
    if folder in GAME:
        return "game"
    return folder


def why(layer, folder):
    if layer == "platform":
        return "platform/ includes only the standard library, third-party libraries and platform/"
    if layer == "framework":
        return "the framework's helpers add only platform/; only the framework object and the program entry " \
               "include the subsystems"
    if layer in ("data", "frontend"):
        return f"{layer}/ adds only framework/ and data/ (and platform/)"
    if layer == "view":
        return "view/ adds only framework/ and data/ (and platform/)"
    if layer == "simulation":
        return "the simulation never includes a mode, the game, the menus or the view; call up through an " \
               "interface kept beside the caller"
    if layer == "game":
        return "the game never includes a mode; modes reach each other only through the game state"
    if folder in MODES:
        return "a mode never includes another mode; modes reach each other only through the game state"
    return f"a mode links the simulation and the game's interfaces only, not {folder}/"


def check_include(path, target):
    """The broken rule for one include, or None when it is allowed."""
    if path in FRAMEWORK_OBJECT:
        return None
    folder = target.split("/")[0]
    if ".." in target.split("/"):
        return "name the include by its path from src/, so that this check sees its layer"
    if "/" not in target or folder not in OUR_FOLDERS:
        return None
    layer = layer_of(path)
    if target in PROGRAM_ENTRY_HEADERS:
        return "only the program entry includes the game's start-up"
    if target in FRAMEWORK_OBJECT_HEADERS and (layer in BELOW_MENUS or layer == "simulation"):
        return "the framework object is built above data/ and the menus; this layer cannot reach it"
    if layer in MODES:
        if folder == layer:
            return None
        if target in MODE_DENIED_HEADERS:
            return f"a mode does not include the concrete {target}: {MODE_DENIED_HEADERS[target]}"
        return None if folder in MODE_ALLOWED else why(layer, folder)
    return None if folder in ALLOWED[layer] else why(layer, folder)


def check_file(root, file):
    path = file.relative_to(root).as_posix()
    problems = []
    with open(file, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            rule = check_include(path, match.group(1))
            if rule:
                problems.append(f'{path}:{number}: includes "{match.group(1)}": {rule}')
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    src = root / "src"
    unknown = sorted(p.name for p in src.iterdir() if p.is_dir() and p.name not in OUR_FOLDERS)
    problems = [f"src/{name}: a folder with no layer; add it to scripts/check-includes.py" for name in unknown]
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    for file in files:
        if file.relative_to(src).parts[0] in OUR_FOLDERS:
            problems += check_file(root, file)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"Include check: {len(problems)} problem(s) against the layers.", file=sys.stderr)
        return 1
    print(f"Include check: {len(files)} sources follow the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
