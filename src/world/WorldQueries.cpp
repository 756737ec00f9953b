/*
 * Answers questions about the objects in the world: which match a rule, which lies closest, how
 * many there are. List queries walk the world's per-kind lists through one shared filter and
 * return fresh vectors of base pointers, and the nearest-object queries then reduce such a vector
 * to a single entry. Nothing is cached, so a result fits only the moment it was asked for, and the
 * pointers still belong to the world. Whether objects marked as removed are skipped differs
 * between queries, so check that before swapping one for another.
 */
#include "world/WorldQueries.h"

#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/StationType.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// The faction type whose members fight each other.

template <class Object>
Object* firstNamed(const std::vector<Object*>& list, const std::string& name)
{
    // Removed objects are not skipped, and with duplicate names the earliest entry in the list
    // wins.
    for (Object* object : list)
        if (object->getName() == name)
            return object;
    // An unknown name gives null, so callers have to test the result.
    return nullptr;
}

// Appends every entry of the list that `keep` accepts; removed objects only when `withRemoved`.
template <class Object, class Keep>
void collect(std::vector<PhysicalObject*>& out, const std::vector<Object*>& list, bool withRemoved, Keep keep)
{
    // The removed test comes first, so `keep` never runs on a removed object unless `withRemoved`
    // lets it in. Matches are appended in list order and `out` is not cleared, which lets several
    // calls build one combined result.
    for (Object* object : list)
        if ((withRemoved || !object->isRemoved()) && keep(object))
            out.push_back(object);
}

// Shorthand for a filter that accepts everything, leaving the removed flag as the only reason to
// skip an entry.
template <class Object>
void collectLive(std::vector<PhysicalObject*>& out, const std::vector<Object*>& list)
{
    collect(out, list, false, [](Object*) { return true; });
}

// Compares faction pointers, not relations, so an allied faction does not match. A null faction
// matches exactly the objects that have no faction.
auto ofFaction(const Faction* faction)
{
    return [faction](const PhysicalObject* object) { return object->getFaction() == faction; };
}

// Wraps the null-safe static test, so a null faction yields a filter that accepts nothing.
auto hostileTo(const Faction* faction)
{
    return [faction](const PhysicalObject* object) { return WorldQueries::isHostileToFaction(object, faction); };
}

// Switches one query between two meanings: objects hostile to the faction, or objects belonging to
// it. With a null faction the first accepts nothing and the second accepts objects without a
// faction.
auto hostileOrOf(const Faction* faction, bool hostileMode)
{
    return [faction, hostileMode](const PhysicalObject* object) {
        return hostileMode ? WorldQueries::isHostileToFaction(object, faction) : object->getFaction() == faction;
    };
}

// Looks at the whole list without testing the removed flag, so a count can exceed the size of the
// matching live list.
template <class Object>
int countOf(const std::vector<Object*>& list, const Faction* faction)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), ofFaction(faction)));
}

} // namespace

