#pragma once
// The game state's side of the map's mode changes: the start mode after loading and leaving the map. The game
// state's strategic-map face implements it over the game state.

class MapModeHost
{
public:
    virtual ~MapModeHost() = default;
    virtual void enterDockedMode() = 0;
    // Sets the docked mode and launches from the docked base straight into space.
    virtual void launchFromDockIntoSpace() = 0;
    virtual void enterOverworldMode() = 0;
    // Sets the overworld mode and switches from the map into space with the flag.
    virtual void switchFromMapToSpace(bool flag) = 0;
};
