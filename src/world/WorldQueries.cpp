#include "world/WorldQueries.h"

#include "framework/Faction.h"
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
#include "weapons/Missile.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// The faction type whose members fight each other.

template <class Object>
Object* firstNamed(const std::vector<Object*>& list, const std::string& name)
{
    for (Object* object : list)
        if (object->getName() == name)
            return object;
    return nullptr;
}

// Appends every entry of the list that `keep` accepts; removed objects only when `withRemoved`.
template <class Object, class Keep>
void collect(std::vector<PhysicalObject*>& out, const std::vector<Object*>& list, bool withRemoved, Keep keep)
{
    for (Object* object : list)
        if ((withRemoved || !object->isRemoved()) && keep(object))
            out.push_back(object);
}

template <class Object>
void collectLive(std::vector<PhysicalObject*>& out, const std::vector<Object*>& list)
{
    collect(out, list, false, [](Object*) { return true; });
}

auto ofFaction(const Faction* faction)
{
    return [faction](const PhysicalObject* object) { return object->getFaction() == faction; };
}

auto hostileTo(const Faction* faction)
{
    return [faction](const PhysicalObject* object) { return WorldQueries::isHostileToFaction(object, faction); };
}

auto hostileOrOf(const Faction* faction, bool hostileMode)
{
    return [faction, hostileMode](const PhysicalObject* object) {
        return hostileMode ? WorldQueries::isHostileToFaction(object, faction) : object->getFaction() == faction;
    };
}

template <class Object>
int countOf(const std::vector<Object*>& list, const Faction* faction)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), ofFaction(faction)));
}

} // namespace

PhysicalObject* WorldQueries::getNearestInList(std::vector<PhysicalObject*>& list, const Ogre::Vector3& position,
                                               bool eraseChosen)
{
    if (list.empty())
        return nullptr;
    size_t best = 0;
    float bestDistance = list[0]->getPosition().squaredDistance(position);
    for (size_t i = 1; i < list.size(); ++i) {
        const float distance = list[i]->getPosition().squaredDistance(position);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    PhysicalObject* chosen = list[best];
    if (eraseChosen)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
    return chosen;
}

PhysicalObject* WorldQueries::getNearestInListExcept(std::vector<PhysicalObject*> list, const Ogre::Vector3& position,
                                                     const PhysicalObject* excluded)
{
    list.erase(std::remove(list.begin(), list.end(), excluded), list.end());
    return getNearestInList(list, position, false);
}

std::vector<PhysicalObject*> WorldQueries::sortByDistance(std::vector<PhysicalObject*> list,
                                                          const Ogre::Vector3& position)
{
    std::vector<float> distances;
    distances.reserve(list.size());
    for (PhysicalObject* object : list)
        distances.push_back(object->getPosition().squaredDistance(position));
    std::vector<PhysicalObject*> sorted;
    sorted.reserve(list.size());
    while (!list.empty()) {
        const auto nearest = std::min_element(distances.begin(), distances.end()) - distances.begin();
        sorted.push_back(list[static_cast<size_t>(nearest)]);
        list.erase(list.begin() + nearest);
        distances.erase(distances.begin() + nearest);
    }
    return sorted;
}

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

PhysicalObject* WorldQueries::findObjectByName(const std::string& name) const
{
    PhysicalObject* found = nullptr;
    auto ask = [&found, &name](const auto& list) {
        if (!found)
            found = firstNamed(list, name);
    };
    ask(world.getShips());
    ask(world.getStations());
    ask(world.getGates());
    ask(world.getAsteroidBases());
    ask(world.getAsteroids());
    ask(world.getCargoPods());
    ask(world.getDebris());
    ask(world.getOtherObjects());
    ask(world.getPlanets());
    ask(world.getAttachments());
    ask(world.getSuns());
    return found;
}

bool WorldQueries::isHostileToFaction(const PhysicalObject* candidate, const Faction* faction)
{
    return areHostileFactions(candidate->getFaction(), faction);
}

bool WorldQueries::areHostileFactions(const Faction* own, const Faction* faction)
{
    if (!own || !faction)
        return false;
    return own != faction || own->getType() == FactionType::FreeForAll;
}

std::vector<PhysicalObject*> WorldQueries::getHostileShips(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false, hostileTo(faction));
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getHostileShipsOfSize(const Faction* faction, int sizeClass) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [&](const Ship* ship) { return ship->getSizeClass() == sizeClass && isHostileToFaction(ship, faction); });
    return out;
}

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

