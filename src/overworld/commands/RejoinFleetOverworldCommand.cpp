/*
 * Wraps a flight to the leader and queues the ship for removal from the map once that flight
 * reports arrival. In space the removal is queued without waiting for arrival.
 */
#include "overworld/commands/RejoinFleetOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"

RejoinFleetOverworldCommand::RejoinFleetOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                         ShipOverworldObject* leader)
    : OverworldCommand(overworld, ship, OverworldCommandType::RejoinFleet), leader(leader)
{
    setPrimary(true);
    if (leader)
        leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, leader);
}

bool RejoinFleetOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // Both are tested because clearTarget empties only the leader and leaves the inner flight in
    // place.
    if (!leader || !leg)
        return true;
    if (!leg->update(frameTime))
        return false;
    overworld.registry().deferRemoval(&ship);
    return true;
}

void RejoinFleetOverworldCommand::applyInSpace(bool entering)
{
    if (leg)
        leg->applyInSpace(entering);
}

void RejoinFleetOverworldCommand::updateInSpace(float frameTime)
{
    overworld.registry().deferRemoval(&ship);
    standardUpdateInSpace(frameTime);
}

std::vector<Ogre::Vector3> RejoinFleetOverworldCommand::getWaypoints() const
{
    return leg ? leg->getWaypoints() : std::vector<Ogre::Vector3>{};
}

bool RejoinFleetOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != leader)
        return false;
    // The inner flight was built with the same pointer, so it goes together with the leader and
    // cannot follow a removed object.
    leader = nullptr;
    leg.reset();
    return true;
}

MapOverworldObject* RejoinFleetOverworldCommand::getTargetObject() const
{
    return leader;
}

void RejoinFleetOverworldCommand::writeOwnXml(std::ostream& out) const
{
    // Saved by name, since a pointer means nothing after loading and targets are resolved by name.
    if (leader)
        writeXmlString(out, "fleetLeader", leader->getName(), 0);
}
