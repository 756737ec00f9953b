/*
 * Builds the world's objects from library definitions and puts them into the sector. Factories
 * given a library id look it up and return null, with nothing made, when there is no library or no
 * such entry. The usual path from there is to construct the object, give it a body where one is
 * wanted, insert it into the world and tell the game state. Ships and stations can first be pushed
 * clear of the player's ships, and a ship is fitted out between its insertion and its
 * announcement.
 */
#include "world/ObjectFactories.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Random.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/EnemySpawner.h"
#include "objects/ExplosionManager.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "stations/StationFactory.h"
#include "weapons/Mine.h"
#include "world/CallSignPool.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// Station classes from "transfer_platform" (0) to "race_track" (10).
constexpr int lastStationClass = static_cast<int>(StationType::RaceTrack);
// How far past touching an overlap with a player's ship counts, and the six steps a push draws from.
constexpr float pushReachFactor = 1.15f;
constexpr int pushDirectionCount = 6;
const Ogre::Vector3 pushDirections[pushDirectionCount] = {Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Z,
                                                          Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X,
                                                          Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Y};

} // namespace

// Draws numbers until the world has no object of that name: if 4 is taken and next then gives 5,
// the name ends in 5. The source must give a different number on each call, or the loop would test
// the same name again. Numbers skipped this way are not handed back.
std::string ObjectFactories::uniqueName(const std::string& prefix, const std::function<int()>& next) const
{
    std::string name = prefix + std::to_string(next());
    while (world.getQueries().findObjectByName(name))
        name = prefix + std::to_string(next());
    return name;
}

// With a real overworld the number comes from its own counter, reached through the member pointer;
// without one, or in the simulator, the given local counter is used. That counter is raised before
// use, so a counter at 0 gives 1 first. The two cases carry different prefixes.
std::string ObjectFactories::generatedName(const std::string& simulatorPrefix, int& counter,
                                           const std::string& overworldPrefix, int (OverworldLink::*next)()) const
{
    OverworldLink* overworld = world.getOverworld();
    if (overworld && !overworld->isSimulator())
        return uniqueName(overworldPrefix, [overworld, next] { return (overworld->*next)(); });
    return uniqueName(simulatorPrefix, [&counter] { return ++counter; });
}

// The common last steps, in a fixed order: the body exists before the world gets the object, and
// the game state hears of it only once it is in the world. Pass notify as false when more has to
// be set up before the announcement, as createShip does. The concrete type is kept, so factories
// can return the result directly.
template <class Object>
Object* ObjectFactories::file(Object* object, bool withBody, bool notify)
{
    if (withBody)
        object->createBody();
    world.insertObject(object);
    if (notify)
        announce(object);
    return object;
}

// Does nothing while the world has no game state.
void ObjectFactories::announce(PhysicalObject* object)
{
    if (world.getGameState())
        world.getGameState()->onObjectAdded(&world, object);
}

// Sends a build event to the missions when the world has a link to them. The event's fields are
// filled by position and take faction before definition, the reverse of this method's parameters;
// both are plain 32-bit numbers, so the compiler would not notice a swap.
void ObjectFactories::announceBuilt(PhysicalObject* object, std::uint32_t definition, std::uint32_t faction)
{
    if (MissionEventLink* missions = world.getMissionEvents())
        missions->notifyMissions(
            {ObjectiveType::Build, nullptr, nullptr, faction, definition, objectTypeCode(object->getObjectType())});
}

// One push can land the object beside another ship, so the check is repeated until a pass moves
// nothing.
void ObjectFactories::pushClearOfPlayerShips(PhysicalObject* object)
{
    while (pushAwayFromPlayerShips(object)) {
    }
}

