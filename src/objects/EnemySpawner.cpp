/*
 * Sends waves of ships, class by class, and lets the waves grow. update counts down to a wave,
 * startSpawning opens it, and advanceClass steps through the classes, raising each count on the
 * way. With a gate the whole wave is collected and handed over in one update; without one, each
 * class is created at the spawner's position after a pause and may then hop away. currentClass and
 * toAddNumber describe the group due next, so ships must be picked before advanceClass changes
 * them.
 */
#include "objects/EnemySpawner.h"

#include "data/AIPosture.h"
#include "data/DataLibrary.h"
#include "data/DefinitionReading.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Faction.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesObjects.h"
#include "framework/Random.h"
#include "objects/Gate.h"
#include "ships/GravityDrive.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
// Below zero, so the first group is due at the very next update.
constexpr float firstGroupNow = -1;
constexpr float inboundSoon = 0.1f;
constexpr float spawnerMessageSeconds = 5;

// The rows pair with the class list by index in read, so both must keep the same order and length.
const char* const countKeys[6][2] = {{"fighters", "maxFighters"}, {"corvettes", "maxCorvettes"},
                                     {"frigates", "maxFrigates"}, {"destroyers", "maxDestroyers"},
                                     {"cruisers", "maxCruisers"}, {"carriers", "maxCarriers"}};
} // namespace

EnemySpawner::EnemySpawner(WorldFactory* world, Faction* faction, const Ogre::Vector3& position,
                           EnemySpawner_LibraryObject* definition)
    : world(world), faction(faction), position(position), definition(definition)
{
    if (!definition)
        return;
    // This faction decides which ship types are picked; the one passed to the constructor decides
    // whose side the ships are on.
    spawnFaction = world ? world->findFaction(definition->factionID) : nullptr;
    spawnTimer = definition->spawnTimer;
    // A random extra wait spreads the first waves of several spawners: a timer of 60 waits from 60
    // up to about 120 seconds.
    timeTillSpawn = spawnTimer + static_cast<float>(randomInt(static_cast<int>(spawnTimer)));
    const EnemySpawner_LibraryObject& d = *definition;
    // Each row is the class code, the current count, the maximum and the pause after that class.
    // The order is the order of the wave, and grow relies on it too.
    classes = {{2, d.fighters, d.maxFighters, 10},  {4, d.corvettes, d.maxCorvettes, 10},
               {8, d.frigates, d.maxFrigates, 15},  {12, d.destroyers, d.maxDestroyers, 20},
               {13, d.cruisers, d.maxCruisers, 25}, {14, d.carriers, d.maxCarriers, 0}};
    marineShips = d.marineShips;
    maxMarineShips = d.maxMarineShips;
}

bool EnemySpawner::update(float seconds)
{
    if (spawnActive) {
        // A gate wave is over within this one call, whereas spawnGroup needs a call for each class
        // that has ships.
        if (gate) {
            spawnThroughGate();
        } else {
            shipClassTimer -= seconds;
            if (shipClassTimer <= 0)
                spawnGroup();
        }
    } else {
        timeTillSpawn -= seconds;
        if (timeTillSpawn <= 0)
            startSpawning();
    }
    // True once a bound gate has been removed, and it stays so.
    return gateLost;
}

int EnemySpawner::getCount(int shipClass) const
{
    for (const ClassCount& entry : classes)
        if (entry.shipClass == shipClass)
            return entry.count;
    return 0;
}

size_t EnemySpawner::classIndex() const
{
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i].shipClass == currentClass)
            return i;
    // The size stands for "not found"; advanceClass ends the wave on it.
    return classes.size();
}

void EnemySpawner::startSpawning()
{
    spawnActive = true;
    // The next wait is set now but runs only after the wave has ended, because update does not
    // count it down while spawning.
    timeTillSpawn = spawnTimer;
    shipClassTimer = firstGroupNow;
    currentClass = classes.empty() ? 2 : classes.front().shipClass;
    toAddNumber = classes.empty() ? 0 : classes.front().count;
    target = world->getQueries().getNearestHostileBase(faction, position);
}

void EnemySpawner::grow(size_t index)
{
    ClassCount& entry = classes[index];
    // A class still at zero starts only when the one before it is full; one already in use grows
    // every time. Fighters at 3 of 3 let corvettes go from 0 to 1. A maximum of 0 also counts as
    // full, so an unused class does not block the next.
    const bool previousFull = index == 0 || classes[index - 1].count == classes[index - 1].maximum;
    if (entry.count != 0 || previousFull)
        entry.count = std::min(entry.count + 1, entry.maximum);
}

bool EnemySpawner::advanceClass()
{
    shipClassTimer = 10;
    toAddNumber = 0;
    // Classes without ships are passed over in the same call, but they still get their chance to
    // grow. With fighters at 2 of 3 and no corvettes, fighters become 3, then corvettes become 1.
    // That corvette first comes in the next wave, since the number to add was read before the
    // growth.
    while (toAddNumber <= 0) {
        const size_t index = classIndex();
        // The last class ends the wave, and so does a class outside the rotation (a bad saved class).
        if (index + 1 >= classes.size()) {
            spawnActive = false;
            if (index < classes.size())
                grow(index);
            return false;
        }
        grow(index);
        // When classes are skipped, the pause of the last one passed is the one that counts.
        shipClassTimer = classes[index].pauseAfter;
        currentClass = classes[index + 1].shipClass;
        toAddNumber = classes[index + 1].count;
    }
    return true;
}

