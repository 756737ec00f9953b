#pragma once
// The sector world's read-only questions: objects by unique name, lists of objects by faction, kind and place,
// the nearest of a list, and counts. Every answer is a new list (or one object, or null) in the order of the
// world's kind lists; nothing here changes a list. Nearest compares squared distances and gives ties to the
// earlier entry; ranges compare true distances strictly. Owned by the world, which forwards to it.

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class Asteroid;
class AsteroidBase;
class CargoPod;
class Debris;
class Faction;
class Gate;
class OtherPhysicalObject;
class PhysicalAttachment;
class PhysicalObject;
class Planet;
class Ship;
class Station;
class Sun;
class WorldFactory;

class WorldQueries
{
public:
    explicit WorldQueries(const WorldFactory& world) : world(world) {}

    // Nearest entry (ties to the earlier); with eraseChosen the chosen entry leaves the caller's list.
    static PhysicalObject* getNearestInList(std::vector<PhysicalObject*>& list, const Ogre::Vector3& position,
                                            bool eraseChosen);
    // Every entry equal to the excluded object is dropped first; nothing is erased otherwise.
    static PhysicalObject* getNearestInListExcept(std::vector<PhysicalObject*> list, const Ogre::Vector3& position,
                                                  const PhysicalObject* excluded);
    // Nearest first; equal distances keep their list order.
    static std::vector<PhysicalObject*> sortByDistance(std::vector<PhysicalObject*> list,
                                                       const Ogre::Vector3& position);
    // The smallest bounding-box volume; equal volumes go to the later entry.
    static PhysicalObject* getSmallestObject(const std::vector<PhysicalObject*>& list);

    // Finders by unique name (the first match, removed objects included unless "Live").
    Ship* findShipByName(const std::string& name) const;
    Station* findStationByName(const std::string& name) const;
    Gate* findGateByName(const std::string& name) const;
    Gate* findLiveGateByName(const std::string& name) const;
    AsteroidBase* findAsteroidBaseByName(const std::string& name) const;
    AsteroidBase* findAsteroidBaseByDisplayName(const std::string& name) const;
    Asteroid* findAsteroidByName(const std::string& name) const;
    CargoPod* findCargoPodByName(const std::string& name) const;
    Debris* findDebrisByName(const std::string& name) const;
    OtherPhysicalObject* findOtherObjectByName(const std::string& name) const;
    Planet* findPlanetByName(const std::string& name) const;
    PhysicalAttachment* findAttachmentByName(const std::string& name) const;
    Sun* findSunByName(const std::string& name) const;
    // Ships, stations, gates, asteroid bases, asteroids, pods, debris, others, planets, attachments, suns, in
    // that order; munitions, distant suns, dust clouds and fields are never found by name.
    PhysicalObject* findObjectByName(const std::string& name) const;

    // A candidate is hostile to a faction by the rule of PhysicalObject::isHostileTo: it has a faction, and it is
    // another faction or that faction is free for all.
    static bool isHostileToFaction(const PhysicalObject* candidate, const Faction* faction);
    // The same rule between a candidate's faction (own) and the faction.
    static bool areHostileFactions(const Faction* own, const Faction* faction);

    // Lists (removed objects skipped unless said otherwise).
    std::vector<PhysicalObject*> getHostileShips(const Faction* faction) const;
    std::vector<PhysicalObject*> getHostileShipsOfSize(const Faction* faction, int sizeClass) const;
    // Built stations; with hostileMode only those hostile to the faction, else every built station of any faction.
    std::vector<PhysicalObject*> getCompleteStations(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getHostileStations(const Faction* faction) const;
    // With hostileMode those hostile to the faction, else those of the faction.
    std::vector<PhysicalObject*> getAsteroidBasesOf(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getHostileBases(const Faction* faction) const;
    std::vector<PhysicalObject*> getGatesOf(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getFactionAssets(const Faction* faction) const;
    std::vector<PhysicalObject*> getAsteroidsOfType(int type, bool skipClaimed) const;
    std::vector<PhysicalObject*> getLiveGates() const;
    std::vector<PhysicalObject*> getPlayerShips() const;
    std::vector<PhysicalObject*> getPlayerShipsOfClass(int shipClass) const;
    std::vector<PhysicalObject*> getShipsOfFaction(const Faction* faction) const; // removed included
    std::vector<PhysicalObject*> getLiveShipsOfFaction(const Faction* faction) const;
    std::vector<PhysicalObject*> getLiveShipsOfFactionOfSize(const Faction* faction, int sizeClass) const;
    std::vector<PhysicalObject*> getCompleteStationsOf(const Faction* faction) const;
    std::vector<PhysicalObject*> getShipsWithin(const Ogre::Vector3& position, float range) const;
    std::vector<PhysicalObject*> getAllShips() const; // removed included
    // Ships the player may command (Ship::isCommandable) but the excluded one; none while the overworld's time stands.
    std::vector<PhysicalObject*> getCommandableShips(const PhysicalObject* excluded) const;
    // Ships, pods, (active missiles), stations, planets, asteroid bases, asteroids; the excluded object taken out.
    std::vector<PhysicalObject*> getTargetableObjects(const PhysicalObject* excluded, bool withMissiles) const;

    // Nearest.
    PhysicalObject* getNearestHostileShip(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestHostileBase(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestHostileStation(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestGateOf(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestGate(const Ogre::Vector3& position) const;
    PhysicalObject* getNearestShip(const Ogre::Vector3& position) const;
    PhysicalObject* getNearestAsteroid(const Ogre::Vector3& position) const;
    PhysicalObject* getNearestMinableAsteroid(const Ogre::Vector3& position) const;

    // Counts.
    int countObjectsOfFaction(const Faction* faction) const;
    int countShipsOfFactionAll(const Faction* faction) const;
    int countShipsOfClass(int shipClass) const;
    int countAsteroidsInRange(const Ogre::Vector3& position, float range) const;

    // The first ship marked as the player's ship (removed included), or null.
    Ship* getPlayerShip() const;
    // The first ship the player flies, or null.
    Ship* getCommandShip() const;
    // A ship of the player's side: of the faction "player" or owned by the player.
    bool isPlayersShip(const Ship* ship) const;

private:
    const WorldFactory& world;
};
