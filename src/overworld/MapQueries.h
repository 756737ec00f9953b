#pragma once
// Where things are on the map: nearest objects, landmarks, bases by faction, fields, ships a patrol can see,
// the discovery scan's lists and the links between map objects and in-space objects. Nearest means the smallest
// squared distance in all three axes, the first object of the searched list winning ties; containment uses
// the true distance and the object's radius. Random choices draw randomIntBelow. No query changes the lists.

#include <OgreVector.h>

#include <algorithm>
#include <vector>

class AsteroidFieldOverworldObject;
class BaseOverworldObject;
class CargoPodOverworldObject;
class DebrisFieldOverworldObject;
class FieldOverworldObject;
class Faction;
class MapObjectLists;
class MapOverworldObject;
class PhysicalObject;
class PhysicalOverworldObject;
class PlatformOverworldObject;
class ShipOverworldObject;
enum class FactionType : int;

class MapQueries
{
public:
    explicit MapQueries(const MapObjectLists& lists);

    // The nearest of the list to the point (the first of equals); with `remove` it is taken out of the list.
    template <class T>
    static T* findNearestInList(std::vector<T*>& list, const Ogre::Vector3& point, bool remove);
    template <class T>
    static T* findNearestInList(const std::vector<T*>& list, const Ogre::Vector3& point);
    // Up to k nearest of the list, nearest first; each is taken out of the list.
    template <class T>
    static std::vector<T*> takeNearest(std::vector<T*>& list, const Ogre::Vector3& point, std::size_t k);

    // Suns, gates, asteroid fields, debris fields, bases, platforms, misc objects and mission spaces.
    std::vector<MapOverworldObject*> getLandmarks() const;
    std::vector<MapOverworldObject*> getDiscoveredLandmarks() const;
    MapOverworldObject* findNearestLandmark(const Ogre::Vector3& point) const;
    MapOverworldObject* findNearestLandmarkTo(const MapOverworldObject& object) const;
    // A map point as a space position for a ship in the encounter: the lens mapping around the landmark nearest
    // to the point, or, on a map without landmarks, the plain scale of the point's offset from the reference
    // (height dropped).
    Ogre::Vector3 mapPointToSpace(const MapOverworldObject& reference, const Ogre::Vector3& point) const;
    std::vector<MapOverworldObject*> getNonShipObjects() const;
    MapOverworldObject* findNearestNonShipObjectTo(const MapOverworldObject& object) const;
    // The nearest landmark whose radius holds the point, or none.
    MapOverworldObject* findNearestObject(const Ogre::Vector3& point) const;
    // Whether any landmark's radius holds the point; the same answer as findNearestObject being some landmark,
    // in one pass without a list, for the movement step that asks it for every ship every frame.
    bool isInsideAnyLandmark(const Ogre::Vector3& point) const;
    bool isWithinReach(const Ogre::Vector3& point, float factor) const;
    bool isInsideRadiusOfTarget(const MapOverworldObject& object, const MapOverworldObject& target) const;

