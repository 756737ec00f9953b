#pragma once
// What the game state asks of the docked mode (which comes with the docked mode's own code): its
// screens, its per-frame steps and its part of a save; its input comes through ModeInput. Owned by the game state while
// the player is docked.
#include <iosfwd>

#include "game/ModeInput.h"

class StrategicMap;

class DockedMode : public ModeInput
{
public:
    virtual void setOverworld(StrategicMap* map) = 0;
    // Shows the docked main screen and plays the hangar ambience.
    virtual void enter() = 0;
    // Builds the docked scene for the arriving ship and shows the main screen.
    virtual void beginDocking() = 0;
    // Shows the docked sheet again after a state pushed over the game was popped.
    virtual void resume() = 0;
    virtual void update(float seconds) = 0;
    virtual void pollCommands() = 0;
    virtual void writeXml(std::ostream& out) = 0;
    // The in-game menu key: another screen than the main one goes back to it (true) and the menu stays shut.
    virtual bool backToMainScreen() = 0;

    virtual void togglePhysicsDebug() = 0;
};
