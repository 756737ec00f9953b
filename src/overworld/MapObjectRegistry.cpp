/*
 * Looks up map objects by name across the per-kind lists of MapObjectLists and cuts an object's
 * ties to the rest of the map when it leaves. Lookups are linear walks that give the first match
 * or null. Apart from removeFromShipList, the removals go through unregisterObject, which clears
 * the references that other objects hold and then tells the listeners. removeObject deletes
 * afterwards, while the asteroid, cargo pod and deferred ship paths leave the object alive for its
 * next holder. Deferred ships queue in the shared lists until processDeferredRemovals runs, so a
 * walk over the ships is not disturbed by one of them leaving.
 */
#include "overworld/MapObjectRegistry.h"

#include "overworld/MapObjectLists.h"
#include "overworld/MapRemovalListener.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"

#include <algorithm>

namespace {

// Compares whole names and stops at the first hit, so of two objects sharing a name in one list
// only the earlier one can be found this way.
template <class T>
T* findNamed(const std::vector<T*>& list, const std::string& name)
{
    for (T* object : list) {
        if (object->getName() == name)
            return object;
    }
    return nullptr;
}

// Every physical object of the twelve lists, in list order.
std::vector<PhysicalOverworldObject*> physicalObjects(const MapObjectLists& lists)
{
    // Inserting converts each pointer to the base type, which needs the full class definitions
    // included above. The result is a snapshot: later changes to the lists do not show in it.
    std::vector<PhysicalOverworldObject*> objects;
    objects.insert(objects.end(), lists.suns.begin(), lists.suns.end());
    objects.insert(objects.end(), lists.gates.begin(), lists.gates.end());
    objects.insert(objects.end(), lists.bases.begin(), lists.bases.end());
    objects.insert(objects.end(), lists.platforms.begin(), lists.platforms.end());
    objects.insert(objects.end(), lists.asteroids.begin(), lists.asteroids.end());
    objects.insert(objects.end(), lists.debris.begin(), lists.debris.end());
    objects.insert(objects.end(), lists.cargoPods.begin(), lists.cargoPods.end());
    objects.insert(objects.end(), lists.ships.begin(), lists.ships.end());
    return objects;
}

} // namespace

// Keeps references to both arguments, so they must outlive the registry.
MapObjectRegistry::MapObjectRegistry(MapObjectLists& lists, MapFactions& factions) : lists(lists), factions(factions) {}

// The chain of early returns sets the priority between kinds. A ship and a piece of debris with
// the same name give the ship, because ships are searched first; reordering the calls changes
// which object a shared name finds.
PhysicalOverworldObject* MapObjectRegistry::findPhysicalObjectByName(const std::string& name) const
{
    if (PhysicalOverworldObject* found = findNamed(lists.suns, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.gates, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.bases, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.platforms, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.ships, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.asteroids, name))
        return found;
    if (PhysicalOverworldObject* found = findNamed(lists.debris, name))
        return found;
    return findNamed(lists.cargoPods, name);
}

MapOverworldObject* MapObjectRegistry::findObjectByName(const std::string& name) const
{
    if (MapOverworldObject* found = findPhysicalObjectByName(name))
        return found;
    if (MapOverworldObject* found = findNamed(lists.asteroidFields, name))
        return found;
    if (MapOverworldObject* found = findNamed(lists.debrisFields, name))
        return found;
    if (MapOverworldObject* found = findNamed(lists.miscObjects, name))
        return found;
    return findNamed(lists.missionSpaces, name);
}

ShipOverworldObject* MapObjectRegistry::findShipByName(const std::string& name) const
{
    if (ShipOverworldObject* found = findNamed(lists.ships, name))
        return found;
    // Fleet members are tried only after the whole ship list has failed, so a ship on the map wins
    // over a fleet member of the same name, even one whose leader stands earlier in the list.
    for (const ShipOverworldObject* ship : lists.ships) {
        if (ShipOverworldObject* member = ship->findFleetMemberByName(name))
            return member;
    }
    return nullptr;
}

BaseOverworldObject* MapObjectRegistry::findBaseByName(const std::string& name) const
{
    return findNamed(lists.bases, name);
}

PlatformOverworldObject* MapObjectRegistry::findPlatformByName(const std::string& name) const
{
    return findNamed(lists.platforms, name);
}

DebrisOverworldObject* MapObjectRegistry::findDebrisByName(const std::string& name) const
{
    return findNamed(lists.debris, name);
}

AsteroidFieldOverworldObject* MapObjectRegistry::findFieldByName(const std::string& name) const
{
    return findNamed(lists.asteroidFields, name);
}

BaseOverworldObject* MapObjectRegistry::findBaseOfSpaceObject(const PhysicalObject* spaceObject) const
{
    for (BaseOverworldObject* base : lists.bases) {
        // Without the null test, a null argument would match the first base that has no space
        // object at the moment.
        if (spaceObject && base->getPhysicalObject() == spaceObject)
            return base;
    }
    return nullptr;
}