void EnemySpawner::addShips(int count, std::vector<Ship_LibraryObject*>& list) const
{
    const DataLibrary* library = world->getLibrary();
    const UnlockManager* unlocks = world->getUnlocks();
    if (!spawnFaction || !library || !unlocks)
        return;
    for (int i = 0; i < count; ++i) {
        Ship_LibraryObject* picked =
            library->randomUnlockedShip(*unlocks, spawnFaction->getIdentifierHash(), currentClass);
        // Stops at the first failed pick; ships already in the list stay there.
        if (!picked)
            return;
        list.push_back(picked);
    }
}

void EnemySpawner::spawnThroughGate()
{
    std::vector<Ship_LibraryObject*> list;
    // Picks for the current class first and advances afterwards, so the first class is included
    // and the loop ends with the wave.
    do
        addShips(toAddNumber, list);
    while (advanceClass());
    spawnActive = false;
    if (list.empty())
        return;
    gate->setSpawnEntries(list, faction ? faction->getFactionID() : "", target, true);
    // Two seconds are added for each ship, and they add up over the waves: 5 ships turn 60 into
    // 70. The wait for the coming wave was already set in startSpawning, so only later ones get
    // longer.
    spawnTimer += 2 * static_cast<float>(list.size());
    gate->scheduleInbound(inboundSoon);
    world->getMessages().set(WorldFactory::CombatLine, "Intel reports enemies are inbound.", spawnerMessageSeconds);
}

void EnemySpawner::spawnGroup()
{
    std::vector<Ship_LibraryObject*> list;
    addShips(toAddNumber, list);
    const std::vector<Ship*> created = createShipsAt(list);
    advanceClass();
    // The hop is the default, also without a definition; bNoHop leaves the ships where they were
    // created.
    if (!definition || !definition->bNoHop)
        sendOnGravityHop(created);
}

void EnemySpawner::sendOnGravityHop(const std::vector<Ship*>& ships) const
{
    // The first ship gets the exact hop position, and each further point builds on the last. A
    // ship without a drive stays behind but still moves the point on.
    Ogre::Vector3 point = hopPosition;
    for (Ship* ship : ships) {
        if (GravityDrive* drive = ship->getGravityDrive())
            drive->hopToPosition(point);
        // The next ship arrives beside this one rather than inside it.
        const Ogre::Vector3 size = ship->getSize();
        for (int axis = 0; axis < 3; ++axis)
            point[axis] += static_cast<float>(randomSign() * randomInt(static_cast<int>(size[axis] * 1.25f)));
    }
}

std::vector<Ship*> EnemySpawner::createShipsAt(const std::vector<Ship_LibraryObject*>& list)
{
    std::vector<Ship*> created;
    Ogre::Vector3 point = position;
    const std::uint32_t factionId = faction ? faction->getIdentifierHash() : 0;
    for (Ship_LibraryObject* shipDefinition : list) {
        Ship* ship = world->getFactories().createShip("enemy spawned ship " + world->getFactories().makeUniqueSuffix(),
                                                      shipDefinition->displayName, shipDefinition->objectIDHash, false,
                                                      Ogre::Quaternion::IDENTITY, point, factionId);
        // A ship that could not be created is left out and does not shift the point.
        if (!ship)
            continue;
        created.push_back(ship);
        const Ogre::Vector3 size = ship->getSize();
        // Each axis moves by at least the ship's full size in a random direction: a size of 40
        // gives 40 plus a random part of up to about 44.
        for (int axis = 0; axis < 3; ++axis)
            point[axis] += static_cast<float>(randomSign()) *
                           (static_cast<float>(randomInt(static_cast<int>(size[axis] * 1.1f))) + size[axis]);
        ship->setAIActive(true);
        ship->setAIPosture(AIPosture::SearchAndDestroy);
    }
    return created;
}

void EnemySpawner::bindGate(std::uint32_t gateDefinitionHash, const Ogre::Quaternion& orientation)
{
    DataLibrary* library = world->getLibrary();
    Gate_LibraryObject* gateDefinition = library ? library->getGate(gateDefinitionHash) : nullptr;
    // Without a gate definition no gate is bound, and waves are created at the spawner's position.
    if (!gateDefinition)
        return;
    gate = world->getFactories().createGate("enemyGate" + world->getFactories().nextNameNumber(),
                                            gateDefinition->displayName, faction ? faction->getIdentifierHash() : 0,
                                            position, orientation, gateDefinitionHash);
}

void EnemySpawner::bindDefaultGate(const Ogre::Quaternion& orientation)
{
    if (!gate && definition)
        bindGate(definition->gateID, orientation);
}

void EnemySpawner::onObjectRemoved(PhysicalObject* object)
{
    // The pointer is dropped at once because update would otherwise use a gate that is gone; the
    // flag tells update's caller.
    if (object && object == gate) {
        gate = nullptr;
        gateLost = true;
    }
    if (object == target)
        target = nullptr;
}

void EnemySpawner::read(const XmlNode* element)
{
    readKey(element, "hopPosition", hopPosition);
    readKey(element, "spawnTimer", spawnTimer);
    readKey(element, "timeTillSpawn", timeTillSpawn);
    spawnActive = readChildXmlBool(element, "bSpawnActive");
    // These three matter only during a wave, since startSpawning sets them anew for the next one.
    if (spawnActive) {
        shipClassTimer = readChildXmlReal(element, "shipClassTimer");
        currentClass = shipClassFromText(readChildXmlString(element, "currentShipClass"));
        toAddNumber = readChildXmlInt(element, "toAddNumber");
    }
    // The class rows come from the definition, so without one no counts are read.
    for (size_t i = 0; i < classes.size(); ++i) {
        readKey(element, countKeys[i][0], classes[i].count);
        readKey(element, countKeys[i][1], classes[i].maximum);
    }
    readKey(element, "marineShips", marineShips);
    readKey(element, "maxMarineShips", maxMarineShips);
}
