// Entering and leaving a sector: re-centring, encounter props, objects kept across a map change, the bases
// left behind by gate travel, mission spaces, and the start rules applied after a load.

#include "world/WorldFactory.h"

#include "ai/ShipAIManager.h"
#include "data/AIPosture.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "framework/XmlRead.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DistantSun.h"
#include "objects/ExplosionManager.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/physics/ForceEffect.h"

#include <algorithm>

namespace {

// Tested with a greater-than, so the list grows to 31 props: with 30 listed another is created,
// with 31 the oldest is moved instead.
constexpr size_t propsKeptBeforeReuse = 30;
constexpr int propSideSpread = 5500;
constexpr int propDepthSpread = 10000;
constexpr int propLeastDepth = 30000;
constexpr int propAsteroidLargestSize = 2;

template <class Object>
void shiftEach(const std::vector<Object*>& list, const Ogre::Vector3& offset)
{
    for (Object* object : list)
        object->setPosition(object->getPosition() + offset);
}

// Carried parts move with what carries them.
template <class Object>
void shiftFree(const std::vector<Object*>& list, const Ogre::Vector3& offset)
{
    for (Object* object : list)
        if (!object->hasAttachedObjects())
            object->setPosition(object->getPosition() + offset);
}

template <class Pool>
void shiftPools(const std::vector<Pool>& pools, const Ogre::Vector3& offset)
{
    // Only active munitions are shifted; idle ones wait in the pool and are launched or placed
    // anew when taken.
    for (const Pool& pool : pools)
        shiftEach(pool.active, offset);
}

} // namespace

std::vector<PhysicalObject*> WorldFactory::sortByNearest(std::vector<PhysicalObject*> objects,
                                                         const Ogre::Vector3& position)
{
    std::vector<PhysicalObject*> sorted;
    sorted.reserve(objects.size());
    // objects is a copy, so the caller's list stays whole. The loop relies on the true argument
    // making getNearestInList take its pick out of the list; without that the same object would be
    // found forever.
    while (!objects.empty())
        sorted.push_back(WorldQueries::getNearestInList(objects, position, true));
    return sorted;
}

// Moves the sector's contents by one offset, so that distances among the moved objects stay the
// same. With an offset of (-5000, 0, 0) a station at x 6000 ends at 1000, and a ship's goal at
// 7000 ends at 2000. A new list of placed objects has to be added here, or its objects would stay
// behind.
void WorldFactory::recentre(const Ogre::Vector3& offset)
{
    shiftEach(asteroidBases, offset);
    shiftEach(suns, offset);
    for (DistantSun* sun : distantSuns)
        sun->setNodePosition(sun->getPosition() + offset);
    shiftEach(gates, offset);
    shiftEach(stations, offset);
    shiftFree(asteroids, offset);
    shiftFree(otherObjects, offset);
    shiftFree(debris, offset);
    shiftFree(attachments, offset);
    shiftFree(cargoPods, offset);
    for (AreaOfEffectObject* field : areaEffects)
        field->setPosition(field->getPosition() + offset);
    for (ForceEffect* effect : forceEffects)
        effect->setOffset(effect->getOffset() + offset);
    // A moved ship's orders move with it, or it would fly back to where its goals were.
    for (Ship* ship : ships) {
        // Player ships keep their position and AI goals; the offset moves the surroundings
        // relative to them.
        if (ship->isPlayerShip())
            continue;
        ship->setPosition(ship->getPosition() + offset);
        ship->getAIManager()->translatePositions(offset);
    }
    shiftPools(pools.projectiles(), offset);
    shiftPools(pools.missiles(), offset);
    shiftPools(pools.mines(), offset);
    explosions->recentre(offset);
    if (gameState)
        gameState->shiftMissionOrigin(offset);
}

