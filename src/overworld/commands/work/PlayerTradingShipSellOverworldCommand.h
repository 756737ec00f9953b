#pragma once
// A trading ship's selling leg: it flies to a base, sells its cargo there and, at a base that produces nothing,
// restocks with the goods the base retails (see PlayerTradingShipOrder). Finished once it has traded at the
// base, or without a base.

#include "overworld/commands/work/PlayerTradingShipOrder.h"

class PlayerTradingShipSellOverworldCommand : public PlayerTradingShipOrder
{
public:
    PlayerTradingShipSellOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, BaseOverworldObject* base)
        : PlayerTradingShipOrder(overworld, ship, base, OverworldCommandType::PlayerTradingShipSell)
    {}

    bool update(float frameTime) override;
    void sellCargo();
    void buyRetailGoods();

protected:
    void tradeAtBase() override;
};