// Linear scan for the closest entry, returning null for an empty list. With `eraseChosen` the
// winner is also taken out of the caller's vector, so repeated calls hand out entries from near to
// far. Entries must not be null, because each is asked for its position.
PhysicalObject* WorldQueries::getNearestInList(std::vector<PhysicalObject*>& list, const Ogre::Vector3& position,
                                               bool eraseChosen)
{
    if (list.empty())
        return nullptr;
    size_t best = 0;
    // Squared distances rank the same way as real ones and save a square root per entry.
    float bestDistance = list[0]->getPosition().squaredDistance(position);
    for (size_t i = 1; i < list.size(); ++i) {
        const float distance = list[i]->getPosition().squaredDistance(position);
        // The strict comparison keeps the earlier entry on a tie: squared distances 9, 4, 4 choose
        // index 1, not index 2.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // The pointer has to be read before the erase, which shifts later entries into this slot.
    PhysicalObject* chosen = list[best];
    if (eraseChosen)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
    return chosen;
}

// Takes the list by value, so dropping the excluded entry leaves the caller's vector as it was.
// Every occurrence of `excluded` goes, and the result is null if nothing else remains.
PhysicalObject* WorldQueries::getNearestInListExcept(std::vector<PhysicalObject*> list, const Ogre::Vector3& position,
                                                     const PhysicalObject* excluded)
{
    list.erase(std::remove(list.begin(), list.end(), excluded), list.end());
    return getNearestInList(list, position, false);
}

// Selection sort from near to far on a private copy of the list. Its cost grows with the square of
// the list's length, since every round searches and erases in what remains.
std::vector<PhysicalObject*> WorldQueries::sortByDistanceFrom(std::vector<PhysicalObject*> list,
                                                              const Ogre::Vector3& position)
{
    // Runs parallel to `list`: entry i holds the squared distance of object i. Each distance is
    // measured only once, however many rounds follow.
    std::vector<float> distances;
    distances.reserve(list.size());
    for (PhysicalObject* object : list)
        distances.push_back(object->getPosition().squaredDistance(position));
    std::vector<PhysicalObject*> sorted;
    sorted.reserve(list.size());
    while (!list.empty()) {
        // The first minimum is taken, so equally distant objects keep their order. For squared
        // distances 25, 4, 9 the picks are index 1, then index 1 of the remaining 25, 9, then
        // index 0, giving 4, 9, 25.
        const auto nearest = std::min_element(distances.begin(), distances.end()) - distances.begin();
        sorted.push_back(list[static_cast<size_t>(nearest)]);
        // Both vectors must lose the same index, or later distances would be credited to the wrong
        // objects.
        list.erase(list.begin() + nearest);
        distances.erase(distances.begin() + nearest);
    }
    return sorted;
}

// Keeps a running smallest by volume and returns null for an empty list. Because equal volumes
// replace the current choice, the last of equals wins: volumes 5, 3, 3 give the third object.
PhysicalObject* WorldQueries::getSmallestObject(const std::vector<PhysicalObject*>& list)
{
    PhysicalObject* smallest = nullptr;
    for (PhysicalObject* object : list)
        if (!smallest || object->getVolume() <= smallest->getVolume())
            smallest = object;
    return smallest;
}

Ship* WorldQueries::findShipByName(const std::string& name) const
{
    return firstNamed(world.getShips(), name);
}
Station* WorldQueries::findStationByName(const std::string& name) const
{
    return firstNamed(world.getStations(), name);
}
Gate* WorldQueries::findGateByName(const std::string& name) const
{
    return firstNamed(world.getGates(), name);
}
// Unlike findGateByName, this passes over a removed gate and goes on searching, so a live gate
// later in the list with the same name is still found.
Gate* WorldQueries::findLiveGateByName(const std::string& name) const
{
    for (Gate* gate : world.getGates())
        if (!gate->isRemoved() && gate->getName() == name)
            return gate;
    return nullptr;
}
AsteroidBase* WorldQueries::findAsteroidBaseByName(const std::string& name) const
{
    return firstNamed(world.getAsteroidBases(), name);
}
// Matches the display name instead of the internal name, and does not skip removed bases.
AsteroidBase* WorldQueries::findAsteroidBaseByDisplayName(const std::string& name) const
{
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getDisplayName() == name)
            return base;
    return nullptr;
}
Asteroid* WorldQueries::findAsteroidByName(const std::string& name) const
{
    return firstNamed(world.getAsteroids(), name);
}
CargoPod* WorldQueries::findCargoPodByName(const std::string& name) const
{
    return firstNamed(world.getCargoPods(), name);
}
Debris* WorldQueries::findDebrisByName(const std::string& name) const
{
    return firstNamed(world.getDebris(), name);
}
OtherPhysicalObject* WorldQueries::findOtherObjectByName(const std::string& name) const
{
    return firstNamed(world.getOtherObjects(), name);
}
Planet* WorldQueries::findPlanetByName(const std::string& name) const
{
    return firstNamed(world.getPlanets(), name);
}
PhysicalAttachment* WorldQueries::findAttachmentByName(const std::string& name) const
{
    return firstNamed(world.getAttachments(), name);
}
Sun* WorldQueries::findSunByName(const std::string& name) const
{
    return firstNamed(world.getSuns(), name);
}

