#pragma once
// The modes to return to after the in-game menu, a cutscene or the comms dialog; the entry appended last is
// the one returned to, so comms opened during a cutscene return to the cutscene. Opening the menu replaces the
// stack with the current mode; cutscenes and the comms dialog append.
#include <deque>

#include "game/GameMode.h"

class GameModeStack
{
public:
    void clear() { modes.clear(); }
    void append(GameMode mode) { modes.push_back(mode); }
    bool empty() const { return modes.empty(); }
    GameMode back() const { return modes.back(); }

    // Takes the last entry off; with an empty stack the mode comes from the objects that exist:
    // ship mode with a world and a ship controller, else docked, else the map, else `current`.
    GameMode restore(GameMode current, bool inSpace, bool hasDocked, bool hasOverworld);

private:
    std::deque<GameMode> modes;
};