    // Bases.
    std::vector<BaseOverworldObject*> getBasesOfFactionType(FactionType type) const;
    std::vector<BaseOverworldObject*> getBasesOfFaction(const Faction* faction) const;
    std::vector<BaseOverworldObject*> getOtherBasesOfFaction(const BaseOverworldObject& base) const;
    // Bases such that neither side is hostile to the other.
    std::vector<BaseOverworldObject*> getFriendlyBases(const Faction* faction) const;
    BaseOverworldObject* findNearestFriendlyBase(const MapOverworldObject& ship) const;
    BaseOverworldObject* findNearestOwnBase(const MapOverworldObject& ship) const;
    BaseOverworldObject* findNearestSisterBase(const BaseOverworldObject& base) const;
    BaseOverworldObject* findNearestBaseOfFactionType(const Ogre::Vector3& point, FactionType type) const;
    BaseOverworldObject* findNearestMilitaryBase(const Ogre::Vector3& point) const;
    BaseOverworldObject* findNearestPirateBase(const Ogre::Vector3& point) const;
    BaseOverworldObject* getRandomBaseOfFactionType(FactionType type) const;
    BaseOverworldObject* pickOtherBaseOfFaction(const BaseOverworldObject& base) const;
    BaseOverworldObject* pickRandomPatrolBase() const;
    // Whether a patrolling ship may take the target on: a transport always; a ship of the player's side when
    // it is the patrol's kind of prey (ShipOverworldObject::isPatrolTargetFor); a ship of the games never; any
    // other ship.
    static bool isValidPatrolTarget(const ShipOverworldObject& patrol, const ShipOverworldObject& target);
    // Never the nearest friendly base; none with fewer than two.
    BaseOverworldObject* pickNearbyFriendlyBase(const MapOverworldObject& ship) const;
    // The only friendly base, or one of the others at random (never the nearest of several).
    BaseOverworldObject* pickDestinationBase(const MapOverworldObject& ship) const;
    // The nearest `nearest` friendly bases, then `random` more of the rest at random.
    std::vector<BaseOverworldObject*> getFriendlyBasesNear(const MapOverworldObject& object, std::size_t nearest,
                                                           std::size_t random) const;
    // A trading ship's next market: of the friendly bases whose faction has no paid ransom in force, the nearest
    // that produces anything, or the nearest that consumes a commodity of the ship's hold; none without one.
    BaseOverworldObject* findNearestProducerBase(const ShipOverworldObject& ship) const;
    BaseOverworldObject* findNearestBuyerBase(const ShipOverworldObject& ship) const;
    // The two nearest friendly bases and one more at random; the three nearest and one more.
    std::vector<BaseOverworldObject*> getCourierDestinations(const BaseOverworldObject& base) const;
    std::vector<BaseOverworldObject*> getEscortDestinations(const BaseOverworldObject& base) const;
    // Bases of the rival side not cooling down from a scout: pirates for a military base and for every side
    // other than the pirates, military bases for a pirate base.
    std::vector<BaseOverworldObject*> getScoutableBases(const BaseOverworldObject& base) const;

    // Fields.
    // One of the four cleared asteroid fields nearest to the ship, at random; none without a cleared field.
    AsteroidFieldOverworldObject* pickClearedFieldNear(const MapOverworldObject& ship) const;
    // A mining ship's field: one of the four asteroid fields nearest to it, at random, leaving out fields that
    // breed ships when the ship has escorts; none without a candidate.
    AsteroidFieldOverworldObject* pickMiningField(const ShipOverworldObject& ship) const;
    // The debris field nearest to the object: the site of a drifting-debris mission.
    DebrisFieldOverworldObject* findMissionSiteNear(const MapOverworldObject& object) const;
    // The asteroid field nearest to the point among those whose spawn faction is a pirate faction: the source of
    // the ships that ambush the player's missions. Fields spawning nothing or for another type are left out.
    AsteroidFieldOverworldObject* findNearestFieldForFaction(const Ogre::Vector3& point) const;
    // The first `count` of the asteroid fields that need scouting, nearest first.
    std::vector<AsteroidFieldOverworldObject*> getFieldsToScout(const MapOverworldObject& object, int count) const;
    std::vector<PlatformOverworldObject*> getPlatformsOfFaction(const Faction* faction) const;
    // The three platforms of the object's faction nearest to it, nearest first.
    std::vector<PlatformOverworldObject*> getNearestOwnPlatforms(const MapOverworldObject& object) const;
    // The nearest repair platform whose faction and the object's are not hostile to each other either way; none
    // without one (or when the object has no faction).
    PlatformOverworldObject* findNearestRepairPlatform(const MapOverworldObject& object) const;