// Searches across kinds by chaining the single-kind lookups. If a ship and a station share a name,
// the ship is returned, so reordering the checks changes which object a shared name refers to.
PhysicalObject* WorldQueries::findObjectByName(const std::string& name) const
{
    // Kinds asked in this order; the first that knows the name answers.
    if (PhysicalObject* found = findShipByName(name))
        return found;
    if (PhysicalObject* found = findStationByName(name))
        return found;
    if (PhysicalObject* found = findGateByName(name))
        return found;
    if (PhysicalObject* found = findAsteroidBaseByName(name))
        return found;
    if (PhysicalObject* found = findAsteroidByName(name))
        return found;
    if (PhysicalObject* found = findCargoPodByName(name))
        return found;
    if (PhysicalObject* found = findDebrisByName(name))
        return found;
    if (PhysicalObject* found = findOtherObjectByName(name))
        return found;
    if (PhysicalObject* found = findPlanetByName(name))
        return found;
    if (PhysicalObject* found = findAttachmentByName(name))
        return found;
    // Last kind in the chain, so its null is also the answer for a name nobody has.
    return findSunByName(name);
}

// Asks the candidate for its own view of the faction, so hostility is decided per object rather
// than by faction relation alone. A null faction makes nothing hostile; the candidate itself must
// not be null.
bool WorldQueries::isHostileToFaction(const PhysicalObject* candidate, const Faction* faction)
{
    return faction && candidate->isHostileToFaction(faction);
}

// Judges at faction level whether members of `own` could be hostile to `faction`, without looking
// at any object. Only the relation held by `own` is read, not the one in the other direction, and
// a null on either side answers no.
bool WorldQueries::mayHoldHostilesTo(const Faction* own, const Faction* faction)
{
    if (!own || !faction)
        return false;
    // A ship marked hostile to the player attacks the player's side whatever its faction's relation.
    return faction->getType() == FactionType::Player || own->getRelation(*faction) == FactionRelation::Hostile;
}

std::vector<PhysicalObject*> WorldQueries::getHostileShips(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, hostileTo(faction));
    return out;
}

// Exact size match; getHostileShipsOfSizeAtLeast takes larger ships as well.
std::vector<PhysicalObject*> WorldQueries::getHostileShipsOfSize(const Faction* faction, int sizeClass) const
{
    std::vector<PhysicalObject*> out;
    // Capturing by reference is fine here because collect finishes with the filter before this
    // method returns.
    collect(out, world.getShips(), false,
            [&](const Ship* ship) { return ship->getSizeClass() == sizeClass && isHostileToFaction(ship, faction); });
    return out;
}

// Lists live stations whose construction is finished. The faction matters only in hostile mode;
// otherwise built stations of all owners are returned, and getCompleteStationsOf is the query that
// filters by owner.
std::vector<PhysicalObject*> WorldQueries::getCompleteStations(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getStations(), false, [&](const Station* station) {
        return station->isBuilt() && (!hostileMode || isHostileToFaction(station, faction));
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getHostileStations(const Faction* faction) const
{
    return getCompleteStations(faction, true);
}

// In hostile mode this lists bases hostile to the faction, otherwise the bases it owns.
std::vector<PhysicalObject*> WorldQueries::getAsteroidBasesOf(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getAsteroidBases(), false, hostileOrOf(faction, hostileMode));
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getHostileBases(const Faction* faction) const
{
    return getAsteroidBasesOf(faction, true);
}

// Uses the same two modes as getAsteroidBasesOf, applied to gates.
std::vector<PhysicalObject*> WorldQueries::getGatesOf(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getGates(), false, hostileOrOf(faction, hostileMode));
    return out;
}

// Builds the candidate list and reduces it to the closest entry, or null when there is none. The
// erase flag only touches the local vector, so it has no effect outside; the other nearest-object
// queries work the same way.
PhysicalObject* WorldQueries::getNearestHostileShip(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getHostileShips(faction);
    return getNearestInList(candidates, position, true);
}

PhysicalObject* WorldQueries::getNearestHostileBase(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getHostileBases(faction);
    return getNearestInList(candidates, position, true);
}

PhysicalObject* WorldQueries::getNearestHostileStation(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getHostileStations(faction);
    return getNearestInList(candidates, position, true);
}

// Collects live bases, then stations, then ships into one list, so the result is grouped by kind.
// Unfinished stations are included, since only the owner is tested.
std::vector<PhysicalObject*> WorldQueries::getFactionAssets(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getAsteroidBases(), false, ofFaction(faction));
    collect(out, world.getStations(), false, ofFaction(faction));
    collect(out, world.getShips(), false, ofFaction(faction));
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getAsteroidsOfType(int type, bool skipClaimed) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getAsteroids(), false, [type, skipClaimed](const Asteroid* asteroid) {
        // `skipClaimed` narrows the result when true; when false, claimed and unclaimed asteroids
        // both pass.
        return asteroid->getAsteroidType() == type && !(skipClaimed && asteroid->isClaimed());
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getLiveGates() const
{
    std::vector<PhysicalObject*> out;
    collectLive(out, world.getGates());
    return out;
}

// Accepts a ship by either of two signs: its own ownership mark, or a faction whose identifier
// hashes to the player's. A marked ship therefore counts whatever its faction, and a ship without
// a faction can still qualify through the mark.
bool WorldQueries::isPlayersShip(const Ship* ship) const
{
    // Hashed once on the first call and reused, because this test runs for every ship in several
    // queries.
    static const unsigned int playerHash = hashString("player");
    const Faction* faction = ship->getFaction();
    return ship->isPlayerOwned() || (faction && faction->getIdentifierHash() == playerHash);
}

std::vector<PhysicalObject*> WorldQueries::getPlayerShips() const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, [this](const Ship* ship) { return isPlayersShip(ship); });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getPlayerShipsOfClass(int shipClass) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [this, shipClass](const Ship* ship) { return isPlayersShip(ship) && ship->getShipClass() == shipClass; });
    return out;
}

