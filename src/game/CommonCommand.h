#pragma once
// The commands of the common command set ("commonKeyMap.xml"), by their key-map ids.
enum class CommonCommand {
    Overworld = 0,
    Tactical = 1,
    TacticalModeToggle = 2,
    ShipSwitchGui = 3,
    ObjectiveGui = 4,
    TimeDilation = 5,
    AutoPilot = 6,
    SwitchToCommandShip = 7,
    LaunchFighter = 8,
    LaunchAllFighters = 9,
    Comms = 10,
    QuickSave = 11,
    AbilityUp = 12,
    AbilityDown = 13,
    AbilityActivate = 14,
    Ability0 = 15,
    Ability9 = 24,
};
