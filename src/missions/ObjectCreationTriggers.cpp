/*
 * Puts scripted content into the world: debris, cargo pods, suns and other objects, area effects,
 * gravity objects, enemy spawners and dock objects, and also places existing ships in gates or
 * gravity hops. Each constructor reads its settings from the XML, and execute() resolves names
 * against the world as it is then and calls the factories or the object found. Where a place may
 * be relative, the anchor is looked up just before use, so its position at that moment counts.
 */
#include "missions/ObjectCreationTriggers.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "framework/NameTablesObjects.h"
#include "framework/Random.h"
#include "missions/TriggerReading.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "ships/GravityDrive.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "world/WorldFactory.h"

using namespace triggers;

namespace {

// Takes the names off the list front first and hands each asteroid base found to the action.
template <class Act>
void forEachBase(WorldFactory& world, std::vector<std::string>& names, Act act)
{
    useUpNames(
        names, [&world](const std::string& name) { return world.getQueries().findAsteroidBaseByName(name); }, act);
}

} // namespace

CreateDebrisTrigger::CreateDebrisTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateDebris), debrisID(readHashIfPresent(&element, "debrisID", 0)),
      name(readStringIfPresent(&element, "name", "")),
      position(readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO)),
      orientation(readOrientationIfPresent(&element, "orientation", Ogre::Quaternion::IDENTITY)),
      angularVelocity(readVectorIfPresent(&element, "angularVelocity", Ogre::Vector3::ZERO)),
      linearVelocity(readVectorIfPresent(&element, "linearVelocity", Ogre::Vector3::ZERO)),
      bLimitLife(readBoolIfPresent(&element, "bLimitLife", true)),
      bReletiveToPlayer(readBoolIfPresent(&element, "bReletiveToPlayer", false)),
      reletiveObject(readStringIfPresent(&element, "reletiveObject", ""))
{}

void CreateDebrisTrigger::execute()
{
    // The player's ship takes precedence: with bReletiveToPlayer set, reletiveObject is not
    // consulted, even when there is no command ship. Without an anchor the values read are used as
    // world values.
    const PhysicalObject* anchor =
        bReletiveToPlayer ? world.getQueries().getCommandShip() : findNamed(world, reletiveObject);
    if (anchor) {
        position = fromAnchor(*anchor, position);
        // Replaces the orientation read from the XML and must come before the next line, which
        // turns the velocity by it. For an anchor turned 90 degrees about the Y axis, a velocity
        // of (0, 0, -10) becomes (-10, 0, 0). The angular velocity is not turned, and the anchor's
        // own speed is not added.
        orientation = anchor->getOrientation();
        linearVelocity = orientation * linearVelocity;
    }
    Debris* debris = world.getFactories().addDebris(name, debrisID, orientation, position, 0, false, true);
    if (!debris)
        return;
    debris->setLifeLimited(bLimitLife);
    debris->setLinearVelocity(linearVelocity);
    debris->setAngularVelocity(angularVelocity);
}

CreateCargoPodTrigger::CreateCargoPodTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateCargoPod), cargoPodID(readHashIfPresent(&element, "cargoPodID", 0)),
      name(readStringIfPresent(&element, "name", "")),
      displayName(readStringIfPresent(&element, "displayName", "Cargo Pod")),
      position(readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO)),
      orientation(readOrientationIfPresent(&element, "orientation", Ogre::Quaternion::IDENTITY)),
      bFillToCapacity(readBoolIfPresent(&element, "bFillToCapacity", true)),
      factionID(readHashIfPresent(&element, "factionID", 0)),
      reletiveObject(readStringIfPresent(&element, "reletiveObject", "")),
      bReletiveToPlayer(readBoolIfPresent(&element, "bReletiveToPlayer", false))
{}

void CreateCargoPodTrigger::anchorTo(const PhysicalObject& anchor)
{
    // The result overwrites the member, so a second call starts from the place the first one gave.
    // The orientation from the XML is dropped in favour of the anchor's.
    position = fromAnchor(anchor, position);
    orientation = anchor.getOrientation();
}

void CreateCargoPodTrigger::execute()
{
    // Unlike debris, a pod can use both anchors in turn. When both are found, the position is
    // carried through the command ship first and then through the named object, whose orientation
    // is the one that remains.
    if (const Ship* commandShip = bReletiveToPlayer ? world.getQueries().getCommandShip() : nullptr)
        anchorTo(*commandShip);
    if (const PhysicalObject* anchor = findNamed(world, reletiveObject))
        anchorTo(*anchor);
    CargoPod* pod = world.getFactories().addCargoPod(name, displayName, orientation, position, cargoPodID, factionID);
    if (!pod)
        return;
    // A new pod can be picked up; it is filled when asked.
    if (bFillToCapacity)
        pod->fillCargo();
}

CreateOtherTrigger::CreateOtherTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateOther), objectID(readHashIfPresent(&element, "objectID", 0)),
      name(readStringIfPresent(&element, "name", "")), displayName(readStringIfPresent(&element, "displayName", name)),
      factionID(readHashIfPresent(&element, "factionID", 0)),
      position(readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO)),
      orientation(readOrientationIfPresent(&element, "orientation", Ogre::Quaternion::IDENTITY))
{}

void CreateOtherTrigger::execute()
{
    world.getFactories().addOtherObject(name, displayName, orientation, position, objectID, factionID);
}

CreateSunTrigger::CreateSunTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateSun), objectID(readHashIfPresent(&element, "objectID", 0)),
      name(readStringIfPresent(&element, "name", "")), displayName(readStringIfPresent(&element, "displayName", "Sun")),
      position(readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO))
{}