// Makes a single pass: measures against the nearest of the player's ships and moves the object if
// it is within reach. True means it was pushed and its new place has yet to be checked.
bool ObjectFactories::pushAwayFromPlayerShips(PhysicalObject* object)
{
    std::vector<PhysicalObject*> candidates = world.getQueries().getPlayerShips();
    // The player's cargo pods count as obstacles too, except those already removed.
    for (CargoPod* pod : world.getCargoPods())
        if (!pod->isRemoved() && pod->getFactionType() == FactionType::Player)
            candidates.push_back(pod);
    // The object itself is left out, since it may be among the candidates and would be its own
    // nearest at distance 0.
    const PhysicalObject* nearest = WorldQueries::getNearestInListExcept(candidates, object->getPosition(), object);
    if (!nearest)
        return false;
    // Extents of 40 and 60 give a reach of 115, so centres 110 apart still cause a push and
    // centres 120 apart do not.
    const float reach = (nearest->getMaxExtent() + object->getMaxExtent()) * pushReachFactor;
    if (nearest->getPosition().distance(object->getPosition()) > reach)
        return false;
    // Two independent draws are added. With a reach of 115, the same direction twice moves the
    // object 230, two at right angles about 163, and two opposite ones cancel out, leaving it in
    // place for the next pass to try again.
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;
    for (int step = 0; step < 2; ++step)
        offset += pushDirections[randomInt(pushDirectionCount)] * reach;
    object->setPosition(object->getPosition() + offset);
    return true;
}

Sun* ObjectFactories::createSun(const std::string& name, const std::string& displayName, std::uint32_t id,
                                const Ogre::Vector3& position)
{
    Sun_LibraryObject* definition = library ? library->getSun(id) : nullptr;
    if (!definition)
        return nullptr;
    // A sun whose definition names no mesh gets no body, but is inserted and announced all the
    // same.
    return file(new Sun(&world, name, displayName, definition, position), !definition->meshName.empty(), true);
}

// Does not go through file: a distant sun gets no body and no onObjectAdded call. The game state
// is asked to place its tactical light instead, after the sun is in the world.
DistantSun* ObjectFactories::addDistantSun(std::uint32_t id, const Ogre::Vector3& position,
                                           const Ogre::Quaternion& orientation)
{
    Sun_LibraryObject* definition = library ? library->getSun(id) : nullptr;
    if (!definition)
        return nullptr;
    auto* sun = new DistantSun(&world, definition, position, orientation);
    world.insertObject(sun);
    if (world.getGameState())
        world.getGameState()->placeTacticalSunLight(sun);
    return sun;
}

// The scale is applied last, after the sun has been inserted and its light placed.
DistantSun* ObjectFactories::createDistantSun(std::uint32_t id, const Ogre::Vector3& position,
                                              const Ogre::Quaternion& orientation, int scale)
{
    DistantSun* sun = addDistantSun(id, position, orientation);
    if (sun)
        sun->setScale(scale);
    return sun;
}

// The name is used as given, without a check that it is free; that is left to the caller.
Planet* ObjectFactories::addPlanet(const std::string& name, const std::string& displayName, std::uint32_t id,
                                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                   std::uint32_t faction)
{
    Planet_LibraryObject* definition = library ? library->getPlanet(id) : nullptr;
    if (!definition)
        return nullptr;
    // A planet's only physical presence is its damage volumes: it has no body.
    return file(new Planet(&world, name, displayName, definition, orientation, position, faction), false, true);
}

// The definition's tactical flag decides whether the game state hears of the asteroid; it gets a
// body and is inserted either way. The ore bonus is set after that announcement.
Asteroid* ObjectFactories::addAsteroid(const std::string& name, const std::string& displayName, std::uint32_t id,
                                       const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                       bool oreBonus)
{
    Asteroid_LibraryObject* definition = library ? library->getAsteroid(id) : nullptr;
    if (!definition)
        return nullptr;
    auto* asteroid = file(new Asteroid(&world, name, displayName, orientation, position, definition), true,
                          definition->bShowInTactical);
    if (oreBonus)
        asteroid->setOreBonus(true);
    return asteroid;
}

// The definition is needed here for the name and display name, though addAsteroid looks the id up
// again. Checking it first also means that an unknown id uses up no number.
Asteroid* ObjectFactories::createAsteroid(std::uint32_t id, const Ogre::Quaternion& orientation,
                                          const Ogre::Vector3& position, bool oreBonus)
{
    Asteroid_LibraryObject* definition = library ? library->getAsteroid(id) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = generatedName(definition->name + " asteroid ", asteroidCounter, "overworld asteroid ",
                                           &OverworldLink::nextAsteroidNumber);
    return addAsteroid(name, definition->displayName, id, orientation, position, oreBonus);
}

