/*
 * Keeps what the kinds of map field share: child zones and asteroids, map models, saved state and
 * the list of ships that belong to the field. Each map step runs the spawn step, then drops
 * strayed ships and counts the cool-downs down. The ship list is the central state: fullness,
 * room, infestation and the need for scouting are all worked out from it and the caps per class.
 * Loading takes two passes, first the attributes and later the ships by name, once they can be
 * looked up.
 */
#include "overworld/objects/fields/FieldOverworldObject.h"

#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "overworld/scene/MapSceneFlags.h"

#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <utility>

namespace {

ShipClass classOf(const ShipOverworldObject& ship)
{
    return static_cast<ShipClass>(ship.getShipClass());
}

// A sign, then an amount below the limit.
float signedDraw(int limit)
{
    // The sign is drawn in a statement of its own because C++ does not fix the order of two calls
    // within one product. A limit of 100 gives amounts of 0 to 99 either way.
    const int sign = randomSign();
    return static_cast<float>(sign * randomInt(limit));
}

// The save keys of the four caps.
constexpr std::pair<ShipClass, const char*> capKeys[] = {{ShipClass::Fighter, "maxFighters"},
                                                         {ShipClass::Gunship, "maxGunShips"},
                                                         {ShipClass::Corvette, "maxCorvettes"},
                                                         {ShipClass::Frigate, "maxFrigates"}};

void writeFactionWhenSet(std::ostream& out, const char* key, const Faction* faction)
{
    if (faction)
        writeXmlString(out, key, faction->getFactionID(), 1);
}

} // namespace

FieldOverworldObject::FieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : MapOverworldObject(params), settings(settings), fieldPosition(params.position)
{
    discoveryRange = 1000.0f;
    // A virtual call in a constructor does not reach a subclass, so this sets the plain text with
    // the name alone.
    refreshInfoText();
    if (sceneManager)
        node = sceneManager->getRootSceneNode()->createChildSceneNode(
            MapSceneFlags::uniqueSceneName(*sceneManager, name), params.position);
    radius = static_cast<float>(settings.fieldSize);
    createGravityCircle();
}

// The field owns its zones and asteroids. The ships in its list are only referred to and must not
// be deleted here.
FieldOverworldObject::~FieldOverworldObject()
{
    for (RadiationOverworldObject* zone : radiationChildren)
        delete zone;
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        delete asteroid;
}

bool FieldOverworldObject::update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection)
{
    // Must come first: spawnStep and dropStrayShips take no arguments and read the stored step
    // time.
    storeTimes(dt, scaledDt);
    spawnStep();
    dropStrayShips();
    updateMissionMarker(viewProjection);
    updateSelectionMarker(viewProjection);
    updateKindMarker(viewProjection);
    if (scoutCooldown >= 0.0f)
        scoutCooldown -= scaledDt;
    if (eventCheckTimer >= 0.0f)
        eventCheckTimer -= scaledDt;
    return removeRequested;
}

float FieldOverworldObject::getVolume() const
{
    const auto size = static_cast<float>(settings.fieldSize);
    return size * size * size;
}

Ogre::Vector3 FieldOverworldObject::getScaledSize() const
{
    return Ogre::Vector3(static_cast<float>(settings.fieldSize));
}

void FieldOverworldObject::refreshInfoText()
{
    infoLines = {displayName};
}

// Sets the tint to zero whatever the faction is, on the same parts that highlight tints grey.
void FieldOverworldObject::applyFactionColour()
{
    for (auto& part : extraParts)
        tintPart(part.second, 0.0f, 0.0f, 0.0f);
}

void FieldOverworldObject::show()
{
    MapOverworldObject::show();
    showGravityCircle();
    for (RadiationOverworldObject* zone : radiationChildren)
        zone->show();
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->show();
    hidden = false;
}

void FieldOverworldObject::hide()
{
    for (auto& part : extraParts)
        part.second->setVisible(false);
    hideGravityCircle();
    for (RadiationOverworldObject* zone : radiationChildren)
        zone->hide();
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->hide();
    removeKindMarker();
    hidden = true;
}

void FieldOverworldObject::highlight()
{
    if (!discovered)
        return;
    for (auto& part : extraParts)
        tintPart(part.second, 0.5f, 0.5f, 0.5f);
}

