/*
 * Brings a damaged ship to its provider through one leg and decides at each step whether it is
 * done. On the way only the health is checked, so a ship that recovers early finishes without
 * arriving; after arrival the timed repair tick runs before that check. The flag set by the tick
 * also picks the in-space order and is saved with the command. A missing leg counts as finished.
 */
#include "overworld/commands/work/GoToRepairOverworldCommand.h"

#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "stations/RepairStation.h"

namespace {

// The kind is tested before the cast, so a null object or a provider that is no platform, such as
// a repair ship, gives null and the callers skip their platform work.
PlatformOverworldObject* asPlatform(MapOverworldObject* object)
{
    if (!object || object->getKind() != MapObjectKind::Platform)
        return nullptr;
    return static_cast<PlatformOverworldObject*>(object);
}

} // namespace

GoToRepairOverworldCommand::GoToRepairOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       MapOverworldObject* provider)
    : OverworldCommand(overworld, ship, OverworldCommandType::GoToRepair)
{
    setPrimary(true);
    // Without a provider no leg is made, and the first update ends the command through
    // checkRepaired.
    if (provider)
        leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, provider);
}

bool GoToRepairOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (leg && leg->update(frameTime))
        return repairTick();
    return checkRepaired();
}

bool GoToRepairOverworldCommand::repairTick()
{
    tickTimer -= frameTime;
    if (tickTimer > 0.0f)
        return false;
    // The timer is set anew and the overshoot dropped: steps of 0.4 s tick after 1.2 s, not after
    // 1.0 s. Between ticks the health is not checked.
    tickTimer = tickSeconds;
    // Cleared at each tick and set again only if the platform grants the repair, so the flag falls
    // when the ship is no longer served.
    beingRepaired = false;
    if (PlatformOverworldObject* platform = asPlatform(getTargetObject())) {
        if (platform->requestRepair(ship)) {
            // At a hundredth per tick, a ship at 0.50 health needs about 49 granted ticks to reach
            // 0.99.
            ship.repairFraction(platformRepairShare);
            beingRepaired = true;
        }
    }
    return checkRepaired();
}

bool GoToRepairOverworldCommand::checkRepaired()
{
    if (!leg)
        return true;
    if (ship.getHealthFraction() < repairedFraction)
        return false;
    // The queue has to be left before the command ends, or the finished ship would keep its place
    // ahead of others.
    if (PlatformOverworldObject* platform = asPlatform(getTargetObject()))
        platform->removeFromRepairQueue(ship);
    beingRepaired = false;
    return true;
}

std::vector<Ogre::Vector3> GoToRepairOverworldCommand::getWaypoints() const
{
    if (!leg)
        return {Ogre::Vector3::ZERO};
    return leg->getWaypoints();
}

void GoToRepairOverworldCommand::clearTarget()
{
    if (leg)
        leg->clearTarget();
}

bool GoToRepairOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // Compared before the reset, since afterwards the leg's target can no longer be asked for.
    if (!leg || &object != leg->getTargetObject())
        return false;
    leg.reset();
    return true;
}

void GoToRepairOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (const MapOverworldObject* provider = getTargetObject())
        writeXmlString(out, "repairProvider", provider->getName(), 2);
    if (beingRepaired)
        writeXmlInt(out, "bBeingRepaired", 1, 2);
}

void GoToRepairOverworldCommand::readOwnXml(XmlNode* element)
{
    beingRepaired = readChildXmlBool(element, "bBeingRepaired");
}

void GoToRepairOverworldCommand::applyInSpace(bool entering)
{
    if (!leg)
        return;
    const PlatformOverworldObject* platform = asPlatform(leg->getTargetObject());
    // Until a tick has been granted, the ship still counts as travelling and takes the leg's
    // order, even if it goes to a platform.
    if (!beingRepaired || !platform) {
        leg->applyInSpace(entering);
        return;
    }
    Ship* inSpace = ship.getShip();
    PhysicalObject* station = platform->getPhysicalObject();
    if (!inSpace || !station)
        return;
    inSpace->orderOnObject(station, false, false);
    // The map already has the ship in the bay: one that fits is put there at once rather than flown through.
    if (const auto* bay = dynamic_cast<const RepairStation*>(station); bay && bay->canRepair(inSpace))
        inSpace->stopUsingRepairPlatform();
}

void GoToRepairOverworldCommand::updateInSpace(float frameTime)
{
    const Ship* inSpace = beginInSpaceStep(frameTime);
    if (!inSpace)
        return;
    // Here the in-space ship's own health counts, not the map object's, and it has to be above
    // 0.99 rather than equal to it.
    if (!leg || !leg->getTargetObject() || inSpace->getHealthFraction() > repairedFraction) {
        // Ended last: nothing of this command is used after the ship lets it go.
        ship.endCurrentCommand();
        return;
    }
    reapplyWhenIdleInSpace();
}