void WorldFactory::spawnEncounterProps()
{
    Ship* player = queries.getPlayerShip();
    if (!player)
        return;
    const int count = randomInt(2) + 3;
    for (int i = 0; i < count; ++i) {
        // Every roll has its own statement because C++ leaves the evaluation order of function
        // arguments open; rolled inside the constructor calls, the same random sequence could give
        // different places.
        const int sideX = randomSign();
        const int x = randomInt(propSideSpread);
        const int sideY = randomSign();
        const int y = randomInt(propSideSpread);
        const int depth = randomInt(propDepthSpread) + propLeastDepth;
        // Local space has forward along negative z, so the prop lands ahead of the player. Rolls
        // of x 1000 to the right, y 500 down and 2500 for the depth give (1000, -500, -32500),
        // which the next statement turns by the player's orientation and adds to its position.
        const Ogre::Vector3 local(static_cast<float>(sideX * x), static_cast<float>(sideY * y),
                                  -static_cast<float>(depth));
        const Ogre::Vector3 position = player->getPosition() + player->getOrientation() * local;
        const float qx = randomReal(0.99f);
        const float qy = randomReal(0.99f);
        const float qz = randomReal(0.99f);
        const float qw = randomReal(0.99f);
        // The constructor takes w first, unlike the order in which the parts were rolled.
        placeEncounterProp(position, Ogre::Quaternion(qw, qx, qy, qz));
    }
}

void WorldFactory::placeEncounterProp(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (encounterProps.size() > propsKeptBeforeReuse) {
        // The reused prop changes only its position, keeping its kind and orientation, and goes to
        // the back so that the next oldest is taken next time.
        PhysicalObject* oldest = encounterProps.front();
        encounterProps.erase(encounterProps.begin());
        oldest->setPosition(position);
        encounterProps.push_back(oldest);
        return;
    }
    PhysicalObject* prop = nullptr;
    // Rolls up to and including 50 choose debris, higher ones an asteroid. Without a library or a
    // fitting definition prop stays null and the list is not touched.
    if (randomInt(100) <= 50) {
        const Debris_LibraryObject* kind =
            library ? library->randomDebrisUpToClass(shipClassCode(ShipClass::Corvette), true, false) : nullptr;
        if (kind)
            prop = factories.createDebris(kind->objectIDHash, orientation, position, 1, false, false);
    } else {
        const Asteroid_LibraryObject* kind =
            library ? library->randomAsteroidUpToSize(propAsteroidLargestSize) : nullptr;
        if (kind)
            prop = factories.createAsteroid(kind->objectIDHash, orientation, position, false);
    }
    if (prop)
        encounterProps.push_back(prop);
}

// Every kept object lets go of its targets and every holder lets go of it while all of them are still listed,
// so the clearing reaches the kept ships and stations too; then they leave their lists.
void WorldFactory::preserveForMapChange(bool keepShips, bool keepStations)
{
    if (keepShips) {
        for (Ship* ship : ships) {
            ship->cancelOrders();
            ship->clearTarget();
            ship->cancelCurrentOrder(true);
            ship->weapons().resetTurretTargets();
        }
        for (Ship* ship : ships)
            clearReferencesTo(ship);
        // From here carriedObjects holds the ships; clearing ships drops pointers, not objects.
        // They wait there until restoreCarriedObjects lists them again or deleteCarriedObjects
        // deletes them.
        carriedObjects.insert(carriedObjects.end(), ships.begin(), ships.end());
        ships.clear();
        ++shipListVersion;
    }
    if (keepStations) {
        for (Station* station : stations) {
            station->clearTarget();
            station->resetTurretTargets();
        }
        for (Station* station : stations)
            clearReferencesTo(station);
        carriedObjects.insert(carriedObjects.end(), stations.begin(), stations.end());
        stations.clear();
    }
}

void WorldFactory::restoreCarriedObjects()
{
    while (!carriedObjects.empty()) {
        PhysicalObject* object = carriedObjects.front();
        carriedObjects.erase(carriedObjects.begin());
        // Stations go straight into their list, ships through insertObject. Taking from the front
        // keeps the order in which they were stored.
        if (object->getObjectType() == ObjectType::Station)
            stations.push_back(static_cast<Station*>(object));
        else if (object->getObjectType() == ObjectType::Ship)
            insertObject(object);
    }
}

