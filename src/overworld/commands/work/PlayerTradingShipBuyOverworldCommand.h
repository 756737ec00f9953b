#pragma once
// A trading ship's buying leg: it flies to a base and buys what the base produces (see PlayerTradingShipOrder).
// The order is finished as soon as the ship carries cargo, or without a base; a ship that reached its base and
// could buy nothing keeps trying there.

#include "overworld/commands/work/PlayerTradingShipOrder.h"

class PlayerTradingShipBuyOverworldCommand : public PlayerTradingShipOrder
{
public:
    PlayerTradingShipBuyOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, BaseOverworldObject* base)
        : PlayerTradingShipOrder(overworld, ship, base, OverworldCommandType::PlayerTradingShipBuy)
    {}

    bool update(float frameTime) override;
    void buyAtBase() { buyGoods(TradeRole::Producer); }

protected:
    void tradeAtBase() override { buyAtBase(); }
};
