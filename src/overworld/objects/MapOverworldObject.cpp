/*
 * Builds and keeps what map objects share: the scene node with its model and extra parts,
 * discovery and marker state, range and mission-place tests, and the common XML. The constructor
 * creates the scene objects from the definition, and an object without one gets no model here.
 * After that update() runs once per frame, moving the markers and the event timer along and
 * telling the caller whether removal was requested. Visibility goes through show() and hide(),
 * which setDiscovered() and replaceModel() also use, so the extra parts follow the main model.
 */
#include "overworld/objects/MapOverworldObject.h"

#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/scene/MapEffects.h"
#include "overworld/scene/MapSceneFlags.h"

#include "data/DataLibrary.h"
#include "data/DustCloud_LibraryObject.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace {

// One past the last kind code (Misc, 13), so it can't collide with a real kind.
constexpr int anyLocationKind = 14;
// NoFaction doubles as the wildcard in the mission list filter, so a mission can't use it to ask
// for factionless objects only.
constexpr FactionType anyFactionType = FactionType::NoFaction;

} // namespace

MapOverworldObject::MapOverworldObject(const MapObjectParams& params)
    : OverworldObject(params.overworld, 0), definition(params.definition), faction(params.faction), name(params.name),
      displayName(params.displayName), kind(params.kind)
{
    if (definition)
        createSceneObjects(params.position, params.orientation);
    applyMapScale();
    // A base constructor can't reach an override in a derived class, and the qualified name makes
    // that plain. A derived class with its own text has to refresh again once it is built.
    MapOverworldObject::refreshInfoText();
    if (definition) {
        discoveryRange = definition->discoveryRange;
        detectionRange = definition->detectionRange;
    }
}

MapOverworldObject::~MapOverworldObject()
{
    // The particle system belongs to the effects object; when that is gone, only the pointer is
    // dropped.
    if (detectionPing) {
        if (MapEffects* effects = overworld.getEffects())
            effects->destroyParticleSystem(detectionPing);
        detectionPing = nullptr;
    }
    // The extra parts hang under the main node, so they go before destroySceneObjects() at the
    // end.
    destroyExtraParts();
    removeKindMarker();
    removeMissionMarker();
    removeSelectionMarker();
    if (gravityCircle) {
        if (gravityCircle->isAttached())
            gravityCircle->detachFromParent();
        sceneManager->destroyEntity(gravityCircle);
    }
    if (nearRangeRing) {
        nearRangeRing->detachFromParent();
        sceneManager->destroyManualObject(nearRangeRing);
    }
    for (Ogre::SceneNode* child : {gravityCircleNode, ringNode}) {
        if (!child)
            continue;
        if (child->getParentSceneNode())
            child->getParentSceneNode()->removeChild(child);
        sceneManager->destroySceneNode(child);
    }
    destroySceneObjects();
}

// Each entity is detached before it is destroyed, and its node is emptied before it goes. Clearing
// the list lets createSceneObjects() refill it and makes a repeated call do nothing.
void MapOverworldObject::destroyExtraParts()
{
    for (auto& [partNode, part] : extraParts) {
        partNode->detachAllObjects();
        sceneManager->destroyEntity(part);
        partNode->getParentSceneNode()->removeChild(partNode);
        sceneManager->destroySceneNode(partNode);
    }
    extraParts.clear();
}

// Swaps the model but keeps the node, so the object's place survives. Since createSceneObjects()
// uses the pose only for a new node, the one passed here changes nothing.
void MapOverworldObject::replaceModel()
{
    if (!node || !sceneManager || !definition)
        return;
    destroyExtraParts();
    if (entity) {
        node->detachObject(entity);
        sceneManager->destroyEntity(entity);
        entity = nullptr;
    }
    createSceneObjects(node->getPosition(), node->getOrientation());
    // New entities start out visible, so a hidden object must be hidden again.
    if (hidden)
        hide();
}

bool MapOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(frameDt, frameScaledDt);
    updateMissionMarker(viewProjection);
    updateSelectionMarker(viewProjection);
    updateKindMarker(viewProjection);
    // Counts down until it drops below zero and then rests: 0.01 with a step of 0.016 ends at
    // -0.006 and stays there. A negative value thus means that no countdown is running.
    if (eventCheckTimer >= 0.0f)
        eventCheckTimer -= scaledDt;
    return removeRequested;
}

