#pragma once
// The commands of the tactical command set, by id (the index in the command set's names); the mouse
// buttons and keys of tactical mode are looked up in the set and arrive here as one of these.

enum class TacticalCommand : int {
    MouseSelect = 0,
    MouseOrbit = 1,
    Highlight = 2,
    ToggleHud = 3,
    Attack = 4,
    CancelWait = 5,
    DesignateGroup0 = 6, // to DesignateGroup0 + 9
    SelectGroup0 = 16,   // to SelectGroup0 + 9
    SelectPlayer = 26,   // select_player .. select_non_combat_ships: the special selections -1 to -6
    SelectNonCombatShips = 31,
    CreateNav = 32,
    SelectNav0 = 33,
    SelectNav1 = 34, // to SelectNav1 + 8
    Delete = 43,
    Follow = 44,
    Hold = 45,
    Idle = 46,
    Turn = 47,
    Patrol = 48,
    Move = 49,
    AttackMove = 50,
    Wait = 51,
    SwitchToThisShip = 52,
    Foreward = 53,
    Backward = 54,
    Up = 55,
    Down = 56,
    Right = 57,
    Left = 58,
    None = 59,
};

// The one modifier that counts for a tactical command: shift over ctrl over alt.
enum class TacticalModifier : int {
    None = 0,
    Shift = 1,
    Ctrl = 2,
    Alt = 3,
};
