#pragma once
// A trading ship that the player owns runs trades on its own, without end: a buy order to the nearest friendly
// base that produces anything, then, holding cargo, a sell order to the nearest friendly base that consumes a
// commodity of its hold; each order is made when the previous one is done. Bases of a faction with a paid
// ransom in force are left out. With a preferred base the first order goes there (sell when the ship has cargo,
// else buy).
//
// Edge cases: when the map offers no base the ship waits and asks again at its next step. When the base of the
// running order leaves the map the order is dropped and the next trade is chosen at the next step; the command
// itself is never dropped for it. The element names the preferred base ("preferredBase", only while there is
// one); reading takes nothing, so a reloaded command keeps the constructor's flags.

#include "overworld/commands/work/PlayerTradingShipBuyOverworldCommand.h"
#include "overworld/commands/work/PlayerTradingShipSellOverworldCommand.h"

#include <memory>

class PlayerTradingShipOverworldCommand : public OverworldCommand
{
public:
    PlayerTradingShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, BaseOverworldObject* base);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void onShipDocked(BaseOverworldObject* base) override;
    // The running buy or sell order's, or the next trade chosen when there is none.
    void applyInSpace(bool entering) override;
    // No mission greeting: only an AI that has run out of orders is given the trade again.
    void updateInSpace(float frameTime) override;

    void chooseNextTrade();
    const PlayerTradingShipBuyOverworldCommand* getBuyOrder() const { return buyOrder.get(); }
    const PlayerTradingShipSellOverworldCommand* getSellOrder() const { return sellOrder.get(); }
    BaseOverworldObject* getPreferredBase() const { return preferredBase; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* /*element*/) override {}

private:
    // Without an order of each kind, a buy or a sell order to the base as the hold decides.
    void tradeAt(BaseOverworldObject* base);

    BaseOverworldObject* preferredBase;
    std::unique_ptr<PlayerTradingShipBuyOverworldCommand> buyOrder;
    std::unique_ptr<PlayerTradingShipSellOverworldCommand> sellOrder;
};