void MapOverworldObject::select()
{
    selected = true;
    createSelectionMarker();
}

// Not a plain getter: each call also highlights the object. The caller gets a copy of the lines.
std::vector<std::string> MapOverworldObject::getInfoLines()
{
    highlight();
    return infoLines;
}

// The object's own display name wins over the definition's; with neither a name nor a definition
// the list stays empty.
void MapOverworldObject::refreshInfoText()
{
    infoLines.clear();
    if (!displayName.empty())
        infoLines.push_back(displayName + "\n");
    else if (definition)
        infoLines.push_back(definition->displayName + "\n");
}

void MapOverworldObject::show()
{
    OverworldObject::show();
    for (auto& part : extraParts)
        part.second->setVisible(true);
}

// Sets the hidden flag itself instead of going through the base class. The selection marker is
// left alone, so a selected object can be hidden and still count as selected.
void MapOverworldObject::hide()
{
    if (entity)
        entity->setVisible(false);
    for (auto& part : extraParts)
        part.second->setVisible(false);
    hideGravityCircle();
    hideNearRangeRing();
    removeKindMarker();
    removeMissionMarker();
    hidden = true;
}

void MapOverworldObject::setDiscovered(bool value)
{
    discovered = value;
    if (value) {
        show();
        return;
    }
    hide();
    hideGravityCircle();
}

// How close counts as arrived, as a share of the radius. With a radius of 1000, suns and radiation
// zones give 750, fields 250 and everything else 500.
float MapOverworldObject::getArrivalDistance() const
{
    switch (kind) {
    case MapObjectKind::Sun:
    case MapObjectKind::Radiation:
        return radius * 0.75f;
    case MapObjectKind::AsteroidField:
    case MapObjectKind::DebrisField:
        return radius * 0.25f;
    default:
        return radius * 0.5f;
    }
}

// Null is ignored, so an object can change its faction here but not lose it.
void MapOverworldObject::setFaction(Faction* newFaction)
{
    if (!newFaction || newFaction == faction)
        return;
    faction = newFaction;
    overworld.registry().unregisterObject(*this);
    if (entity)
        entity->setMaterialName(faction->getTacticalMaterial());
    applyFactionColour();
}

// Asks this object's faction about the other's, not the reverse. If either has none, the answer is
// false.
bool MapOverworldObject::isHostileTo(const MapOverworldObject& other) const
{
    if (!faction || !other.faction)
        return false;
    return faction->isHostileTo(*other.faction);
}

// Changes only the stored state; the marker in the scene is handled by updateMissionMarker()
// during update().
void MapOverworldObject::clearMissionMarker()
{
    missionMarked = false;
    missionMarkerType = noMissionMarker;
}

void MapOverworldObject::deselect()
{
    selected = false;
    removeSelectionMarker();
}

int MapOverworldObject::getCreditValue() const
{
    return definition ? definition->creditsOnKill : 0;
}

// The element is kept by pointer, not copied, so it must outlive every read that goes through
// readElement.
void MapOverworldObject::readXmlAttributes(XmlNode* element)
{
    readElement = element;
    readCommonXml();
}

// Turns the local negative Z axis towards a point in world space. A point above or below would
// leave the node tilted, hence the levelling afterwards.
void MapOverworldObject::faceTowards(const Ogre::Vector3& point)
{
    if (!node)
        return;
    node->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    levelOrientation();
}

// Gives an unattached entity, or null without a scene manager or when the mesh isn't available, so
// callers must check. Ogre throws on a duplicate entity name, which is why the name is made unique
// first.
Ogre::Entity* MapOverworldObject::createModel(const std::string& entityName, const std::string& meshName,
                                              const std::string& materialName)
{
    if (!sceneManager || !MapSceneFlags::meshAvailable(meshName))
        return nullptr;
    Ogre::Entity* model =
        sceneManager->createEntity(MapSceneFlags::uniqueSceneName(*sceneManager, entityName), meshName);
    model->setMaterialName(materialName);
    model->setCastShadows(false);
    MapSceneFlags::makePickable(*model);
    return model;
}

FactionType MapOverworldObject::getFactionType() const
{
    return faction ? faction->getType() : FactionType::NoFaction;
}

