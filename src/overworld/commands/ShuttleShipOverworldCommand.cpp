/*
 * Flies a ship from base to base with one inner order that is given a new base for each hop.
 * Arrival is handled in two places, in update for the flight on the map and in onShipDocked for
 * docking. Both settle the fare before picking the next base, because the pick can overwrite the
 * distance bonus the fare depends on. The inner order can be absent, when no base was found or its
 * base was removed, so its users test for it.
 */
#include "overworld/commands/ShuttleShipOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "framework/XmlWrite.h"

ShuttleShipOverworldCommand::ShuttleShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship)
    : OverworldCommand(overworld, ship, OverworldCommandType::Shuttle)
{
    setPrimary(true);
    setDeactivateOnEnd(!ship.isPlayerSide() && !ship.isHiredByPlayer());
    pickNextBase();
}

void ShuttleShipOverworldCommand::pickNextBase()
{
    BaseOverworldObject* next = overworld.queries().pickNearbyFriendlyBase(ship);
    if (next)
        setShuttleBase(next);
}

void ShuttleShipOverworldCommand::setShuttleBase(MapOverworldObject* base)
{
    if (baseOrder)
        baseOrder->setBase(base);
    else
        baseOrder = std::make_unique<GoToBaseOverworldCommand>(overworld, ship, base);
    const MapOverworldObject* target = baseOrder->getTargetObject();
    // Until passengers are aboard the bonus keeps its value, 0 for a new shuttle. With them, a
    // base 1000 units away gives 330.
    if (passengersPickedUp && target)
        distanceBonus = static_cast<int>(ship.getPosition().distance(target->getPosition()) * distanceBonusShare);
}

bool ShuttleShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // Without an order the whole step goes to finding a base; the flight starts with the next
    // step.
    if (!baseOrder) {
        pickNextBase();
        return false;
    }
    if (!baseOrder->update(frameTime))
        return false;
    // Ships of other factions end here, before any fare is settled.
    if (ship.getFactionType() != FactionType::Player)
        return true;
    payFare();
    pickNextBase();
    return false;
}

void ShuttleShipOverworldCommand::payFare()
{
    // The first arrival only boards passengers and pays nothing. The flag is set before the next
    // base is picked, so the coming hop already earns a bonus.
    if (!passengersPickedUp) {
        passengersPickedUp = true;
        return;
    }
    // Capacity 10, bonus 330 and trading factor 1.5 give 1800 + 495 = 2295 credits.
    const float fare = static_cast<float>(ship.getShipDefinition().passangerCapacity * farePerPassenger) +
                       static_cast<float>(distanceBonus) * ship.hold().getTradingFactor();
    const int credits = static_cast<int>(fare);
    ship.hold().addProfit(credits);
    overworld.economy().addPlayerCredits(credits, true);
}

void ShuttleShipOverworldCommand::onShipDocked(BaseOverworldObject* base)
{
    payFare();
    if (base)
        base->relaunchIfInSpace(ship);
    pickNextBase();
}

std::vector<Ogre::Vector3> ShuttleShipOverworldCommand::getWaypoints() const
{
    return baseOrder ? baseOrder->getWaypoints() : std::vector<Ogre::Vector3>{};
}

MapOverworldObject* ShuttleShipOverworldCommand::getTargetObject() const
{
    return baseOrder ? baseOrder->getTargetObject() : nullptr;
}

void ShuttleShipOverworldCommand::clearTarget()
{
    if (baseOrder)
        baseOrder->clearTarget();
}

bool ShuttleShipOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // The next base is gone: the shuttle picks another at its next step.
    if (baseOrder && baseOrder->onObjectRemoved(object))
        baseOrder.reset();
    // False keeps the shuttle order itself alive, as only the current hop is lost.
    return false;
}

void ShuttleShipOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (const MapOverworldObject* base = getTargetObject())
        writeXmlString(out, "goToBase", base->getName(), 2);
    if (distanceBonus > 0)
        writeXmlInt(out, "distanceBonus", distanceBonus, 2);
    if (passengersPickedUp)
        writeXmlBool(out, "bPassangersPickedUp", true, 2);
}

void ShuttleShipOverworldCommand::readOwnXml(XmlNode* element)
{
    // The base is set first, while a newly made command has no passengers yet, so no bonus is
    // worked out from the loaded position; the saved bonus and flag then follow.
    if (MapOverworldObject* base = overworld.registry().findObjectByName(readChildXmlString(element, "goToBase")))
        setShuttleBase(base);
    distanceBonus = readChildXmlInt(element, "distanceBonus");
    passengersPickedUp = readChildXmlBool(element, "bPassangersPickedUp");
}

void ShuttleShipOverworldCommand::applyInSpace(bool entering)
{
    if (baseOrder)
        baseOrder->applyInSpace(entering);
}

void ShuttleShipOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    if (isIdleInSpace())
        pickNextBase();
    else if (baseOrder && ship.getShip())
        baseOrder->updateInSpace(frameTime);
}
