/*
 * Keeps two first-come queues of ships and passes ships given for repair to a launcher. A ship
 * asks whether it is next, which also enters it in the queue, and it must leave the queue
 * afterwards so that the one behind it can move up. The queues hold plain pointers and do not own
 * the ships.
 */
#include "stations/RepairStation.h"

#include "data/Station_LibraryObject.h"
#include "framework/ListHelpers.h"
#include "ships/Ship.h"
#include "stations/DockedShipLauncher.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Joining before looking at the front means the queue cannot be empty when front() is read.
bool joinAndCheckFirst(std::vector<Ship*>& queue, Ship* ship)
{
    if (std::find(queue.begin(), queue.end(), ship) == queue.end())
        queue.push_back(ship);
    return queue.front() == ship;
}

} // namespace

RepairStation::RepairStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                             Base* parentBase, Station_LibraryObject* definition, bool built,
                             const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                             std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    start();
}

RepairStation::~RepairStation() = default;

void RepairStation::onConstructionFinished()
{
    commission();
    const ShipyardRecord& arms = stationDefinition->shipyard;
    // The launcher exists only from this point on, so the other methods check for null before
    // using it.
    launcher = std::make_unique<DockedShipLauncher>(this, world, arms.dockingArms, arms.dockingArmsEnd);
}

void RepairStation::operate(float seconds)
{
    operatingStep(seconds);
    if (launcher)
        launcher->update(seconds);
}

bool RepairStation::canRepair(const Ship* ship) const
{
    // A null ship does not fit; a ship exactly at the limit does.
    return ship && ship->getSizeClass() <= stationDefinition->maxRepairClass;
}

Ogre::Vector3 RepairStation::getRepairPoint() const
{
    // The definition gives the point relative to the platform, so it is turned with the platform
    // before its position is added.
    return getPosition() + getOrientation() * stationDefinition->repairPosition;
}

void RepairStation::joinRepairQueue(Ship* ship)
{
    if (ship && std::find(repairQueue.begin(), repairQueue.end(), ship) == repairQueue.end())
        repairQueue.push_back(ship);
}

bool RepairStation::isNextForRepair(Ship* ship)
{
    return ship && joinAndCheckFirst(repairQueue, ship);
}

bool RepairStation::isNextForOversizeRepair(Ship* ship)
{
    return ship && joinAndCheckFirst(oversizeQueue, ship);
}

void RepairStation::leaveRepairQueue(const Ship* ship)
{
    // Removing one entry is enough, since both ways of joining refuse a ship that is already
    // queued.
    eraseFirst(repairQueue, ship);
}

void RepairStation::leaveOversizeQueue(const Ship* ship)
{
    eraseFirst(oversizeQueue, ship);
}

bool RepairStation::handOverShip(Ship* ship)
{
    return world && world->handOverToOverworld(ship, this);
}

bool RepairStation::isRepairBayIdle() const
{
    // A platform that has no launcher yet counts as idle.
    return !launcher || !launcher->isLaunching();
}

void RepairStation::requestRepair(Ship* ship)
{
    if (ship && launcher)
        launcher->addShip(ship);
}

void RepairStation::forgetObject(PhysicalObject* object)
{
    Station::forgetObject(object);
    if (!eraseFirst(repairQueue, object))
        eraseFirst(oversizeQueue, object);
    if (launcher)
        launcher->onObjectRemoved(object);
}
