// The sector world's notices while an encounter runs: what changes hands in space changes hands on the map.
#include "overworld/encounters/MapWorldLink.h"

#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "objects/CargoPod.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"

namespace {

// The first object of the list linked to the in-space object, or null.
template <class T>
T* linkedIn(const std::vector<T*>& list, const PhysicalObject* object)
{
    for (T* candidate : list)
        if (candidate->getPhysicalObject() == object)
            return candidate;
    return nullptr;
}

} // namespace

ShipOverworldObject* MapWorldLink::findMapShipForPhysical(const PhysicalObject* object) const
{
    if (!object)
        return nullptr;
    if (ShipOverworldObject* ship = linkedIn(lists.ships, object))
        return ship;
    for (const ShipOverworldObject* carrier : lists.ships)
        if (ShipOverworldObject* member = linkedIn(carrier->collectFleet(), object))
            return member;
    return registry.findShipByName(object->getName());
}

void MapWorldLink::onShipCaptured(Faction& capturer, PhysicalObject* object)
{
    if (frame.isSimulator())
        return;
    if (MapOverworldObject* taken = queries.findMapObjectForPhysical(object))
        taken->setFaction(&capturer);
}

// Only the kinds whose map objects follow their in-space object's side: platforms, ships and cargo pods.
void MapWorldLink::registerSpaceObject(PhysicalObject* object)
{
    if (!object || frame.isSimulator())
        return;
    const ObjectType type = object->getObjectType();
    if (type != ObjectType::Station && type != ObjectType::Ship && type != ObjectType::CargoPod)
        return;
    if (MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object))
        mapObject->setFaction(object->getFaction());
}

// A base handed over in space (captured, or given up to another side) is handed over on the map too.
void MapWorldLink::handleSpaceObjectEvent(PhysicalObject* object)
{
    if (!object || frame.isSimulator())
        return;
    if (BaseOverworldObject* base = registry.findBaseOfSpaceObject(object))
        base->setFaction(object->getFaction());
}

// Without a map object the in-space object takes the side itself, so a follower changes sides either way.
void MapWorldLink::setFactionOf(PhysicalObject* object, Faction* faction)
{
    if (!object || !faction)
        return;
    if (MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object))
        mapObject->setFaction(faction);
    else
        object->setFaction(faction);
}

// The player's faction is read from the player's map ship whenever it is asked for: nothing is kept to refresh.
void MapWorldLink::refreshPlayerFactions() {}

void MapWorldLink::onStationEvent(PhysicalObject* carrier, PhysicalObject* pod)
{
    if (!carrier || !pod)
        return;
    auto* mapShip = dynamic_cast<ShipOverworldObject*>(registry.findObjectByName(carrier->getName()));
    if (!mapShip)
        return;
    if (CargoPodOverworldObject* mapPod = linkedIn(lists.cargoPods, pod)) {
        mapPod->pullCargoFromSpace();
        mapShip->pickUpCargoPod(mapPod);
    }
}

void MapWorldLink::onObjectAtStation(PhysicalObject* object, PhysicalObject* station)
{
    if (!object || frame.isSimulator())
        return;
    missionLife.onEscortArrived(object->getName());
    ShipOverworldObject* mapShip = findMapShipForPhysical(object);
    BaseOverworldObject* base = registry.findBaseOfSpaceObject(station);
    if (mapShip && base)
        mapShip->dockAt(base);
}

void MapWorldLink::onSpaceObjectEvent(const std::string& carrierName, PhysicalObject* object)
{
    auto* mapShip = dynamic_cast<ShipOverworldObject*>(registry.findObjectByName(carrierName));
    if (!mapShip || !object)
        return;
    if (AsteroidOverworldObject* rock = linkedIn(lists.asteroids, object))
        mapShip->takeAsteroid(rock);
    else
        mapShip->onAsteroidPickedUpInSpace(*object);
}

void MapWorldLink::onSpaceObjectRemoved(PhysicalObject* object)
{
    if (!object || frame.isSimulator())
        return;
    for (ShipOverworldObject* ship : lists.ships) {
        AsteroidOverworldObject* rock = ship->getCarriedAsteroid();
        if (!rock || rock->getPhysicalObject() != object)
            continue;
        ship->releaseCarriedAsteroid();
        lists.asteroids.push_back(rock);
        return;
    }
}

std::vector<TurretMount> MapWorldLink::getFollowersOfPhysical(PhysicalObject* ship)
{
    const ShipOverworldObject* mapShip = findMapShipForPhysical(ship);
    return mapShip ? mapShip->getTurretList() : std::vector<TurretMount>{};
}

// A pod the map knows only as a pod of a ship's hold was let go in space: it leaves that hold for the map.
void MapWorldLink::releaseHoldPod(PhysicalObject* object)
{
    auto* pod = dynamic_cast<CargoPod*>(object);
    if (!pod)
        return;
    for (ShipOverworldObject* ship : lists.ships) {
        const Ship* carrier = ship->getShip();
        if (carrier && pod->isAttachedObject(carrier)) {
            ship->releasePodInSpace(*pod);
            return;
        }
    }
}
