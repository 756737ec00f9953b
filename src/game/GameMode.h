#pragma once
// The game state's mode codes and the mode changes it carries out at the start of a frame.

// What the running game is doing; the codes are stored in the mode stack and reported to the
// control mapping and the missions.
enum class GameMode {
    InGameMenu = 0,
    Overworld = 1,
    Docked = 2,
    Ship = 3,
    Tactical = 4,
    MissionScreen = 5,
    Comms = 6,
    Cutscene = 7,
    MapChange = 8,
    GateTravel = 9,
    ControlMapping = 10,
    WaitingForBinding = 11,
    Difficulty = 12,
};

// The sub-screen open over the in-game menu.
enum class MenuScreen { None = 0, Load = 1, Save = 4, Options = 5, ControlMapping = 6 };

// A requested change, carried out at the start of the next frame, which then does nothing else.
enum class PendingTransition {
    SwitchOverworldSpace = 1,
    Dock = 2,
    Undock = 3,
    None = 13,
};

// The framework's start kinds (the start-type name table).
enum class StartKind {
    MainGame = 0,
    LoadGame = 1,
    InstantAction = 2,
    InstantActionMod = 3,
    ArenaStart = 4,
    SkirmishStart = 5,
    CustomBattle = 6,
};