    // Ships and loose objects.
    std::vector<ShipOverworldObject*> getHostileShipsTo(const MapOverworldObject& object) const;
    // The ships hired by the player that are not docked and stand within the object's radius of it.
    std::vector<ShipOverworldObject*> getHiredShipsOf(const MapOverworldObject& object) const;
    std::vector<ShipOverworldObject*> getDetectedHostileShips(const MapOverworldObject& object) const;
    ShipOverworldObject* findNearestShipOfFaction(const MapOverworldObject& ship, const Faction* faction) const;
    CargoPodOverworldObject* findNearestCargoPod(const MapOverworldObject& object) const;
    int getCargoPodCount() const;

    // Patrols.
    // The nearest of the hostile ships that are not docked and that the ship can see, a pirate leaving out the
    // ships that smuggle for its own faction; none without one.
    ShipOverworldObject* findPatrolTarget(const ShipOverworldObject& ship) const;
    // The nearest undocked transport that smuggles for the ship's faction, is not hostile to it, carries no mission
    // marker and has no escort yet; none without one.
    ShipOverworldObject* findShipToEscort(const ShipOverworldObject& ship) const;
    // A bounty hunter's next stop: one at random among the two nearest bases of a patrolled faction type, the two
    // nearest asteroid fields and the two nearest debris fields that no faction holds; none without any.
    MapOverworldObject* pickPatrolDestination(const Ogre::Vector3& point) const;
    // One of the four asteroid or debris fields nearest to the object, at random; none without a field.
    MapOverworldObject* pickFieldNear(const MapOverworldObject& object) const;
    // The nearest asteroid field held by the ship's faction; none without one.
    AsteroidFieldOverworldObject* findPatrolObject(const ShipOverworldObject& ship) const;
    // The first asteroid field, else the first debris field, that holds the ship among its field ships.
    FieldOverworldObject* findFieldOfShip(const ShipOverworldObject& ship) const;
    // The ships other than this one with their distress signal on that lie within its discovery reach.
    std::vector<ShipOverworldObject*> getShipsInDistressNear(const ShipOverworldObject& ship) const;

    // The player's discovery scan.
    std::vector<MapOverworldObject*> collectUndiscoveredObjects() const;
    std::vector<ShipOverworldObject*> collectDiscoveredShips() const;
    std::vector<MapOverworldObject*> collectDiscoveredLooseObjects() const;

    // Links between the map and space.
    MapOverworldObject* findMapObjectForPhysical(const PhysicalObject* object) const;
    // For an object that stands in its list: its in-space object; none for carried objects and other kinds.
    PhysicalObject* getPhysicalObjectOf(const MapOverworldObject& object) const;
    // Space units between the player's in-space ship and the object's; 0 when either has none.
    float getSpaceDistanceToPlayer(const MapOverworldObject& object) const;
    Ogre::Vector3 getSpaceOffsetBetween(const MapOverworldObject& a, const MapOverworldObject& b) const;

    bool isPlayerShip(const MapOverworldObject* object) const;

private:
    // The friendly bases whose faction has no paid ransom in force.
    std::vector<BaseOverworldObject*> getTradingBases(const Faction* faction) const;

    const MapObjectLists& lists;
};

template <class T>
T* MapQueries::findNearestInList(const std::vector<T*>& list, const Ogre::Vector3& point)
{
    T* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (T* candidate : list) {
        const float distance = candidate->getPosition().squaredDistance(point);
        if (nearest && distance >= nearestDistance)
            continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}

template <class T>
T* MapQueries::findNearestInList(std::vector<T*>& list, const Ogre::Vector3& point, bool remove)
{
    T* nearest = findNearestInList(static_cast<const std::vector<T*>&>(list), point);
    if (nearest && remove)
        list.erase(std::find(list.begin(), list.end(), nearest));
    return nearest;
}

template <class T>
std::vector<T*> MapQueries::takeNearest(std::vector<T*>& list, const Ogre::Vector3& point, std::size_t k)
{
    std::vector<T*> taken;
    while (taken.size() < k && !list.empty())
        taken.push_back(findNearestInList(list, point, true));
    return taken;
}