void WorldFactory::deleteCarriedObjects()
{
    // Objects kept for a map change that never came are still the world's to delete.
    while (!carriedObjects.empty()) {
        PhysicalObject* object = carriedObjects.front();
        carriedObjects.erase(carriedObjects.begin());
        if (object->getObjectType() == ObjectType::Station)
            delete static_cast<Station*>(object);
        else if (object->getObjectType() == ObjectType::Ship)
            delete static_cast<Ship*>(object);
    }
}

void WorldFactory::createOutOfSectorBases()
{
    // Bases already in the list keep their queues. With two there and three player bases added,
    // first is 2 and the clearing runs over indices 2 to 4.
    const size_t first = outOfSectorBases.size();
    for (AsteroidBase* base : asteroidBases)
        if (base->getFactionType() == FactionType::Player)
            outOfSectorBases.push_back(new OutOfSectorBase(this, base));
    // The copies start with empty queues: what was queued at the bases stays theirs.
    for (size_t i = first; i < outOfSectorBases.size(); ++i)
        outOfSectorBases[i]->clearShipyardQueues();
}

// A base left behind without a name is known by its definition.
static bool isLeftBehindCopyOf(const OutOfSectorBase& away, const AsteroidBase& base)
{
    if (away.getName().empty())
        return away.getDefinition() == base.getDefinition();
    return away.getName() == base.getBase().getName();
}

void WorldFactory::restoreOutOfSectorBases()
{
    // When several bases left behind match one base, the last one's state is the one that stays.
    for (AsteroidBase* base : asteroidBases)
        for (size_t i = 0; i < outOfSectorBases.size();) {
            // erase moves the next entry into slot i, so the index advances only on a mismatch. A
            // matched copy is used up, so its state goes to the first fitting base in
            // asteroidBases and to no other.
            OutOfSectorBase* away = outOfSectorBases[i];
            if (!isLeftBehindCopyOf(*away, *base)) {
                ++i;
                continue;
            }
            base->getBase().copyFrom(away->getBase());
            outOfSectorBases.erase(outOfSectorBases.begin() + static_cast<std::ptrdiff_t>(i));
            delete away;
        }
}

void WorldFactory::removeMissionSpaceObjects(XmlDocumentNode& document)
{
    for (const char* elementName : {"station_Object", "debris_Object", "asteroid_Object"})
        while (XmlNode* element = document.first_node(elementName)) {
            // The element is removed even when no object has its name; the loop asks for the first
            // element of that kind each time and would otherwise never end.
            if (PhysicalObject* object = queries.findObjectByName(readChildXmlString(element, "name")))
                object->setFinished();
            document.remove_node(element);
        }
    pools.deleteMines([this](PhysicalObject* mine) { clearReferencesTo(mine); });
}

void WorldFactory::applyHostileStart()
{
    if (!settings.bHostileStart)
        return;
    for (Ship* ship : ships) {
        // Set before the player check: player-controlled ships change posture too but get no
        // order.
        ship->setAIPosture(AIPosture::SearchAndDestroy);
        if (ship->isPlayerControlled())
            continue;
        const Ogre::Vector3 position = ship->getPosition();
        // The goal lies straight ahead at a distance equal to the ship's distance from the origin,
        // so a ship that faces the origin is sent to it. From (3000, 0, 4000) with identity
        // orientation the length is 5000 and the goal (3000, 0, -1000).
        ship->orderGoToPosition(position - ship->getOrientation() * Ogre::Vector3(0, 0, position.length()), false,
                                false, false);
    }
}

bool WorldFactory::isAttachedToAnyShip(const PhysicalObject* object) const
{
    return std::any_of(ships.begin(), ships.end(),
                       [object](const Ship* ship) { return ship->getAttachedTo() == object; });
}

bool WorldFactory::isSimulator() const
{
    // No overworld counts as the simulator, which lets getTurretMounts use overworld without a
    // test of its own.
    return !overworld || overworld->isSimulator();
}