void FieldOverworldObject::setDiscovered(bool value)
{
    // Reaches the asteroids added so far; one added later has to be given its state separately.
    MapOverworldObject::setDiscovered(value);
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->setDiscovered(value);
}

void FieldOverworldObject::chooseDefinition(const std::vector<const PhysicalObject_LibraryObject*>& candidates)
{
    // An empty list leaves the definition unchanged and avoids an index into nothing.
    if (candidates.empty())
        return;
    definition = candidates[static_cast<std::size_t>(randomInt(static_cast<int>(candidates.size())))];
}

void FieldOverworldObject::createVisuals(const std::vector<const PhysicalObject_LibraryObject*>& candidates)
{
    if (candidates.empty() || !node)
        return;
    for (int rock = 0; rock < settings.overworldCount; ++rock) {
        const PhysicalObject_LibraryObject* candidate =
            candidates[static_cast<std::size_t>(randomInt(static_cast<int>(candidates.size())))];
        // Rocks spread over a flattened box: with a field size of 300, x and z lie between -299
        // and 299, and y between -149.5 and 149.5.
        const float x = signedDraw(settings.fieldSize);
        const float y = signedDraw(settings.fieldSize) * 0.5f;
        const float z = signedDraw(settings.fieldSize);
        Ogre::SceneNode* rockNode = node->createChildSceneNode(Ogre::Vector3(x, y, z));
        rockNode->setScale(Ogre::Vector3(randomReal(0.1f) + 0.15f));
        // The angles are drawn into separate variables, which keeps the order of the random calls
        // plain and fixed.
        const int roll = randomInt(360);
        const int yaw = randomInt(360);
        const int pitch = randomInt(360);
        rockNode->roll(Ogre::Degree(static_cast<float>(roll)));
        rockNode->yaw(Ogre::Degree(static_cast<float>(yaw)));
        rockNode->pitch(Ogre::Degree(static_cast<float>(pitch)));
        Ogre::Entity* model = createModel(rockNode->getName(), candidate->meshName, "Tactical/AsteroidGlow");
        // Without a model the node is destroyed again, so that extraParts holds only pairs with a
        // model; hide and the tinting use the second part unchecked.
        if (!model) {
            sceneManager->destroySceneNode(rockNode);
            continue;
        }
        rockNode->attachObject(model);
        extraParts.emplace_back(rockNode, model);
    }
}

void FieldOverworldObject::addRadiationChild(RadiationOverworldObject* zone, XmlNode* element)
{
    if (!zone)
        return;
    placeChild(*zone, element);
    // From here on the field owns the zone and deletes it in its destructor.
    radiationChildren.push_back(zone);
}

void FieldOverworldObject::clearRadiationEffects()
{
    for (RadiationOverworldObject* zone : radiationChildren)
        zone->clearAreaEffect();
}

void FieldOverworldObject::addAsteroidChild(AsteroidOverworldObject* asteroid, XmlNode* element)
{
    if (!asteroid)
        return;
    placeChild(*asteroid, element);
    asteroidChildren.push_back(asteroid);
}

// The stored offset is turned by the field's orientation before it is added, while the child keeps
// the unturned offset. Without rotation, a field at (100, 0, 0) and an offset of (10, 0, 0) put
// the child at (110, 0, 0). The odd spelling of the key is part of the data format, so it has to
// match what is saved.
void FieldOverworldObject::placeChild(MapOverworldObject& child, XmlNode* element)
{
    child.setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    child.setPosition(fieldPosition + getOrientation() * relative);
    child.setRelativePosition(relative);
}

bool FieldOverworldObject::hasFieldShip(const MapOverworldObject* ship) const
{
    return std::find(fieldShips.begin(), fieldShips.end(), ship) != fieldShips.end();
}

// Keeps nulls and duplicates out, so that the counts are right and one erase is enough to remove a
// ship. The caps are not checked here; that is up to the caller.
void FieldOverworldObject::addFieldShip(ShipOverworldObject* ship)
{
    if (ship && !hasFieldShip(ship))
        fieldShips.push_back(ship);
}

