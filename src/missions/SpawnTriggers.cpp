/*
 * Turns the descriptions read by the constructors into ships and stations when execute runs. For
 * ships, prepare has to come first: it sets the spawn point that spawnAt reads and finds the
 * look-at object, and then each ship goes through spawnAt, scatterFrom and setupSpawnedShip. The
 * spawn point is shared state that carries over from one ship to the next. Platforms take a
 * shorter path: anchor settles one position and orientation for the whole list, and nothing is
 * scattered.
 */
#include "missions/SpawnTriggers.h"

#include "data/AIPosture.h"
#include "framework/MathHelpers.h"
#include "framework/NameTablesWeapons.h"
#include "framework/Random.h"
#include "missions/TriggerReading.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

#include <cmath>

using namespace triggers;

void faceObjectLevel(PhysicalObject& object, const PhysicalObject& target)
{
    Ogre::SceneNode* node = object.getNode();
    if (!node)
        return;
    // The last argument makes the local -Z axis the one that points at the target.
    node->lookAt(target.getPosition(), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Radian yaw, pitch, roll;
    quaternionToEulerYXZ(node->getOrientation(), yaw, pitch, roll);
    // The order matters: the orientation is yaw x pitch x roll and each call adds a local turn on
    // the right, so roll has to be undone before pitch. Only the yaw is left; undoing pitch first
    // would leave a tilt whenever both angles are non-zero.
    node->roll(-roll);
    node->pitch(-pitch);
    // So far only the node has turned; passing the result through the object's own setter brings
    // the body along.
    object.setOrientation(object.getOrientation());
}

SpawnShipTrigger::SpawnShipTrigger(XmlNode& element, const TriggerContext& context, TriggerType type)
    : Trigger(context, type)
{
    position = readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO);
    faction = readHashIfPresent(&element, "faction", 0);
    bAutoPilot = readBoolIfPresent(&element, "bAutoPilot", true);
    bReletiveToPlayer = readBoolIfPresent(&element, "bReletiveToPlayer", false);
    bCheckPosition = readBoolIfPresent(&element, "bCheckPosition", true);
    reletiveObject = readStringIfPresent(&element, "reletiveObject", "");
    orientation = readOrientationIfPresent(&element, "orientation", Ogre::Quaternion::IDENTITY);
    lookAtObject = readStringIfPresent(&element, "lookAtObject", "");
    // Kept apart from the value because setupSpawnedShip sets a posture only when the element gave
    // one; the Engage fallback is never applied to a ship.
    hasPosture = findChild(&element, "aiPosture") != nullptr;
    aiPosture = hasPosture ? combatAIClassFromText(readChildXmlString(&element, "aiPosture"))
                           : aiPostureCode(AIPosture::Engage);
    bOverworld = readBoolIfPresent(&element, "bOverworld", true);
    for (const std::string& id : readChildXmlStringList(&element, "shipID"))
        shipIDs.push_back(hashString(id));
}

PhysicalObject* SpawnShipTrigger::prepare()
{
    const PhysicalObject* anchorObject =
        bReletiveToPlayer ? world.getQueries().getCommandShip() : findNamed(world, reletiveObject);
    if (anchorObject)
        position = fromAnchor(*anchorObject, position);
    // Scattering moves this copy, so ship sizes never creep into the stored position.
    spawnPoint = position;
    return findNamed(world, lookAtObject);
}

Ship* SpawnShipTrigger::spawnAt(const std::string& name, const std::string& displayName, std::uint32_t shipID)
{
    return world.getFactories().createShip(name, displayName, shipID, false, orientation, spawnPoint, faction, true,
                                           bCheckPosition);
}

void SpawnShipTrigger::scatterFrom(const Ship& ship)
{
    const Ogre::Vector3 size = ship.getSize();
    for (int axis = 0; axis < 3; ++axis) {
        // The cast drops the fraction: an extent of 50 gives a bound of 55, and the axis then
        // moves by 50 plus the random part, up or down. The steps add up, as the spawn point is
        // not reset between ships.
        const int bound = static_cast<int>(size[axis] * 1.1f);
        spawnPoint[axis] += static_cast<float>(randomSign()) * (static_cast<float>(randomInt(bound)) + size[axis]);
    }
}

void SpawnShipTrigger::setupSpawnedShip(Ship* ship, PhysicalObject* lookAtTarget)
{
    if (!ship)
        return;
    ship->setAIActive(bAutoPilot);
    if (hasPosture)
        ship->setAIPosture(aiPostureOf(aiPosture));
    if (bOverworld && world.getOverworld())
        world.getOverworld()->addSpaceShipToMap(ship);
    // A look-at object wins over the command ship's heading, hence the early return. Without one,
    // bReletiveToPlayer replaces the orientation the ship was created with.
    if (lookAtTarget) {
        faceObjectLevel(*ship, *lookAtTarget);
        return;
    }
    const Ship* commandShip = world.getQueries().getCommandShip();
    if (bReletiveToPlayer && commandShip)
        ship->setOrientation(commandShip->getOrientation());
}