// Keeps removed ships in the result, which is its one difference from getLiveShipsOfFaction.
std::vector<PhysicalObject*> WorldQueries::getShipsOfFaction(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), true, ofFaction(faction));
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getLiveShipsOfFaction(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, ofFaction(faction));
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getLiveShipsOfFactionOfSize(const Faction* faction, int sizeClass) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, [faction, sizeClass](const Ship* ship) {
        return ship->getSizeClass() == sizeClass && ship->getFaction() == faction;
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getCompleteStationsOf(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getStations(), false,
            [faction](const Station* station) { return station->isBuilt() && station->getFaction() == faction; });
    return out;
}

// The limit is exclusive: with a range of 100, a ship at exactly 100 is left out.
std::vector<PhysicalObject*> WorldQueries::getShipsWithin(const Ogre::Vector3& position, float range) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [&position, range](const Ship* ship) { return ship->getPosition().distance(position) < range; });
    return out;
}

// Copies the whole list, removed ships included, converting each pointer to the base type.
std::vector<PhysicalObject*> WorldQueries::getAllShips() const
{
    // Both iterators must belong to the same container, so this relies on getShips() giving access
    // to one list and not a new copy per call.
    return {world.getShips().begin(), world.getShips().end()};
}

// Gathers live objects kind by kind, not by distance. Gates, debris, attachments and suns are not
// among the kinds asked, so a new targetable kind has to be added here by hand.
std::vector<PhysicalObject*> WorldQueries::getTargetableObjects(const PhysicalObject* excluded, bool withMissiles) const
{
    std::vector<PhysicalObject*> out;
    collectLive(out, world.getShips());
    collectLive(out, world.getCargoPods());
    // Missiles live in several pools, each with its own active list, so they are gathered pool by
    // pool.
    if (withMissiles)
        for (const auto& pool : world.getMunitionPools().missiles())
            collectLive(out, pool.active);
    collectLive(out, world.getStations());
    collectLive(out, world.getPlanets());
    collectLive(out, world.getAsteroidBases());
    collectLive(out, world.getAsteroids());
    // One pass at the end removes the excluded object whatever its kind. A null `excluded` matches
    // no collected entry and removes nothing.
    out.erase(std::remove(out.begin(), out.end(), excluded), out.end());
    return out;
}

PhysicalObject* WorldQueries::getNearestGateOf(const Faction* faction, const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> gates;
    collect(gates, world.getGates(), false, ofFaction(faction));
    return getNearestInList(gates, position, true);
}

PhysicalObject* WorldQueries::getNearestGate(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> gates = getLiveGates();
    return getNearestInList(gates, position, true);
}

PhysicalObject* WorldQueries::getNearestShip(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> ships;
    collectLive(ships, world.getShips());
    return getNearestInList(ships, position, true);
}

