/*
 * Keeps a trading ship busy by holding one buy or sell order at a time and forwarding steps,
 * waypoints, removals and docking to it. The hold decides which kind comes next: empty means buy,
 * loaded means sell. When an order ends, loses its base or docks, its pointer is cleared, and the
 * next choice follows at once or at a later step. The update never reports an end, so the command
 * runs until something outside it stops it.
 */
#include "overworld/commands/work/PlayerTradingShipOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"

PlayerTradingShipOverworldCommand::PlayerTradingShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                     BaseOverworldObject* base)
    : OverworldCommand(overworld, ship, OverworldCommandType::PlayerTradingShip), preferredBase(base)
{
    if (base)
        tradeAt(base);
}

// Fills one pointer and leaves the other alone, so both must be empty beforehand; otherwise update
// would step the buy order and keep the sell order waiting.
void PlayerTradingShipOverworldCommand::tradeAt(BaseOverworldObject* base)
{
    if (ship.hasCargo())
        sellOrder = std::make_unique<PlayerTradingShipSellOverworldCommand>(overworld, ship, base);
    else
        buyOrder = std::make_unique<PlayerTradingShipBuyOverworldCommand>(overworld, ship, base);
}

bool PlayerTradingShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (buyOrder) {
        if (buyOrder->update(frameTime)) {
            // Cleared before choosing, because the choice may put a new buy order in this same
            // pointer; clearing afterwards would destroy it.
            buyOrder.reset();
            chooseNextTrade();
        }
        return false;
    }
    if (sellOrder) {
        if (sellOrder->update(frameTime)) {
            sellOrder.reset();
            chooseNextTrade();
        }
        return false;
    }
    chooseNextTrade();
    return false;
}

void PlayerTradingShipOverworldCommand::chooseNextTrade()
{
    const bool selling = ship.hasCargo();
    BaseOverworldObject* next =
        selling ? overworld.queries().findNearestBuyerBase(ship) : overworld.queries().findNearestProducerBase(ship);
    if (next)
        tradeAt(next);
}

std::vector<Ogre::Vector3> PlayerTradingShipOverworldCommand::getWaypoints() const
{
    if (buyOrder)
        return buyOrder->getWaypoints();
    if (sellOrder)
        return sellOrder->getWaypoints();
    return {};
}

bool PlayerTradingShipOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object == preferredBase)
        preferredBase = nullptr;
    // The order whose base is gone is dropped; the next step chooses the next trade.
    if (buyOrder && buyOrder->onObjectRemoved(object))
        buyOrder.reset();
    if (sellOrder && sellOrder->onObjectRemoved(object))
        sellOrder.reset();
    return false;
}

void PlayerTradingShipOverworldCommand::onShipDocked(BaseOverworldObject* base)
{
    if (buyOrder) {
        buyOrder->onShipDocked(base);
        // Docking ends the order even if it traded nothing or the ship docked elsewhere; the next
        // update picks again from what the hold then contains.
        buyOrder.reset();
        return;
    }
    if (sellOrder) {
        sellOrder->onShipDocked(base);
        sellOrder.reset();
    }
}

void PlayerTradingShipOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (preferredBase)
        writeXmlString(out, "preferredBase", preferredBase->getName(), 2);
}

void PlayerTradingShipOverworldCommand::applyInSpace(bool entering)
{
    if (buyOrder)
        buyOrder->applyInSpace(entering);
    else if (sellOrder)
        sellOrder->applyInSpace(entering);
    else
        chooseNextTrade();
}

void PlayerTradingShipOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    reapplyWhenIdleInSpace();
}