std::uint32_t MapOverworldObject::getFactionHash() const
{
    return faction ? faction->getIdentifierHash() : 0;
}

// Only the link is stored; the scene node isn't moved under the parent's. Having a parent also
// makes writeCommonXml() save the relative position.
void MapOverworldObject::setParent(MapOverworldObject* newParent)
{
    parent = newParent;
    attached = newParent != nullptr;
}

void MapOverworldObject::setMissionMarker(int missionType)
{
    missionMarked = true;
    missionMarkerType = missionType;
}

// Adds the other's discovery range to this object's detection range, so swapping the two objects
// can change the answer. With 300 and 200, a distance of 499 is inside and exactly 500 is not.
bool MapOverworldObject::isInDiscoveryRangeOf(const MapOverworldObject& other) const
{
    return getPosition().distance(other.getPosition()) < other.getDiscoveryRange() + getDetectionRange();
}

bool MapOverworldObject::isInsideRadiusOf(const MapOverworldObject& other) const
{
    return getPosition().distance(other.getPosition()) < other.radius;
}

bool MapOverworldObject::isNearRadiusOf(const MapOverworldObject& other) const
{
    return getPosition().distance(other.getPosition()) < other.radius + MapUnits::nearRange;
}

// Without a physical object this gives the zero vector, which can't be told from a real position
// at the origin.
Ogre::Vector3 MapOverworldObject::getPhysicalObjectPosition() const
{
    const PhysicalObject* object = getPhysicalObject();
    return object ? object->getPosition() : Ogre::Vector3::ZERO;
}

// Serves both the constructor and replaceModel(): an existing node is reused, while model and
// parts are made anew. The caller must have removed the old ones, as the entity pointer is
// overwritten.
void MapOverworldObject::createSceneObjects(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (!sceneManager || !definition)
        return;
    const bool rock = definition->objectType == ObjectType::Asteroid;
    const std::string material = rock ? "Tactical/Asteroid" : (faction ? faction->getTacticalMaterial() : "");
    if (!node)
        node = sceneManager->getRootSceneNode()->createChildSceneNode(
            MapSceneFlags::uniqueSceneName(*sceneManager, name), position, orientation);
    node->getUserObjectBindings().setUserAny(Ogre::Any(userValue));
    // Ogre::Any remembers the static type, so code reading it back must cast to
    // MapOverworldObject* and not to a derived class.
    const Ogre::Any self(this);
    entity = createModel(node->getName(), definition->meshName, material);
    if (entity) {
        entity->getUserObjectBindings().setUserAny(self);
        node->attachObject(entity);
    }
    for (const PhysicalRotatingElementRecord& element : definition->physicalRotatingElements) {
        Ogre::SceneNode* partNode = node->createChildSceneNode();
        Ogre::Entity* part = createModel(partNode->getName(), element.meshName, material);
        if (!part) {
            // A part whose mesh isn't available leaves no empty node behind, so each entry in
            // extraParts has both a node and an entity.
            sceneManager->destroySceneNode(partNode);
            continue;
        }
        part->getUserObjectBindings().setUserAny(self);
        partNode->attachObject(part);
        extraParts.emplace_back(partNode, part);
    }
    // Asteroids keep the rock material and never take a faction colour, even when they have a
    // faction.
    if (rock)
        return;
    if (entity) {
        for (int index : definition->rockSubPositions) {
            // The indices come from the definition and may not fit the mesh: with three
            // sub-entities, index 2 is used and index 3 skipped. This must follow createModel(),
            // which sets one material on the whole model.
            if (index >= 0 && static_cast<unsigned>(index) < entity->getNumSubEntities())
                entity->getSubEntity(static_cast<unsigned>(index))->setMaterialName("Tactical/Asteroid");
        }
    }
    if (getFactionType() == FactionType::NoFaction)
        return;
    if (entity)
        entity->setVisibilityFlags(MapSceneFlags::visibility);
    for (auto& part : extraParts)
        part.second->setVisibilityFlags(MapSceneFlags::visibility);
    applyFactionColour();
}

std::vector<Mission_LibraryObject*> MapOverworldObject::getLocationMissions() const
{
    return filterLocationMissions(overworld.library().getMissionsOfType(2));
}