// Makes an asteroid that flies away from the given place, with an explosion there. The whole part
// of each spread component is the bound handed to the random draw for that axis of the velocity.
Asteroid* ObjectFactories::createBabyAsteroid(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                              std::uint32_t id, const Ogre::Vector3& spread, std::uint32_t explosion)
{
    Asteroid_LibraryObject* definition = library ? library->getAsteroid(id) : nullptr;
    if (!definition)
        return nullptr;
    // The half turn stands on the left of the product, so it is about the world's X axis and not
    // the asteroid's own.
    const Ogre::Quaternion flipped = Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_X) * orientation;
    // Numbered from the local counter even when there is an overworld, unlike createAsteroid.
    const std::string name = uniqueName(definition->name + " baby_roid ", [this] { return ++asteroidCounter; });
    Asteroid* baby = addAsteroid(name, definition->displayName, id, flipped, position, false);
    // Moved along the unflipped orientation by twice its own extent, so an extent of 30 puts it 60
    // away. This has to follow creation, as the extent is read from the finished asteroid.
    baby->setPosition(baby->getPosition() + orientation * Ogre::Vector3(0, 0, 2 * baby->getMaxExtent()));
    // The draws keep their order: x and its sign, y and its sign, then z.
    float vx = static_cast<float>(randomInt(static_cast<int>(spread.x)));
    // The draw gives 0 to 9, so the sign turns on 6 to 9; y is treated the same way.
    if (randomInt(10) > 5)
        vx = -vx;
    float vy = static_cast<float>(randomInt(static_cast<int>(spread.y)));
    if (randomInt(10) > 5)
        vy = -vy;
    const float vz = static_cast<float>(randomInt(static_cast<int>(spread.z)));
    // The velocity is given in the flipped frame. With an identity orientation the flip turns -vz
    // into +vz along the world's z, the side the asteroid was just moved to.
    baby->setLinearVelocity(flipped * Ogre::Vector3(vx, vy, -vz));
    // Drawn into separate variables because C++ does not fix the order in which constructor
    // arguments are evaluated. Draws of 0 to 9 times 0.035 give 0 to 0.315 per axis, so the spin
    // is never negative.
    const float ax = static_cast<float>(randomInt(10));
    const float ay = static_cast<float>(randomInt(10));
    const float az = static_cast<float>(randomInt(10));
    baby->setAngularVelocity(Ogre::Vector3(ax, ay, az) * 0.035f);
    // The explosion sits at the position passed in, not where the asteroid was moved to, and is
    // left out when the world has no explosion manager.
    if (ExplosionManager* explosions = world.getExplosions())
        explosions->createExplosion(position, explosion, orientation, Ogre::Vector3::ZERO, true);
    return baby;
}

// An empty name asks for a generated one; any other is taken as it is. The choice comes after the
// definition check, since the generated name starts with the definition's name.
CargoPod* ObjectFactories::addCargoPod(const std::string& name, const std::string& displayName,
                                       const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                       std::uint32_t id, std::uint32_t faction)
{
    CargoPod_LibraryObject* definition = library ? library->getCargoPod(id) : nullptr;
    if (!definition)
        return nullptr;
    const std::string podName = name.empty() ? generatedName(definition->name + " new cargo pod ", cargoPodCounter,
                                                             "overworld cargopod ", &OverworldLink::nextCargoPodNumber)
                                             : name;
    return file(new CargoPod(&world, podName, displayName, orientation, position, definition, faction), true, true);
}

CargoPod* ObjectFactories::createCargoPod(const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                          std::uint32_t id, std::uint32_t faction)
{
    CargoPod_LibraryObject* definition = library ? library->getCargoPod(id) : nullptr;
    if (!definition)
        return nullptr;
    return addCargoPod("", definition->displayName, orientation, position, id, faction);
}

// Both flags are applied after the piece has been inserted and, if its definition shows it in
// tactical, announced. They are independent: permanent lifts the limit on its life, removable
// marks it as created by the world.
Debris* ObjectFactories::addDebris(const std::string& name, std::uint32_t id, const Ogre::Quaternion& orientation,
                                   const Ogre::Vector3& position, std::uint32_t faction, bool permanent, bool removable)
{
    Debris_LibraryObject* definition = library ? library->getDebris(id) : nullptr;
    if (!definition)
        return nullptr;
    auto* piece =
        file(new Debris(&world, name, orientation, position, definition, faction), true, definition->bShowInTactical);
    if (permanent)
        piece->clearLifeLimit();
    if (removable)
        piece->markWorldCreated();
    return piece;
}

