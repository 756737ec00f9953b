/*
 * Makes one trade on arrival and then ends, even when nothing could be sold, unlike the buying
 * leg.
 */
#include "overworld/commands/work/PlayerTradingShipSellOverworldCommand.h"

#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

bool PlayerTradingShipSellOverworldCommand::update(float frameTime)
{
    if (!hasBase())
        return true;
    if (!stepToBase(frameTime))
        return false;
    tradeAtBase();
    return true;
}

void PlayerTradingShipSellOverworldCommand::tradeAtBase()
{
    // Selling comes first so that its proceeds and the freed space are there for the restocking.
    sellCargo();
    buyRetailGoods();
}

void PlayerTradingShipSellOverworldCommand::sellCargo()
{
    ship.sellCargoAtBase(getBase());
}

void PlayerTradingShipSellOverworldCommand::buyRetailGoods()
{
    if (!getBase()->market().getResourcesWithCostType(TradeRole::Producer).empty())
        return;
    buyGoods(TradeRole::Retailer);
}
