#include "overworld/PlayerTradingShipBuyOverworldCommand.h"

#include "overworld/ShipOverworldObject.h"

bool PlayerTradingShipBuyOverworldCommand::update(float frameTime)
{
    if (!hasBase())
        return true;
    if (stepToBase(frameTime))
        buyAtBase();
    return ship.hasCargo();
}