std::vector<Mission_LibraryObject*>
MapOverworldObject::filterLocationMissions(const std::vector<Mission_LibraryObject*>& list) const
{
    std::vector<Mission_LibraryObject*> kept;
    for (Mission_LibraryObject* mission : list) {
        if (isPlaceOf(*mission))
            kept.push_back(mission);
    }
    return kept;
}

// Both tests must pass: an empty location fits any name, and the kind must match or be the
// wildcard. A mission with type 5 and no location fits every base.
bool MapOverworldObject::isPlaceOf(const Mission_LibraryObject& mission) const
{
    if (!mission.missionLocation.empty() && mission.missionLocation != name)
        return false;
    return mission.missionLocationType == anyLocationKind || mission.missionLocationType == static_cast<int>(kind);
}

// A mission stays only if it passes every test, and the order of the list is kept.
std::vector<Mission_LibraryObject*>
MapOverworldObject::filterListedMissions(const std::vector<Mission_LibraryObject*>& list) const
{
    std::vector<Mission_LibraryObject*> kept;
    for (Mission_LibraryObject* mission : list) {
        if (mission->bNoShowInMissionList)
            continue;
        if (!mission->missionListLocation.empty() && mission->missionListLocation != name)
            continue;
        const int factionType = mission->missionFactionType;
        if (factionType != static_cast<int>(anyFactionType) && factionType != static_cast<int>(getFactionType()))
            continue;
        // An ID that matches no faction sets no limit. One that does match demands that very
        // faction, so a factionless object is refused.
        const Faction* named = overworld.factions().findExactFaction(mission->missionFactionID);
        if (named && named != faction)
            continue;
        kept.push_back(mission);
    }
    return kept;
}

// Optional values are left out when unset, so a reader must take a missing element as the default.
// readCommonXml() takes back only the discovery flag, background, dust clouds, timer and world
// file.
void MapOverworldObject::writeCommonXml(std::ostream& out, int level) const
{
    const unsigned inner = static_cast<unsigned>(level + 1);
    if (definition)
        writeXmlString(out, "objectID", definition->objectID, inner);
    writeXmlString(out, "name", name, inner);
    writeXmlString(out, "displayName", displayName, inner);
    writeXmlVector3(out, "position", getPosition(), inner);
    writeXmlQuaternion(out, "orientation", getOrientation(), inner);
    if (faction)
        writeXmlString(out, "faction", faction->getFactionID(), inner);
    if (hasScale)
        writeXmlReal(out, "scale", scale, inner);
    if (discovered)
        writeXmlBool(out, "bDiscovered", true, inner);
    if (parent)
        writeXmlVector3(out, "reletivePosition", relativePosition, inner);
    writeXmlString(out, "shipModeBackground", shipModeBackground, inner);
    for (const DustCloud_LibraryObject* cloud : dustClouds)
        writeXmlString(out, "dustCloudID", cloud->objectID, inner);
    if (eventCheckTimer > 0.0f)
        writeXmlReal(out, "eventCheckTimer", eventCheckTimer, inner);
    writeXmlString(out, "worldFile", worldFile, inner);
}

// A missing element leaves its field as it was.
void MapOverworldObject::readCommonXml()
{
    if (!readElement)
        return;
    if (const XmlNode* child = findChild(readElement, "bDiscovered"))
        setDiscovered(readXmlBool(child));
    if (const XmlNode* child = findChild(readElement, "shipModeBackground"))
        shipModeBackground = readXmlString(child);
    for (const std::string& cloudId : readChildXmlStringList(readElement, "dustCloudID")) {
        // Clouds are added to those already listed; an ID unknown to the library is dropped and so
        // won't be written at the next save.
        if (const DustCloud_LibraryObject* cloud = overworld.library().getDustCloud(hashString(cloudId)))
            dustClouds.push_back(cloud);
    }
    if (const XmlNode* child = findChild(readElement, "eventCheckTimer"))
        eventCheckTimer = readXmlReal(child);
    if (const XmlNode* child = findChild(readElement, "worldFile"))
        setWorldFile(readXmlString(child));
}

// A name that isn't a plain file name clears the field, so the earlier value is lost too.
void MapOverworldObject::setWorldFile(const std::string& fileName)
{
    worldFile = isPlainFileName(fileName) ? fileName : "";
}
