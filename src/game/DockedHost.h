#pragma once
// What the docked mode asks of the game state beyond every mode's host: the simulator's battles and the
// arena. Leaving the base is the Undock transition.
#include <string>

#include "game/ModeHost.h"

class DockedHost : public virtual ModeHost
{
public:
    // The scenario of that source (0 the game's, 1 the mod's, 2 to 4 custom battles) with its mission file
    // (none when empty). A scenario that cannot be read ends the simulator.
    virtual void startSimulator(int source, const std::string& scenario, const std::string& missionFile) = 0;
    // The instant-action state is pushed over the game, which is paused, not left.
    virtual void openInstantAction() = 0;

protected:
    ~DockedHost() = default;
};