// Takes a number only for a known id, then leaves the building to addDebris, which repeats the
// lookup.
Debris* ObjectFactories::createDebris(std::uint32_t id, const Ogre::Quaternion& orientation,
                                      const Ogre::Vector3& position, std::uint32_t faction, bool permanent,
                                      bool removable)
{
    Debris_LibraryObject* definition = library ? library->getDebris(id) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = generatedName(definition->name + " debris ", debrisCounter, "overworld debris ",
                                           &OverworldLink::nextDebrisNumber);
    return addDebris(name, id, orientation, position, faction, permanent, removable);
}

OtherPhysicalObject* ObjectFactories::addOtherObject(const std::string& name, const std::string& displayName,
                                                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                                     std::uint32_t id, std::uint32_t faction)
{
    Other_LibraryObject* definition = library ? library->getOther(id) : nullptr;
    if (!definition)
        return nullptr;
    return file(new OtherPhysicalObject(&world, name, displayName, orientation, position, definition, faction), true,
                true);
}

Gate* ObjectFactories::createGate(const std::string& name, const std::string& displayName, std::uint32_t faction,
                                  const Ogre::Vector3& position, const Ogre::Quaternion& orientation, std::uint32_t id)
{
    Gate_LibraryObject* definition = library ? library->getGate(id) : nullptr;
    if (!definition)
        return nullptr;
    return file(new Gate(&world, name, displayName, faction, position, orientation, definition), true, true);
}

// The order matters throughout: push, body and insertion, fitting out, difficulty, then the
// notices. With finish false the docks and attachments are not filled and the AI state is not set,
// so the caller has to run finishShipCreation itself; the ship is announced regardless.
Ship* ObjectFactories::createShip(const std::string& name, const std::string& displayName, std::uint32_t id,
                                  bool playerShip, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                  std::uint32_t faction, bool finish, bool pushClear)
{
    Ship_LibraryObject* definition = library ? library->getShip(id) : nullptr;
    if (!definition)
        return nullptr;
    auto* ship = new Ship(&world, name, displayName, definition, playerShip, orientation, position, faction);
    // Done before filing, so that the body is made with the ship already at its final place.
    if (pushClear)
        pushClearOfPlayerShips(ship);
    // Attachments join the ship's body, so the ship is filed (and given its body) first.
    file(ship, true, false);
    if (finish)
        finishShipCreation(ship);
    // The ship's faction is tested for null first, otherwise a ship without one would match a
    // world that has no player faction.
    if (world.getDifficulty().isDifficultyReduced() && ship->getFaction() &&
        ship->getFaction() == world.getPlayerFaction())
        ship->setDifficultyDamage(true);
    // The missions hear of the ship before the game state does, and both only after it has been
    // fitted out.
    announceBuilt(ship, id, faction);
    announce(ship);
    return ship;
}

// Needs a ship that already has its body. The AI is switched on for every ship the player does not
// control.
void ObjectFactories::finishShipCreation(Ship* ship)
{
    ship->getDocks().fillFromDefinition();
    ship->createAttachments();
    ship->setAIActive(!ship->isPlayerControlled());
}

// For a ship constructed elsewhere: it gets its body, is inserted and announced, but is not fitted
// out here and no build event goes to the missions.
Ship* ObjectFactories::addShip(Ship* ship)
{
    return file(ship, true, true);
}

Station* ObjectFactories::createStation(Base* parent, const std::string& name, const std::string& displayName,
                                        bool built, std::uint32_t id, const Ogre::Quaternion& orientation,
                                        const Ogre::Vector3& position, std::uint32_t faction, bool pushClear)
{
    Station_LibraryObject* definition = library ? library->getStation(id) : nullptr;
    // A class outside 0 to 10 is refused like an unknown id, before makeStationOfKind has to
    // choose a kind for it.
    if (!definition || definition->stationClass < 0 || definition->stationClass > lastStationClass)
        return nullptr;
    Station* station =
        makeStationOfKind(&world, name, displayName, parent, definition, built, orientation, position, faction);
    if (pushClear)
        pushClearOfPlayerShips(station);
    file(station, true, false);
    // The station tells the missions itself once it is built (a built one already did, inside its constructor),
    // so that a station placed for construction is not counted as built twice.
    announce(station);
    return station;
}