// Hands over the ship that has been in the list longest among those of the class. Unlike
// removeFieldShip, taking the last ship neither marks the field cleared nor tells the missions.
ShipOverworldObject* FieldOverworldObject::takeFieldShipOfClass(ShipClass shipClass)
{
    const auto found = std::find_if(fieldShips.begin(), fieldShips.end(), [shipClass](const ShipOverworldObject* ship) {
        return classOf(*ship) == shipClass;
    });
    if (found == fieldShips.end())
        return nullptr;
    ShipOverworldObject* ship = *found;
    fieldShips.erase(found);
    return ship;
}

void FieldOverworldObject::removeFieldShip(const MapOverworldObject* object)
{
    // A ship that is not in the list changes nothing, so an already empty field is not reported as
    // cleared again.
    const auto found = std::find(fieldShips.begin(), fieldShips.end(), object);
    if (found == fieldShips.end())
        return;
    fieldShips.erase(found);
    if (!fieldShips.empty())
        return;
    // The last ship has gone: breeding waits for the longer delay, and the field counts as cleared
    // until a new ship is bred.
    spawnShipTimer = clearedSpawnDelay;
    cleared = true;
    overworld.missionLifeCycle().onFieldCleared(getName());
}

FieldShipCounts FieldOverworldObject::countFieldShipsByClass() const
{
    FieldShipCounts counts;
    for (const ShipOverworldObject* ship : fieldShips)
        counts.add(classOf(*ship));
    return counts;
}

FieldShipCounts FieldOverworldObject::countFactionShipsByClass(const Faction* shipFaction) const
{
    FieldShipCounts counts;
    for (const ShipOverworldObject* ship : fieldShips) {
        if (ship->getFaction() == shipFaction)
            counts.add(classOf(*ship));
    }
    return counts;
}

// Every class must have reached its cap; a surplus in one does not make up for a gap in another.
// With caps 10, 5, 3 and 2, twelve fighters and four gunships are not a full field. Caps that are
// all zero make even an empty field full.
bool FieldOverworldObject::isFieldFull() const
{
    const FieldShipCounts counts = countFieldShipsByClass();
    return std::all_of(FieldShipCounts::classes.begin(), FieldShipCounts::classes.end(),
                       [&](ShipClass shipClass) { return counts.of(shipClass) >= caps.of(shipClass); });
}

bool FieldOverworldObject::isClassFull(ShipClass shipClass) const
{
    // A class without a slot has no cap, so it is not full here, yet hasRoomFor gives it no room
    // either.
    if (!FieldShipCounts::slotOf(shipClass))
        return false;
    return countFieldShipsByClass().of(shipClass) >= caps.of(shipClass);
}

bool FieldOverworldObject::hasRoomFor(const ShipOverworldObject& ship) const
{
    const ShipClass shipClass = classOf(ship);
    if (!FieldShipCounts::slotOf(shipClass))
        return false;
    // Only ships of the same faction count against the cap, unlike in isClassFull. With a cap of 4
    // fighters, four of another faction and one of its own still leave room for a fighter.
    return countFactionShipsByClass(ship.getFaction()).of(shipClass) < caps.of(shipClass);
}

float FieldOverworldObject::occupancy() const
{
    const int sum = getMaxFieldShips();
    // Guards the division when no cap is set. The result can exceed 1, since addFieldShip does not
    // enforce the caps.
    if (sum <= 0)
        return 0.0f;
    return static_cast<float>(fieldShips.size()) / static_cast<float>(sum);
}

// With caps that add up to 20, the field is infested from 14 ships on. From 10 ships on
// needsScouting holds, which ignores the cleared state but waits for the scouting cool-down.
bool FieldOverworldObject::isInfested() const
{
    return !cleared && spawnFaction && getMaxFieldShips() > 0 && occupancy() >= 0.7f;
}

bool FieldOverworldObject::needsScouting() const
{
    return !isScoutCoolingDown() && spawnFaction && getMaxFieldShips() > 0 && occupancy() >= 0.5f;
}

// The point lies at the field's own height, in a square around its centre, so a corner is farther
// away than the field size.
Ogre::Vector3 FieldOverworldObject::getSpawnPoint() const
{
    const float x = signedDraw(settings.fieldSize);
    const float z = signedDraw(settings.fieldSize);
    return fieldPosition + Ogre::Vector3(x, 0.0f, z);
}

bool FieldOverworldObject::isPlayerNear() const
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    // Without a player ship nobody is near, and breeding goes on.
    return player && player->getPosition().distance(fieldPosition) < MapUnits::unitScale;
}

