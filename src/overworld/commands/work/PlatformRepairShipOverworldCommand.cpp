/*
 * Ties a repair ship to a platform: the constructor enters the ship in the platform's list, and
 * the destructor takes it out if the platform is still known and on the map. In between, update
 * keeps stepping one leg towards the platform, and in space the order depends on whether that leg
 * has arrived.
 */
#include "overworld/commands/work/PlatformRepairShipOverworldCommand.h"

#include "overworld/MapObjectLists.h"
#include "overworld/Overworld.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

PlatformRepairShipOverworldCommand::PlatformRepairShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                       PlatformOverworldObject* platform)
    : OverworldCommand(overworld, ship, OverworldCommandType::PlatformRepairShip), platform(platform)
{
    // A ship that already has a primary command gets this one as a secondary.
    setPrimary(!ship.hasPrimaryCommand());
    // Without a platform nothing is listed and no leg is made, so the first update ends the
    // command.
    if (!platform)
        return;
    platform->addRepairShip(ship);
    leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, platform);
    leg->setArrivalDistance(platform->getRadius() * platformArrivalShare);
}

PlatformRepairShipOverworldCommand::~PlatformRepairShipOverworldCommand()
{
    // The list is asked about the bare pointer before the platform is used, since a removed
    // platform may already be freed.
    if (platform && overworld.lists().holds(platform))
        platform->removeRepairShip(ship);
}

bool PlatformRepairShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!platform || !leg)
        return true;
    // The arrival result is dropped on purpose: arriving does not end the service, and later steps
    // keep the ship with its platform.
    leg->update(frameTime);
    return false;
}

std::vector<Ogre::Vector3> PlatformRepairShipOverworldCommand::getWaypoints() const
{
    if (!platform)
        return {};
    return {platform->getPosition()};
}

MapOverworldObject* PlatformRepairShipOverworldCommand::getTargetObject() const
{
    return platform;
}

bool PlatformRepairShipOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != platform)
        return false;
    leg.reset();
    // Cleared so that the destructor does not reach for the removed platform.
    platform = nullptr;
    return true;
}

void PlatformRepairShipOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (platform)
        writeXmlString(out, "repairPlatform", platform->getName(), 2);
}

void PlatformRepairShipOverworldCommand::applyInSpace(bool entering)
{
    if (!leg)
        return;
    if (!leg->hasArrived()) {
        leg->applyInSpace(entering);
        return;
    }
    Ship* inSpace = ship.getShip();
    PhysicalObject* station = platform ? platform->getPhysicalObject() : nullptr;
    if (inSpace && station)
        inSpace->orderOnObject(station, false, false);
}