std::vector<PhysicalObject*> WorldQueries::getGatesOf(const Faction* faction, bool hostileMode) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getGates(), false, hostileOrOf(faction, hostileMode));
    return out;
}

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

bool WorldQueries::isPlayersShip(const Ship* ship) const
{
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

std::vector<PhysicalObject*> WorldQueries::getShipsWithin(const Ogre::Vector3& position, float range) const
{
    std::vector<PhysicalObject*> out;
    collect(out, world.getShips(), false,
            [&position, range](const Ship* ship) { return ship->getPosition().distance(position) < range; });
    return out;
}

std::vector<PhysicalObject*> WorldQueries::getAllShips() const
{
    return {world.getShips().begin(), world.getShips().end()};
}

std::vector<PhysicalObject*> WorldQueries::getTargetableObjects(const PhysicalObject* excluded, bool withMissiles) const
{
    std::vector<PhysicalObject*> out;
    collectLive(out, world.getShips());
    collectLive(out, world.getCargoPods());
    if (withMissiles)
        for (const auto& pool : world.getMissilePools())
            collectLive(out, pool.active);
    collectLive(out, world.getStations());
    collectLive(out, world.getPlanets());
    collectLive(out, world.getAsteroidBases());
    collectLive(out, world.getAsteroids());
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

PhysicalObject* WorldQueries::getNearestAsteroid(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> asteroids = getAsteroidsOfType(0, false);
    return getNearestInList(asteroids, position, true);
}

PhysicalObject* WorldQueries::getNearestMinableAsteroid(const Ogre::Vector3& position) const
{
    std::vector<PhysicalObject*> asteroids = getAsteroidsOfType(1, true);
    return getNearestInList(asteroids, position, true);
}

int WorldQueries::countObjectsOfFaction(const Faction* faction) const
{
    return countOf(world.getAsteroidBases(), faction) + countOf(world.getStations(), faction) +
           countShipsOfFactionAll(faction);
}

int WorldQueries::countShipsOfFactionAll(const Faction* faction) const
{
    return countOf(world.getShips(), faction);
}

int WorldQueries::countShipsOfClass(int shipClass) const
{
    return static_cast<int>(getPlayerShipsOfClass(shipClass).size());
}

int WorldQueries::countAsteroidsInRange(const Ogre::Vector3& position, float range) const
{
    const std::vector<PhysicalObject*> minable = getAsteroidsOfType(1, true);
    return static_cast<int>(std::count_if(minable.begin(), minable.end(), [&position, range](PhysicalObject* a) {
        return a->getPosition().distance(position) < range;
    }));
}

Ship* WorldQueries::getPlayerShip() const
{
    for (Ship* ship : world.getShips())
        if (ship->isPlayerShip())
            return ship;
    return nullptr;
}

Ship* WorldQueries::getCommandShip() const
{
    for (Ship* ship : world.getShips())
        if (ship->isPlayerControlled())
            return ship;
    return nullptr;
}

std::vector<PhysicalObject*> WorldQueries::getCommandableShips(const PhysicalObject* excluded) const
{
    std::vector<PhysicalObject*> out;
    if (world.getGameState() && !world.getGameState()->isOverworldTimeRunning())
        return out;
    collect(out, world.getShips(), false,
            [excluded](const Ship* ship) { return ship != excluded && ship->isCommandable(); });
    return out;
}
