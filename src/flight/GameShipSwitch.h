#pragma once
// The fleet panel as the game state gets it: the panel together with its host in the running game, which
// reaches the tactical controller that the game state hands over.
#include "flight/GameShipSwitchHost.h"
#include "flight/ShipSwitch.h"

class GameShipSwitch : public ShipSwitch
{
public:
    // The panel's constructor only subscribes its windows and never calls the host, which is made after it.
    explicit GameShipSwitch(SpaceHost& space) : ShipSwitch(gameHost), gameHost(space) {}

    void setTactical(TacticalMode* tactical) override { gameHost.setTactical(tactical); }

private:
    GameShipSwitchHost gameHost;
};
