#pragma once
// What the command ship screen asks of the tactical mode: interface cues, the ship the focus is on, the
// player's built transfer platforms, and the camera and focus moves of its two buttons. The controller
// implements it; the tests record the calls.
#include <vector>

#include "frontend/InterfaceCue.h"

class Ship;
class TransferPlatform;

class CommandShipScreenHost
{
public:
    virtual void playCue(InterfaceCue cue) = 0;
    // The ship of the tactical focus, or null.
    virtual Ship* focusedShip() = 0;
    // The built transfer platforms of the player's faction, in the world's order.
    virtual std::vector<TransferPlatform*> playerTransferPlatforms() = 0;
    // The camera follows the command ship; the focus goes back to the player's ship.
    virtual void focusCommandShip() = 0;
    virtual void focusPlayerShip() = 0;

protected:
    ~CommandShipScreenHost() = default;
};