// The number of tries is limited to the sum of the caps, because a call to spawnShip may add
// nothing; without the limit a field that finds no ship to breed would loop for ever.
void FieldOverworldObject::forceFill()
{
    const int attempts = getMaxFieldShips();
    for (int attempt = 0; attempt < attempts && !isFieldFull(); ++attempt)
        spawnShip();
}

void FieldOverworldObject::dropStrayShips()
{
    shipCheckTimer -= scaledDt;
    if (shipCheckTimer > 0.0f)
        return;
    // The check runs every 2.5 s of map time. A strayed ship merely leaves the list: it lives on,
    // its place becomes free, and the field does not count as cleared even when it was the last.
    // The positions are read through the stored pointers, so a ship must be taken off the list
    // before it is destroyed.
    shipCheckTimer = 2.5f;
    const auto strayed = [this](const ShipOverworldObject* ship) {
        return ship->getPosition().distance(fieldPosition) > strayDistance;
    };
    fieldShips.erase(std::remove_if(fieldShips.begin(), fieldShips.end(), strayed), fieldShips.end());
}

void FieldOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    if (const XmlNode* child = findChild(element, "spawnShipTimer"))
        spawnShipTimer = readXmlReal(child);
    cleared = readChildXmlBool(element, "bFieldCleared");
    // A cap without a key keeps its present value.
    for (const auto& [shipClass, key] : capKeys) {
        if (const XmlNode* child = findChild(element, key))
            caps.set(shipClass, readXmlInt(child));
    }
    if (const XmlNode* child = findChild(element, "bNoShipLeaveField"))
        noShipLeaveField = readXmlBool(child);
    MapFactions& factions = overworld.factions();
    if (const XmlNode* child = findChild(element, "fieldSpawnFaction"))
        spawnFaction = factions.findFactionByIdText(readXmlString(child));
    if (const XmlNode* child = findChild(element, "shipOverrideFaction"))
        shipOverrideFaction = factions.findFactionByIdText(readXmlString(child));
    // Has to follow the reads above, since filling depends on the caps, and the ships are made for
    // this field with the factions it holds by then.
    if (readChildXmlBool(element, "bForceSpawnField"))
        forceFill();
}

void FieldOverworldObject::readXmlChildren()
{
    if (!readElement)
        return;
    // Removing each node is what moves the loop on, as first_node returns the first one left. A
    // name that yields no ship is skipped by the null check in addFieldShip.
    while (XmlNode* child = readElement->first_node("fieldShip")) {
        addFieldShip(overworld.registry().findShipByName(readXmlString(child)));
        readElement->remove_node(child);
    }
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->readXmlChildren();
    // The element is used once; a second call returns at the top.
    readElement = nullptr;
}

void FieldOverworldObject::writeFieldXml(std::ostream& out) const
{
    writeXmlInt(out, "overworldCount", settings.overworldCount, 1);
    writeXmlInt(out, "worldfactoryCount", settings.worldfactoryCount, 1);
    writeXmlInt(out, "fieldSize", settings.fieldSize, 1);
    if (spawnShipTimer > 0.0f)
        writeXmlReal(out, "spawnShipTimer", spawnShipTimer, 1);
    if (cleared)
        writeXmlBool(out, "bFieldCleared", true, 1);
    // Caps are written even when zero, since a missing key would leave the default in place on
    // loading.
    for (const auto& [shipClass, key] : capKeys)
        writeXmlInt(out, key, caps.of(shipClass), 1);
    if (noShipLeaveField)
        writeXmlBool(out, "bNoShipLeaveField", true, 1);
    for (const ShipOverworldObject* ship : fieldShips)
        writeXmlString(out, "fieldShip", ship->getName(), 1);
    // Zones are written here, while asteroids wait for writeChildren, which the subclasses call
    // after the factions.
    for (const RadiationOverworldObject* zone : radiationChildren)
        zone->writeXml(out);
}

void FieldOverworldObject::writeFieldFactions(std::ostream& out) const
{
    writeFactionWhenSet(out, "fieldSpawnFaction", spawnFaction);
    writeFactionWhenSet(out, "shipOverrideFaction", shipOverrideFaction);
}

void FieldOverworldObject::writeChildren(std::ostream& out) const
{
    for (const AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->writeXml(out);
}