void MapObjectRegistry::removeObject(MapOverworldObject* object)
{
    if (!object)
        return;
    // The handler runs while the object is still intact and registered. It is optional, and
    // calling an empty std::function would throw, hence the test.
    if (removalHandler)
        removalHandler(*object);
    // Must come before the delete: the holders and listeners receive a reference to a live object
    // here, and drop their pointers to it before the memory goes.
    unregisterObject(*object);
    delete object;
}

// Works on the lists as they stand, so an object that is still listed is also asked to forget
// itself. That happens to deferred ships, while asteroids and pods are taken out of their lists
// beforehand.
void MapObjectRegistry::unregisterObject(MapOverworldObject& object)
{
    const bool ransomKind = object.getKind() == MapObjectKind::Platform || object.getKind() == MapObjectKind::Ship;
    // Paid ransoms are looked up for platforms and ships only. The kind check is also what makes
    // the static_cast below valid, since both kinds are physical objects.
    if (ransomKind) {
        const auto* physical = static_cast<const PhysicalOverworldObject*>(&object);
        for (const auto& faction : factions.records())
            faction->removePaidRansomObject(physical);
    }
    for (AsteroidFieldOverworldObject* field : lists.asteroidFields)
        field->removeFieldShip(&object);
    for (DebrisFieldOverworldObject* field : lists.debrisFields)
        field->removeFieldShip(&object);
    for (BaseOverworldObject* base : lists.bases)
        base->forgetObject(object);
    for (PlatformOverworldObject* platform : lists.platforms)
        platform->forgetObject(object);
    for (ShipOverworldObject* ship : lists.ships)
        ship->forgetMapObject(object);
    // An attack the leaving object announced can no longer land: its attacker would be gone.
    if (auto* attacker = dynamic_cast<const PhysicalOverworldObject*>(&object)) {
        for (PhysicalOverworldObject* target : physicalObjects(lists))
            target->forgetAttacker(attacker);
    }
    // Walks a copy of the list, so a listener may add or remove listeners from inside its callback
    // without invalidating the loop. One removed midway is still called in this round.
    for (MapRemovalListener* listener : std::vector<MapRemovalListener*>(listeners))
        listener->onMapObjectUnregistered(object);
}

bool MapObjectRegistry::removeAsteroid(AsteroidOverworldObject* asteroid)
{
    // The result of take decides whether anything happens: an asteroid that is not in the list
    // returns false, and no holder or listener is told.
    if (!asteroid || !MapObjectLists::take(lists.asteroids, asteroid))
        return false;
    unregisterObject(*asteroid);
    return true;
}

bool MapObjectRegistry::removeCargoPod(CargoPodOverworldObject* pod)
{
    // Same order as for asteroids: out of the list first, then unregistered. On true the pod is
    // still allocated and the caller has to see to it.
    if (!pod || !MapObjectLists::take(lists.cargoPods, pod))
        return false;
    unregisterObject(*pod);
    return true;
}

void MapObjectRegistry::deferRemoval(ShipOverworldObject* ship)
{
    const auto& pending = lists.deferredRemovals;
    // Null and ships already queued are ignored. A ship queued twice would otherwise be handed to
    // the fleet twice.
    if (ship && std::find(pending.begin(), pending.end(), ship) == pending.end())
        lists.deferredRemovals.push_back(ship);
}

void MapObjectRegistry::processDeferredRemovals()
{
    // Takes entries from the front until none are left, so a ship queued while another is being
    // unregistered is handled in the same call. Each entry is erased before its ship is processed;
    // without a player ship the request is therefore dropped, not kept for a later call.
    while (!lists.deferredRemovals.empty()) {
        ShipOverworldObject* ship = lists.deferredRemovals.front();
        lists.deferredRemovals.erase(lists.deferredRemovals.begin());
        // Without a player ship to take it, the ship stays on the map rather than being lost.
        if (!lists.playerShip)
            continue;
        unregisterObject(*ship);
        // The ship leaves the map's list before the fleet gets it, so it is not in both places
        // when addToFleet runs.
        lists.ships.erase(std::remove(lists.ships.begin(), lists.ships.end(), ship), lists.ships.end());
        lists.playerShip->addToFleet(ship);
    }
}

void MapObjectRegistry::removeFromShipList(ShipOverworldObject* ship)
{
    // Nobody is notified here, so references held by fields, bases or other ships stay as they
    // are. Use unregisterObject when those have to go too.
    MapObjectLists::take(lists.ships, ship);
}

void MapObjectRegistry::addListener(MapRemovalListener* listener)
{
    // A listener added twice is stored once, so it hears each event once and a single
    // removeListener call is enough. The registry does not own listeners; they should remove
    // themselves before they are destroyed.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void MapObjectRegistry::removeListener(MapRemovalListener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}