// Claimed asteroids count here too, unlike in getNearestMinableAsteroid.
PhysicalObject* WorldQueries::getNearestAsteroid(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> asteroids = getAsteroidsOfType(0, false);
    return getNearestInList(asteroids, position, true);
}

// The type and claim filter is the one getMinableAsteroidsInRange uses, so the two should change
// together.
PhysicalObject* WorldQueries::getNearestMinableAsteroid(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> asteroids = getAsteroidsOfType(1, true);
    return getNearestInList(asteroids, position, true);
}

// Adds up bases, stations and ships, with removed ones counted. A faction with 2 bases, 3 stations
// and 4 ships, one of them removed, gives 9 here, while getFactionAssets lists 8.
int WorldQueries::countObjectsOfFaction(const Faction* faction) const
{
    return countOf(world.getAsteroidBases(), faction) + countOf(world.getStations(), faction) +
           countShipsOfFactionAll(faction);
}

int WorldQueries::countShipsOfFactionAll(const Faction* faction) const
{
    return countOf(world.getShips(), faction);
}

// Counts only the player's live ships of the class, since it measures the list from
// getPlayerShipsOfClass.
int WorldQueries::countShipsOfClass(int shipClass) const
{
    return static_cast<int>(getPlayerShipsOfClass(shipClass).size());
}

// Counts just the unclaimed asteroids that getMinableAsteroidsInRange accepts, not all asteroids
// nearby.
int WorldQueries::countAsteroidsInRange(const Ogre::Vector3& position, float range) const
{
    return static_cast<int>(getMinableAsteroidsInRange(position, range).size());
}

// Returns the first ship marked as the player's, without testing the removed flag, and otherwise
// asks the overworld. Null remains possible, so callers must check.
Ship* WorldQueries::getPlayerShip() const
{
    for (Ship* ship : world.getShips())
        if (ship->isPlayerShip())
            return ship;
    // A sector whose ships name none (a save without the mark, a map's placed ships) falls back to the map's.
    OverworldLink* overworld = world.getOverworld();
    // The overworld hands back a general physical object; the cast turns it into null if it is not
    // a ship.
    return overworld ? dynamic_cast<Ship*>(overworld->getPlayerPhysicalObject()) : nullptr;
}

// Reads a different flag from getPlayerShip, the one for being under player control, and has no
// fallback: with no such ship the answer is null.
Ship* WorldQueries::getCommandShip() const
{
    for (Ship* ship : world.getShips())
        if (ship->isPlayerControlled())
            return ship;
    return nullptr;
}

// Lists live ships that accept commands, leaving out `excluded`; passing null excludes nobody.
std::vector<PhysicalObject*> WorldQueries::getCommandableShips(const PhysicalObject* excluded) const
{
    std::vector<PhysicalObject*> out;
    // While a game state exists and its overworld time stands still, no ship is offered at all.
    // Without a game state the check is skipped and the ships are listed.
    if (world.getGameState() && !world.getGameState()->isOverworldTimeRunning())
        return out;
    collect(out, world.getShips(), false,
            [excluded](const Ship* ship) { return ship != excluded && ship->isCommandable(); });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getHostileShipsOfSizeAtLeast(const Faction* faction, int sizeClass) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [&](const Ship* ship) { return ship->getSizeClass() >= sizeClass && isHostileToFaction(ship, faction); });
    return out;
}

// Only the station type and the owner or hostility are tested, so stations still under
// construction are included.
std::vector<PhysicalObject*> WorldQueries::getShipyardStationsOf(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getStations(), false, [&](const Station* station) {
        return station->getStationType() == StationType::ShipyardStation && hostileOrOf(faction, hostileMode)(station);
    });
    return out;
}

// Works like getShipyardStationsOf for another station type, again without asking whether the
// station is built.
std::vector<PhysicalObject*> WorldQueries::getTransferPlatformsOf(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getStations(), false, [&](const Station* station) {
        return station->getStationType() == StationType::TransferPlatform && hostileOrOf(faction, hostileMode)(station);
    });
    return out;
}

