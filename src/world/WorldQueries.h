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
class Base;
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
enum class FactionType : int;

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
    static std::vector<PhysicalObject*> sortByDistanceFrom(std::vector<PhysicalObject*> list,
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

    // A candidate is hostile to a faction by its own relation to it (PhysicalObject::isHostileToFaction): a neutral
    // faction's objects are no enemies; none without a faction.
    static bool isHostileToFaction(const PhysicalObject* candidate, const Faction* faction);
    // Whether objects of faction own can be hostile to the faction: a cheap test that lets whole groups be passed
    // over before each object is asked.
    static bool mayHoldHostilesTo(const Faction* own, const Faction* faction);

    // Lists (removed objects skipped unless said otherwise).
    std::vector<PhysicalObject*> getHostileShips(const Faction* faction) const;
    std::vector<PhysicalObject*> getHostileShipsOfSize(const Faction* faction, int sizeClass) const;
    std::vector<PhysicalObject*> getHostileShipsOfSizeAtLeast(const Faction* faction, int sizeClass) const;
    // Built stations; with hostileMode only those hostile to the faction, else every built station of any faction.
    std::vector<PhysicalObject*> getCompleteStations(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getHostileStations(const Faction* faction) const;
    // Shipyard stations and transfer platforms: with hostileMode those hostile to the faction, else its own.
    std::vector<PhysicalObject*> getShipyardStationsOf(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getTransferPlatformsOf(const Faction* faction, bool hostileMode) const;
    // The stations of the base that are built (or, with built false, still being built).
    std::vector<PhysicalObject*> getStationsOfBase(const Base* base, bool built) const;
    // With hostileMode those hostile to the faction, else those of the faction.
    std::vector<PhysicalObject*> getAsteroidBasesOf(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getHostileBases(const Faction* faction) const;
    std::vector<PhysicalObject*> getGatesOf(const Faction* faction, bool hostileMode) const;
    std::vector<PhysicalObject*> getFactionAssets(const Faction* faction) const;
    std::vector<PhysicalObject*> getAsteroidsOfType(int type, bool skipClaimed) const;
    std::vector<PhysicalObject*> getLiveGates() const;
    std::vector<PhysicalObject*> getPlayerShips() const;
    std::vector<PhysicalObject*> getPlayerShipsOfClass(int shipClass) const;
    std::vector<PhysicalObject*> getPlayerCombatShips() const;
    // The player's repair ships.
    std::vector<PhysicalObject*> getShipsOfClass5() const;
    std::vector<PhysicalObject*> getShipsOfFactionTypeAndSize(int sizeClass, FactionType type) const;
    std::vector<PhysicalObject*> getShipsOfFactionTypeAndDefinition(std::uint32_t definitionHash,
                                                                    FactionType type) const;
    std::vector<PhysicalObject*> getShipsOfFaction(const Faction* faction) const; // removed included
    std::vector<PhysicalObject*> getLiveShipsOfFaction(const Faction* faction) const;
    std::vector<PhysicalObject*> getLiveShipsOfFactionOfSize(const Faction* faction, int sizeClass) const;
    std::vector<PhysicalObject*> getCompleteStationsOf(const Faction* faction) const;
    std::vector<PhysicalObject*> getShipsWithin(const Ogre::Vector3& position, float range) const;
    // Ships but the excluded one within range; with sameFactionOnly only those of the excluded ship's faction.
    std::vector<PhysicalObject*> getShipsNear(const Ogre::Vector3& position, float range,
                                              const PhysicalObject* excluded, bool sameFactionOnly) const;
    std::vector<PhysicalObject*> getAllShips() const; // removed included
    // Ships the player may command (Ship::isCommandable) but the excluded one; none while the overworld's time stands.
    std::vector<PhysicalObject*> getCommandableShips(const PhysicalObject* excluded) const;
    std::vector<PhysicalObject*> getAllCommandableShips() const;
    // Nearest first from the ship (itself left out); without one, every commandable ship in list order.
    std::vector<PhysicalObject*> getCommandableShipsByDistance(const PhysicalObject* from) const;
    std::vector<PhysicalObject*> getCommandableShipsNear(const Ogre::Vector3& position) const;
    // Ships, stations, asteroids and debris with an objective (removed included).
    std::vector<PhysicalObject*> getObjectiveObjects() const;
    // Ships and stations the object is hostile to; with onlyTargetingIt only those targeting it.
    std::vector<PhysicalObject*> getObjectsHostileTo(const PhysicalObject* object, bool onlyTargetingIt) const;
    std::vector<PhysicalObject*> getHostilesByDistance(const PhysicalObject* object, bool onlyTargetingIt) const;
    // Active missiles of another faction identifier than the object's; with onlyAimedAtIt only those aimed at it.
    std::vector<PhysicalObject*> getThreatMissiles(const PhysicalObject* object, bool onlyAimedAtIt) const;
    // Pods a pirate faction may rob (not friendly to it), or any other faction may pick up.
    std::vector<PhysicalObject*> getCargoPodsFor(const Faction* faction) const;
    std::vector<PhysicalObject*> getMinableAsteroidsInRange(const Ogre::Vector3& position, float range) const;
    // The positions of the race tracks (removed included).
    std::vector<Ogre::Vector3> getRaceTrackPositions() const;
    // Ships, pods, (active missiles), stations, planets, asteroid bases, asteroids; the excluded object taken out.
    std::vector<PhysicalObject*> getTargetableObjects(const PhysicalObject* excluded, bool withMissiles) const;

    // Nearest.
    PhysicalObject* getNearestHostileShip(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestHostileShipOfSize(const Faction* faction, const Ogre::Vector3& position, int sizeClass,
                                                bool atLeast) const;
    // As getNearestHostileShipOfSize, among the ships whose target flag is set only.
    PhysicalObject* getNearestFlaggedHostileShipOfSize(const Faction* faction, const Ogre::Vector3& position,
                                                       int sizeClass, bool atLeast) const;
    PhysicalObject* getNearestFriendlyBase(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestFriendlyBaseTo(const PhysicalObject* object) const;
    // The nearest transfer platform of the faction.
    PhysicalObject* getNearestFriendlyStation(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestShipyardStationOf(const Faction* faction, const Ogre::Vector3& position) const;
    PhysicalObject* getNearestShipOfSizeAtLeast(const Ogre::Vector3& position, int sizeClass) const;
    PhysicalObject* getNearestUnclaimedAsteroidOfDefinition(std::uint32_t definitionHash,
                                                            const Ogre::Vector3& position) const;
    PhysicalObject* getNearestCargoPodFor(const PhysicalObject* object) const;
    PhysicalObject* getNearestHostile(const PhysicalObject* object) const;
    // The nearest of getThreatMissiles and of getObjectsHostileTo, from the object: the nearest live missile of
    // another faction identifier (with onlyAimedAtIt, aimed at the object); the nearest live ship or station the
    // object is hostile to (with onlyTargetingIt, whose target is the object).
    PhysicalObject* getNearestIncomingMissile(const PhysicalObject* object, bool onlyAimedAtIt) const;
    PhysicalObject* getNearestShipMatching(const PhysicalObject* object, bool onlyTargetingIt) const;
    // The nearest object the object is hostile to, only when strictly closer than range.
    PhysicalObject* getNearestHostileWithin(const PhysicalObject* object, float range) const;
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
    // Active mines whose faction is not of the player's side (mines without a faction not counted).
    int countNonPlayerMines() const;
    int countShipsFollowing(const PhysicalObject* object) const;
    // Ships of the faction carrying the temporary-transport mark (removed included).
    int countTemporaryTransports(const Faction* faction) const;
    int countBaseStationsOfDefinition(const Base* base, std::uint32_t definitionHash) const;

    // The first ship marked as the player's ship (removed included); without one, the space ship of the
    // overworld's player ship, or null.
    Ship* getPlayerShip() const;
    // The first ship the player flies, or null.
    Ship* getCommandShip() const;
    // A ship of the player's side: of the faction "player" or owned by the player.
    bool isPlayersShip(const Ship* ship) const;

private:
    const WorldFactory& world;
};