void CreateSunTrigger::execute()
{
    world.getFactories().createSun(name, displayName, objectID, position);
}

PrepShipInGate::PrepShipInGate(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::PrepShipInGate), gateName(readChildXmlString(&element, "gateName")),
      shipName(readChildXmlString(&element, "shipName"))
{}

void PrepShipInGate::execute()
{
    Gate* gate = world.getQueries().findGateByName(gateName);
    // The ship is looked up only when the gate exists, so the one test below covers both pointers.
    Ship* ship = gate ? world.getQueries().findShipByName(shipName) : nullptr;
    if (!ship)
        return;
    // The ship goes into the passage first and is therefore already there when the gate changes to
    // the arrival state.
    gate->getPassage().popShipIn(ship, nullptr, false);
    gate->setState(GateState::Arrival, false);
}

TriggerAreaOfEffect::TriggerAreaOfEffect(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SpawnAreaOfEffect), areaOFEffectID(readChildHash(&element, "areaOFEffectID")),
      position(readChildXmlVector3(&element, "position"))
{}

void TriggerAreaOfEffect::execute()
{
    DataLibrary* library = world.getLibrary();
    // The effect is created only when the library exists and knows the ID; its size then comes
    // from the definition, not from the XML.
    AreaOfEffect_LibraryObject* definition = library ? library->getAreaOfEffect(areaOFEffectID) : nullptr;
    if (definition)
        world.getFactories().addAreaOfEffect(definition, position, definition->fieldSize);
}

GravityObjectTrigger::GravityObjectTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SpawnGravityObject), moverName(readChildXmlString(&element, "moverName")),
      anchorName(readChildXmlString(&element, "anchorName")), position(readChildXmlVector3(&element, "position")),
      gravityObjectType(gravityObjectTypeFromText(readChildXmlString(&element, "gravityObjectType"))),
      power(readChildXmlReal(&element, "power"))
{}

void GravityObjectTrigger::execute()
{
    PhysicalObject* mover = world.getQueries().findObjectByName(moverName);
    if (!mover)
        return;
    // Only the mover is required. The anchor may be null when its name finds nothing, and is
    // passed on that way together with the position.
    world.addForceEffect(mover, findNamed(world, anchorName), position, power, gravityObjectType);
}

PlaceInGravityDriveTrigger::PlaceInGravityDriveTrigger(XmlNode& element, const TriggerContext& context)
    : ShipListTrigger(element, context, TriggerType::PlaceInGravityDrive, "shipName"),
      gravityHop(readChildXmlString(&element, "gravityHop")), hopPosition(readChildXmlVector3(&element, "hopPosition")),
      reletiveObject(readChildXmlString(&element, "reletiveObject"))
{}

void PlaceInGravityDriveTrigger::execute()
{
    // Target and place are worked out once for the whole list, before the base class calls apply()
    // for each ship. hopPoint is a working copy that apply() moves along, while hopPosition keeps
    // the value from the XML.
    hopObject = findNamed(world, gravityHop);
    hopPoint = hopPosition;
    if (const PhysicalObject* anchor = findNamed(world, reletiveObject))
        hopPoint = fromAnchor(*anchor, hopPosition);
    ShipListTrigger::execute();
    // Dropped after the run so that no pointer to a world object is held between executions.
    hopObject = nullptr;
}

void PlaceInGravityDriveTrigger::apply(Ship& ship)
{
    GravityDrive* drive = ship.getGravityDrive();
    // A hop object wins over the position, and hopPoint is then neither used nor moved. A ship
    // without a gravity drive is passed over.
    if (hopObject) {
        if (drive)
            drive->hopToObject(hopObject);
        return;
    }
    if (drive)
        drive->hopToPosition(hopPoint);
    // Moves the point on for the next ship, so that ships of one list are not all sent to the same
    // spot. The step depends on the ship just handled: a size of 20 along an axis adds
    // randomInt(25) + 20 there. It is made even when this ship has no drive.
    const Ogre::Vector3 size = ship.getSize();
    for (int axis = 0; axis < 3; ++axis)
        hopPoint[axis] += static_cast<float>(randomInt(static_cast<int>(1.25f * size[axis]))) + size[axis];
}

DestroyDockObjectTrigger::DestroyDockObjectTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DestroyDockObject), baseNames(readChildXmlStringList(&element, "baseName"))
{}

void DestroyDockObjectTrigger::execute()
{
    // The base names are used up by the run, so executing the trigger again reaches no base.
    forEachBase(world, baseNames, [](AsteroidBase* base) { base->destroyDockObject(); });
}

CreateDockObjectTrigger::CreateDockObjectTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateDockObject), baseNames(readChildXmlStringList(&element, "baseName"))
{}

void CreateDockObjectTrigger::execute()
{
    forEachBase(world, baseNames, [](AsteroidBase* base) { base->createDockObject(); });
}

CreateEnemyObjectTrigger::CreateEnemyObjectTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateEnemyObject), enemyID(readChildHash(&element, "enemyID")),
      spawnPosition(readChildXmlVector3(&element, "spawnPosition"))
{
    DataLibrary* library = world.getLibrary();
    // The spawner's definition supplies the default faction, so this has to come before the XML is
    // read: a definition with faction 7 gives 7 unless the element has its own "faction", which
    // then replaces it. With neither, the member keeps its initial value.
    if (const EnemySpawner_LibraryObject* definition = library ? library->getEnemySpawner(enemyID) : nullptr)
        faction = definition->factionID;
    faction = readHashIfPresent(&element, "faction", faction);
}

void CreateEnemyObjectTrigger::execute()
{
    world.getFactories().createEnemySpawner(faction, spawnPosition, enemyID);
}