AsteroidBase* ObjectFactories::createAsteroidBase(const std::string& name, const std::string& displayName,
                                                  std::uint32_t id, const Ogre::Quaternion& orientation,
                                                  const Ogre::Vector3& position, bool occupied, std::uint32_t faction)
{
    AsteroidBase_LibraryObject* definition = library ? library->getAsteroidBase(id) : nullptr;
    if (!definition)
        return nullptr;
    return file(new AsteroidBase(&world, name, displayName, definition, orientation, position, occupied, faction), true,
                true);
}

// Needs a known faction as well as a known definition, and gives null if either is missing. The
// spawner is inserted without a body, and the game state is not told.
EnemySpawner* ObjectFactories::createEnemySpawner(std::uint32_t faction, const Ogre::Vector3& position,
                                                  std::uint32_t id)
{
    Faction* owner = world.findFaction(faction);
    EnemySpawner_LibraryObject* definition = library ? library->getEnemySpawner(id) : nullptr;
    if (!owner || !definition)
        return nullptr;
    auto* spawner = new EnemySpawner(&world, owner, position, definition);
    world.insertObject(spawner);
    return spawner;
}

AreaOfEffectObject* ObjectFactories::createAreaOfEffect(std::uint32_t id, const Ogre::Vector3& position,
                                                        const Ogre::Vector3& size)
{
    AreaOfEffect_LibraryObject* definition = library ? library->getAreaOfEffect(id) : nullptr;
    if (!definition)
        return nullptr;
    // One side below 1 discards the whole size: 500 by 0 by 500 gives the definition's field size
    // on all three axes, not just on the second.
    const bool tooSmall = size.x < 1 || size.y < 1 || size.z < 1;
    return addAreaOfEffect(definition, position, tooSmall ? definition->fieldSize : size);
}

// The definition must not be null, as it is read here without a check. The field gets no body from
// this path, and the game state hears of it through its own call, only when the definition shows
// it in tactical.
AreaOfEffectObject* ObjectFactories::addAreaOfEffect(AreaOfEffect_LibraryObject* definition,
                                                     const Ogre::Vector3& position, const Ogre::Vector3& size)
{
    auto* field = new AreaOfEffectObject(&world, definition, position, size);
    world.insertObject(field);
    if (definition->bShowInTactical && world.getGameState())
        world.getGameState()->onAreaEffectAdded(field);
    return field;
}

PhysicalAttachment* ObjectFactories::createPhysicalAttachment(PhysicalObject* parent, const std::string& name,
                                                              std::uint32_t id, const Ogre::Quaternion& orientation,
                                                              const Ogre::Vector3& position)
{
    PhysicalAttachment_LibraryObject* definition = library ? library->getPhysicalAttachment(id) : nullptr;
    if (!definition)
        return nullptr;
    // The number follows the definition's name directly, so a part called turret with number 7
    // becomes turret7.
    const std::string partName =
        name.empty() ? uniqueName(definition->name, [this] { return nextAttachmentNumber(); }) : name;
    // A part belongs to its parent's faction; only one without a parent falls back on the
    // definition's.
    const std::uint32_t faction = parent ? parent->getFactionIdHash() : definition->faction;
    return file(new PhysicalAttachment(&world, partName, definition->displayName, parent, orientation, position,
                                       definition, faction),
                true, definition->bShowInTactical);
}

// Takes the definition itself rather than an id, so there is no lookup and no null result. The
// name ends in the number of clouds before this one is inserted: the first is "dust cloud0".
DustCloud* ObjectFactories::createDustCloud(DustCloud_LibraryObject* definition)
{
    auto* cloud = new DustCloud(world.getShipSceneManager(), definition,
                                "dust cloud" + std::to_string(world.getDustClouds().size()));
    world.insertObject(cloud);
    return cloud;
}

// Both conditions are tested before the pool is touched, so no call sign is drawn for a ship that
// will not use it. The world must have its call sign pool by the time a player's ship needs a
// name.
void ObjectFactories::assignPilotName(Ship* ship)
{
    if (ship->needsPilotName() && ship->getFactionType() == FactionType::Player)
        ship->setPilotSurname(world.getCallSigns()->takeRandomCallSign());
}