// `built` selects one of two separate groups: true gives finished stations, false gives only the
// unfinished ones, never both together.
std::vector<PhysicalObject*> WorldQueries::getStationsOfBase(const Base* base, bool built) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getStations(), false, [base, built](const Station* station) {
        return station->getBase() == base && station->isBuilt() == built;
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getPlayerCombatShips() const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [this](const Ship* ship) { return isPlayersShip(ship) && ship->isCombatShip(); });
    return out;
}

// Limited to the player's ships. The class number comes from shipClassCode, so the result follows
// the enum and not the digit in the method's name.
std::vector<PhysicalObject*> WorldQueries::getShipsOfClass5() const
{
    return getPlayerShipsOfClass(shipClassCode(ShipClass::Repair));
}

// Matches the type of a ship's faction rather than one particular faction, so ships of several
// factions can appear together.
std::vector<PhysicalObject*> WorldQueries::getShipsOfFactionTypeAndSize(int sizeClass, FactionType type) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, [sizeClass, type](const Ship* ship) {
        return ship->getFactionType() == type && ship->getSizeClass() == sizeClass;
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getShipsOfFactionTypeAndDefinition(std::uint32_t definitionHash,
                                                                              FactionType type) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, [definitionHash, type](const Ship* ship) {
        return ship->getFactionType() == type && ship->getObjectIdHash() == definitionHash;
    });
    return out;
}

// Lists live ships closer than `range`, leaving out `excluded`, which also serves as the reference
// for the faction test.
std::vector<PhysicalObject*> WorldQueries::getShipsNear(const Ogre::Vector3& position, float range,
                                                        const PhysicalObject* excluded, bool sameFactionOnly) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, [&](const Ship* ship) {
        if (ship == excluded || ship->getPosition().distance(position) >= range)
            return false;
        // Asking for the same faction without a reference object leaves nothing to compare with,
        // so no ship passes.
        return !sameFactionOnly || (excluded && ship->getFaction() == excluded->getFaction());
    });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getAllCommandableShips() const
{
    return getCommandableShips(nullptr);
}

// Orders the commandable ships from near to far as seen from `from`, which is itself left out.
std::vector<PhysicalObject*> WorldQueries::getCommandableShipsByDistance(const PhysicalObject* from) const
{
    // Without a reference object there is no point to measure from, so the ships come back in
    // world order.
    if (!from)
        return getAllCommandableShips();
    return sortByDistanceFrom(getCommandableShips(from), from->getPosition());
}

// Applies no range limit: every commandable ship is returned, and the position only decides the
// order.
std::vector<PhysicalObject*> WorldQueries::getCommandableShipsNear(const Ogre::Vector3& position) const
{
    return sortByDistanceFrom(getAllCommandableShips(), position);
}

// Removed objects are kept on purpose of the `true` flag, so callers can meet objectives that are
// already gone and must check for that themselves.
std::vector<PhysicalObject*> WorldQueries::getObjectiveObjects() const
{
    std::vector<PhysicalObject*> out;
    const auto objective = [](const PhysicalObject* object) { return object->isObjective(); };
    collect(out, world.getShips(), true, objective);
    collect(out, world.getStations(), true, objective);
    collect(out, world.getAsteroids(), true, objective);
    collect(out, world.getDebris(), true, objective);
    return out;
}

