/*
 * Steps towards the base, buys on arrival and finishes once the ship has cargo or no base is left.
 */
#include "overworld/commands/trade/PlayerTradingShipBuyOverworldCommand.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

bool PlayerTradingShipBuyOverworldCommand::update(float frameTime)
{
    if (!hasBase())
        return true;
    if (stepToBase(frameTime))
        buyAtBase();
    return ship.hasCargo();
}