UnNamedShipTrigger::UnNamedShipTrigger(XmlNode& element, const TriggerContext& context)
    : SpawnShipTrigger(element, context, TriggerType::UnnamedShip)
{}

void UnNamedShipTrigger::execute()
{
    PhysicalObject* lookAtTarget = prepare();
    while (!shipIDs.empty()) {
        const std::uint32_t shipID = shipIDs.front();
        Ship* ship = spawnAt("spawned ship " + world.getFactories().makeUniqueSuffix(), "", shipID);
        // Taken off before the null check, so an identifier that makes no ship cannot keep the
        // loop running forever.
        shipIDs.erase(shipIDs.begin());
        if (!ship)
            continue;
        scatterFrom(*ship);
        setupSpawnedShip(ship, lookAtTarget);
    }
}

NamedShipTrigger::NamedShipTrigger(XmlNode& element, const TriggerContext& context)
    : SpawnShipTrigger(element, context, TriggerType::NamedShip),
      shipNames(readChildXmlStringList(&element, "shipName")),
      displayNames(readChildXmlStringList(&element, "displayName"))
{}

void NamedShipTrigger::execute()
{
    PhysicalObject* lookAtTarget = prepare();
    // Without an identifier there is nothing to build, and the names stay in their list.
    if (shipIDs.empty())
        return;
    std::uint32_t shipID = shipIDs.front();
    shipIDs.erase(shipIDs.begin());
    while (!shipNames.empty()) {
        std::string displayName;
        if (!displayNames.empty()) {
            displayName = displayNames.front();
            displayNames.erase(displayNames.begin());
        }
        Ship* ship = spawnAt(shipNames.front(), displayName, shipID);
        // The last identifier serves all remaining names: names A, B, C with identifiers 1, 2 give
        // A1, B2, C2. Names and identifiers move on even when no ship was made, so the pairing
        // holds after a failure.
        if (!shipIDs.empty()) {
            shipID = shipIDs.front();
            shipIDs.erase(shipIDs.begin());
        }
        shipNames.erase(shipNames.begin());
        if (!ship)
            continue;
        scatterFrom(*ship);
        setupSpawnedShip(ship, lookAtTarget);
    }
}

NamedPlatformTrigger::NamedPlatformTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::NamedPlatform)
{
    stationID = readHashIfPresent(&element, "stationID", 0);
    position = readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO);
    platformNames = readChildXmlStringList(&element, "platformName");
    baseName = readStringIfPresent(&element, "baseName", "");
    faction = readHashIfPresent(&element, "faction", 0);
    bReletiveToPlayer = readBoolIfPresent(&element, "bReletiveToPlayer", false);
    bBuilt = readBoolIfPresent(&element, "bBuilt", true);
    bCheckPosition = readBoolIfPresent(&element, "bCheckPosition", true);
    reletiveObject = readStringIfPresent(&element, "reletiveObject", "");
    orientation = readOrientationIfPresent(&element, "orientation", Ogre::Quaternion::IDENTITY);
    lookAtObject = readStringIfPresent(&element, "lookAtObject", "");
}

void NamedPlatformTrigger::anchor()
{
    if (bReletiveToPlayer) {
        if (const Ship* commandShip = world.getQueries().getCommandShip())
            position = fromAnchor(*commandShip, position);
        // Leaves even without a command ship, so reletiveObject is not used as a second choice.
        return;
    }
    const PhysicalObject* anchorObject = findNamed(world, reletiveObject);
    if (!anchorObject)
        return;
    position = fromAnchor(*anchorObject, position);
    // Identity counts as "not given", also when the file states it outright. Only a named anchor
    // passes its orientation on; the command ship moves the position alone.
    if (orientation == Ogre::Quaternion::IDENTITY)
        orientation = anchorObject->getOrientation();
}

void NamedPlatformTrigger::execute()
{
    anchor();
    PhysicalObject* lookAtTarget = findNamed(world, lookAtObject);
    while (!platformNames.empty()) {
        const std::string name = platformNames.front();
        platformNames.erase(platformNames.begin());
        // Looked up by name for each platform; an empty or unknown base name gives a station
        // without an owning base.
        AsteroidBase* owner = baseName.empty() ? nullptr : world.getQueries().findAsteroidBaseByName(baseName);
        Station* station =
            world.getFactories().createStation(owner ? &owner->getBase() : nullptr, name, name, bBuilt, stationID,
                                               orientation, position, faction, bCheckPosition);
        if (station && lookAtTarget)
            faceObjectLevel(*station, *lookAtTarget);
    }
}
