#pragma once
// The modes to return to after the in-game menu or the comms dialog; the front entry is the one
// returned to. Opening the menu replaces the stack with the current mode; the comms dialog appends.
#include <deque>

#include "game/GameMode.h"

class GameModeStack
{
public:
    void clear() { modes.clear(); }
    void append(GameMode mode) { modes.push_back(mode); }
    bool empty() const { return modes.empty(); }
    GameMode front() const { return modes.front(); }

    // Takes the front entry off; with an empty stack the mode comes from the objects that exist:
    // ship mode with a world and a ship controller, else docked, else the map, else `current`.
    GameMode restore(GameMode current, bool inSpace, bool hasDocked, bool hasOverworld);

private:
    std::deque<GameMode> modes;
};