// Lists live ships and stations that `object` regards as hostile. The question is put to `object`,
// whereas the faction queries ask each candidate, so the two can differ when hostility is not
// mutual.
std::vector<PhysicalObject*> WorldQueries::getObjectsHostileTo(const PhysicalObject* object, bool onlyTargetingIt) const
{
    std::vector<PhysicalObject*> out;
    if (!object)
        return out;
    const auto threat = [object, onlyTargetingIt](const PhysicalObject* candidate) {
        // The optional second test narrows the list to candidates whose current target is
        // `object`.
        return object->isHostileTo(candidate) && (!onlyTargetingIt || candidate->getTarget() == object);
    };
    collect(out, world.getShips(), false, threat);
    collect(out, world.getStations(), false, threat);
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getHostilesByDistance(const PhysicalObject* object,
                                                                 bool onlyTargetingIt) const
{
    // Returning early matters because the object's position is read below.
    if (!object)
        return {};
    return sortByDistanceFrom(getObjectsHostileTo(object, onlyTargetingIt), object->getPosition());
}

// Treats a missile as a threat when its faction hash differs from the object's. Relations are not
// consulted, so a missile from an allied faction counts as well.
std::vector<PhysicalObject*> WorldQueries::getThreatMissiles(const PhysicalObject* object, bool onlyAimedAtIt) const
{
    std::vector<PhysicalObject*> out;
    if (!object)
        return out;
    for (const auto& pool : world.getMunitionPools().missiles())
        collect(out, pool.active, false, [object, onlyAimedAtIt](const Missile* missile) {
            return missile->getFactionIdHash() != object->getFactionIdHash() &&
                   (!onlyAimedAtIt || missile->getTarget() == object);
        });
    return out;
}

// Picks the pod rule by faction type: pirates get pods that are not friendly to them, everyone
// else gets pods they are allowed to pick up. A null faction follows the second rule.
std::vector<PhysicalObject*> WorldQueries::getCargoPodsFor(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    const bool pirate = faction && faction->getType() == FactionType::Pirate;
    collect(out, world.getCargoPods(), false, [faction, pirate](const CargoPod* pod) {
        return pirate ? pod->isNotFriendlyTo(faction) : pod->canBePickedUpBy(faction);
    });
    return out;
}

// Starts from the unclaimed asteroids of the minable type and drops those at or beyond `range`, so
// the limit is exclusive as in getShipsWithin.
std::vector<PhysicalObject*> WorldQueries::getMinableAsteroidsInRange(const Ogre::Vector3& position, float range) const
{
    std::vector<PhysicalObject*> out = getAsteroidsOfType(1, true);
    out.erase(std::remove_if(
                  out.begin(), out.end(),
                  [&position, range](const PhysicalObject* a) { return a->getPosition().distance(position) >= range; }),
              out.end());
    return out;
}

// Returns positions by value, in station order, so they do not follow a station that moves later.
// The removed flag is not tested.
std::vector<Ogre::Vector3> WorldQueries::getRaceTrackPositions() const
{
    std::vector<Ogre::Vector3> out;
    for (const Station* station : world.getStations())
        if (station->getStationType() == StationType::RaceTrack)
            out.push_back(station->getPosition());
    return out;
}

// `atLeast` chooses between a minimum size and an exact one: with size class 2, a hostile ship of
// class 3 qualifies only when it is true.
PhysicalObject* WorldQueries::getNearestHostileShipOfSize(const Faction* faction, const Ogre::Vector3& position,
                                                          int sizeClass, bool atLeast) const
{
    auto candidates =
        atLeast ? getHostileShipsOfSizeAtLeast(faction, sizeClass) : getHostileShipsOfSize(faction, sizeClass);
    return getNearestInList(candidates, position, true);
}

// Adds one condition to getNearestHostileShipOfSize: the target flag must be set. Filtering has to
// happen before the nearest is chosen, or a closer unflagged ship would hide a flagged one farther
// away.
PhysicalObject* WorldQueries::getNearestFlaggedHostileShipOfSize(const Faction* faction, const Ogre::Vector3& position,
                                                                 int sizeClass, bool atLeast) const
{
    auto candidates =
        atLeast ? getHostileShipsOfSizeAtLeast(faction, sizeClass) : getHostileShipsOfSize(faction, sizeClass);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const PhysicalObject* ship) { return !ship->isTargetFlagSet(); }),
                     candidates.end());
    return getNearestInList(candidates, position, true);
}

// Friendly means owned by this very faction; bases of allies are not considered.
PhysicalObject* WorldQueries::getNearestFriendlyBase(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getAsteroidBasesOf(faction, false);
    return getNearestInList(candidates, position, true);
}

// A null object gives null, while an object without a faction finds the nearest base that has none
// either.
PhysicalObject* WorldQueries::getNearestFriendlyBaseTo(const PhysicalObject* object) const
{
    return object ? getNearestFriendlyBase(object->getFaction(), object->getPosition()) : nullptr;
}

// Considers only transfer platforms owned by the faction, not its other stations.
PhysicalObject* WorldQueries::getNearestFriendlyStation(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getTransferPlatformsOf(faction, false);
    return getNearestInList(candidates, position, true);
}

PhysicalObject* WorldQueries::getNearestShipyardStationOf(const Faction* faction, const Ogre::Vector3& position) const
{
    auto candidates = getShipyardStationsOf(faction, false);
    return getNearestInList(candidates, position, true);
}

