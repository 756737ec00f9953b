#pragma once
// One leg of a player-owned trading ship's run: the flight to a base (an owned go-to-base order) and the trade
// there. The buy and the sell orders differ only in the trade they make at the base and in when they end.
//
// Purchases at a base: the base's commodities of one trade role, each once in random order; for each, while a
// pod's cost (the base's price times the capacity of the commodity's pod) is less than the player's credits and
// the ship has free cargo space, one full pod is loaded at that cost and the cost is taken from the player.
// Nothing is charged for a pod that could not be loaded.
//
// Docking: at its own base the order trades and, when the base is in the running encounter, the base launches
// the ship again after 10 s; at any other base that base just launches the ship.
//
// Edge cases: without a base (none given, or removed from the map) the order is finished at its next step; the
// removal of its base is reported as true by onObjectRemoved, so the trading ship drops the order.

#include "overworld/commands/GoToBaseOverworldCommand.h"

#include "stations/MarketTerms.h"

#include <memory>

class PlayerTradingShipOrder : public OverworldCommand
{
public:
    std::vector<Ogre::Vector3> getWaypoints() const override { return baseOrder->getWaypoints(); }
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void onShipDocked(BaseOverworldObject* dockedAt) override;
    MapOverworldObject* getTargetObject() const override { return baseOrder->getTargetObject(); }
    void applyInSpace(bool entering) override { baseOrder->applyInSpace(entering); }

    BaseOverworldObject* getBase() const { return base; }

protected:
    PlayerTradingShipOrder(Overworld& overworld, ShipOverworldObject& ship, BaseOverworldObject* base,
                           OverworldCommandType type);

    // The trade this order makes at its base.
    virtual void tradeAtBase() = 0;
    // The flight's step: true once the ship is at the base. Never true without a base.
    bool stepToBase(float frameTime);
    bool hasBase() const { return base && baseOrder->getTargetObject(); }
    void buyGoods(TradeRole role);

private:
    BaseOverworldObject* base;
    std::unique_ptr<GoToBaseOverworldCommand> baseOrder;
};
