/*
 * Steps the flight, buys on arrival, and judges the end by the hold, not by the purchase.
 */
#include "overworld/commands/work/PlayerTradingShipBuyOverworldCommand.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

bool PlayerTradingShipBuyOverworldCommand::update(float frameTime)
{
    if (!hasBase())
        return true;
    if (stepToBase(frameTime))
        buyAtBase();
    return ship.hasCargo();
}