PhysicalObject* WorldQueries::getNearestShipOfSizeAtLeast(const Ogre::Vector3& position, int sizeClass) const
{
    std::vector<PhysicalObject*> candidates;
    collect(candidates, world.getShips(), false,
            [sizeClass](const Ship* ship) { return ship->getSizeClass() >= sizeClass; });
    return getNearestInList(candidates, position, true);
}

// Matches the exact definition by hash, a narrower test than the asteroid type used by
// getNearestMinableAsteroid.
PhysicalObject* WorldQueries::getNearestUnclaimedAsteroidOfDefinition(std::uint32_t definitionHash,
                                                                      const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> candidates;
    collect(candidates, world.getAsteroids(), false, [definitionHash](const Asteroid* asteroid) {
        return !asteroid->isClaimed() && asteroid->getObjectIdHash() == definitionHash;
    });
    return getNearestInList(candidates, position, true);
}

// Uses the object's faction to decide which pods qualify and its position to choose among them.
PhysicalObject* WorldQueries::getNearestCargoPodFor(const PhysicalObject* object) const
{
    if (!object)
        return nullptr;
    auto candidates = getCargoPodsFor(object->getFaction());
    return getNearestInList(candidates, object->getPosition(), true);
}

// Passes false, so hostiles count whether or not they are targeting the object.
PhysicalObject* WorldQueries::getNearestHostile(const PhysicalObject* object) const
{
    return getNearestShipMatching(object, false);
}

PhysicalObject* WorldQueries::getNearestIncomingMissile(const PhysicalObject* object, bool onlyAimedAtIt) const
{
    if (!object)
        return nullptr;
    auto candidates = getThreatMissiles(object, onlyAimedAtIt);
    return getNearestInList(candidates, object->getPosition(), true);
}

// Chooses from the list built by getObjectsHostileTo, so the result can be a station as well as a
// ship.
PhysicalObject* WorldQueries::getNearestShipMatching(const PhysicalObject* object, bool onlyTargetingIt) const
{
    if (!object)
        return nullptr;
    auto candidates = getObjectsHostileTo(object, onlyTargetingIt);
    return getNearestInList(candidates, object->getPosition(), true);
}

// Testing only the nearest hostile is enough: if that one is out of range, all others are too.
PhysicalObject* WorldQueries::getNearestHostileWithin(const PhysicalObject* object, float range) const
{
    PhysicalObject* nearest = getNearestHostile(object);
    // `object` is read only after `nearest` proved non-null, which cannot happen for a null
    // object, so no separate check is needed.
    return nearest && nearest->getPosition().distance(object->getPosition()) < range ? nearest : nullptr;
}

// Sums over all mine pools. Mines without a faction are not counted, and neither are the player's.
int WorldQueries::countNonPlayerMines() const
{
    int count = 0;
    for (const auto& pool : world.getMunitionPools().mines())
        count += static_cast<int>(std::count_if(pool.active.begin(), pool.active.end(), [](const Mine* mine) {
            return mine->getFaction() && mine->getFactionType() != FactionType::Player;
        }));
    return count;
}

// Removed ships still count here, because the list is searched directly without the live filter.
int WorldQueries::countTemporaryTransports(const Faction* faction) const
{
    const auto& ships = world.getShips();
    return static_cast<int>(std::count_if(ships.begin(), ships.end(), [faction](const Ship* ship) {
        return ship->isTemporaryTransport() && ship->getFaction() == faction;
    }));
}

int WorldQueries::countShipsFollowing(const PhysicalObject* object) const
{
    const std::vector<Ship*>& ships = world.getShips();
    return static_cast<int>(std::count_if(ships.begin(), ships.end(),
                                          [object](const Ship* ship) { return ship->isFollowingObject(object); }));
}

// Counts stations of the definition whether finished or not, and does not test the removed flag,
// so the number can exceed what getStationsOfBase lists.
int WorldQueries::countBaseStationsOfDefinition(const Base* base, std::uint32_t definitionHash) const
{
    const std::vector<Station*>& stations = world.getStations();
    return static_cast<int>(std::count_if(stations.begin(), stations.end(), [base, definitionHash](const Station* s) {
        return s->getBase() == base && s->getObjectIdHash() == definitionHash;
    }));
}
