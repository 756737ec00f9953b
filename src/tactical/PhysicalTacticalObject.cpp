/*
 * Gives a world object its proxy on the tactical map: a second entity with the same mesh, which
 * follows the world node on each update. Around it come billboards for objective and selection,
 * height and target lines, hit cues and an asset list entry. Selecting and hovering add visuals;
 * unselect and refresh take them back. Colours depend on the view mode: the tactical scene colours
 * the proxy's own entity, the ship scene the world object's entity. The proxy holds a reference to
 * the object and reads it even in its destructor, so the object must outlive it.
 */
#include "tactical/PhysicalTacticalObject.h"

#include "data/DataTables.h"
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>

#include <algorithm>

namespace {

constexpr const char* asteroidMaterial = "Tactical/Asteroid";
constexpr const char* asteroidGlowMaterial = "Tactical/AsteroidGlow";
// The hover look strengthens the glow and highlight colours by this much.
constexpr float hoverBoost = 5.5f;
// Seconds a new proxy waits before it can show its first hit cue.
constexpr float firstHitCueDelay = 0.5f;
// Billboards are placed in screen coordinates from -1 to 1, so this puts an indicator just inside
// the edge.
constexpr float borderInset = 0.95f;
constexpr float orbitMargin = 800;

// Packs a colour for an entity's custom shader parameter. The caller picks the fourth value: the
// glow passes 0, the highlight the colour's own alpha.
Ogre::Vector4 asParameter(const Ogre::ColourValue& colour, float alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

} // namespace

PhysicalTacticalObject::PhysicalTacticalObject(TacticalMap& map, PhysicalObject& object)
    : TacticalObject(map, TacticalObjectKind::WorldObject), definition(object.getDefinition()), object(object)
{
    buildVisuals();
    hitCueTimer = firstHitCueDelay;
}

PhysicalTacticalObject::~PhysicalTacticalObject()
{
    // All of this must happen here, while the object, the map and the proxy's own placement can
    // still be read: the explosion of a dying object is put where the proxy stands.
    destroyHeightLine();
    if (object.isDying() && definition)
        map.spawnExplosion({getPosition(), definition->tacticalExplosionID, getOrientation(), true});
    if (objectiveMarker && objectiveMarkerSet)
        objectiveMarkerSet->removeBillboard(objectiveMarker);
    objectiveMarker = nullptr;
    removeAssetListEntry();
    destroyTargetLine();
}

void PhysicalTacticalObject::buildVisuals()
{
    const bool asteroid = object.getObjectType() == ObjectType::Asteroid;
    const Faction* faction = object.getFaction();
    // Asteroids share one material, other objects take their faction's, and an object without a
    // faction passes an empty name.
    const std::string material = asteroid ? asteroidMaterial : (faction ? faction->getTacticalMaterial() : "");
    Ogre::Entity* worldEntity = object.getEntity();
    Ogre::SceneNode* worldNode = object.getNode();
    // Without a world entity or node there is nothing to copy, so the proxy gets neither a visual
    // nor, at this point, an asset list entry.
    if (!worldEntity || !worldNode)
        return;
    // Named like the world node, or like the object when its node has no name of its own.
    const std::string name = worldNode->getName().empty() ? object.getName() : worldNode->getName();
    // The derived values are in world space, which places the proxy correctly even when the world
    // node hangs below another node.
    createVisual(name, worldNode->_getDerivedPosition(), worldNode->_getDerivedOrientation(),
                 worldEntity->getMesh()->getName(), material);
    addAssetListEntry();
    if (asteroid)
        return;
    applyRockMaterials();
    applyGlow();
}

bool PhysicalTacticalObject::isRockSubEntity(unsigned index) const
{
    if (!definition)
        return false;
    // The definition lists the indices of the sub-entities that are rock. With {0, 2}, parts 0 and
    // 2 count as rock and part 1 takes the faction's colours.
    const std::vector<int>& rocks = definition->rockSubPositions;
    return std::find(rocks.begin(), rocks.end(), static_cast<int>(index)) != rocks.end();
}

void PhysicalTacticalObject::applyRockMaterials()
{
    if (!entity || !materialExists(asteroidMaterial))
        return;
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i) {
        if (isRockSubEntity(i))
            entity->getSubEntity(i)->setMaterialName(asteroidMaterial);
    }
}

void PhysicalTacticalObject::applyGlow()
{
    const Faction* faction = object.getFaction();
    // Objects of no faction keep the look and visibility flags they were built with.
    if (!entity || !faction || object.getFactionType() == FactionType::NoFaction)
        return;
    entity->setVisibilityFlags(tactical::lineVisibilityFlags);
    applyGlowColour(faction->getGlowColour());
}

void PhysicalTacticalObject::applyGlowColour(const Ogre::ColourValue& colour)
{
    for (unsigned i = 0; entity && i < entity->getNumSubEntities(); ++i) {
        Ogre::SubEntity* part = entity->getSubEntity(i);
        if (!isRockSubEntity(i)) {
            part->setCustomParameter(0, asParameter(colour, 0));
            continue;
        }
        if (materialExists(asteroidGlowMaterial))
            part->setMaterialName(asteroidGlowMaterial);
        // Rock parts get zero instead of the colour, so neither the faction glow nor the stronger
        // hover glow tints them.
        part->setCustomParameter(0, Ogre::Vector4::ZERO);
    }
}

void PhysicalTacticalObject::applyHighlightColour(const Ogre::ColourValue& colour)
{
    // Colours the world object's entity, not the proxy's, because that is the one seen in the ship
    // scene.
    Ogre::Entity* worldEntity = object.getEntity();
    for (unsigned i = 0; worldEntity && i < worldEntity->getNumSubEntities(); ++i) {
        const Ogre::ColourValue shown = isRockSubEntity(i) ? neutralOutlineColour() : colour;
        worldEntity->getSubEntity(i)->setCustomParameter(0, asParameter(shown, shown.a));
    }
}

bool PhysicalTacticalObject::isHighlightKind() const
{
    switch (object.getObjectType()) {
    case ObjectType::Station:
    case ObjectType::AsteroidBase:
    case ObjectType::Ship:
    case ObjectType::Other:
        return true;
    default:
        return false;
    }
}

void PhysicalTacticalObject::applyFactionHighlight(bool on)
{
    const Faction* faction = object.getFaction();
    // Switching off, a missing faction and a kind that takes no highlight all end in the neutral
    // colour being written, so the same call also clears an earlier highlight.
    const bool lit = on && isHighlightKind() && faction;
    applyHighlightColour(lit ? faction->getHighlightColour() : neutralOutlineColour());
}

void PhysicalTacticalObject::refreshColours()
{
    // Also undoes the stronger hover colours by writing the normal ones again. In the ship scene
    // hovering changes colours only while the highlight is on, so there is nothing to restore
    // otherwise.
    switch (map.getViewMode()) {
    case TacticalViewMode::TacticalScene:
        applyGlow();
        return;
    case TacticalViewMode::ShipScene:
        if (map.isFactionHighlightOn())
            applyFactionHighlight(true);
        return;
    }
}

void PhysicalTacticalObject::update(float seconds, const Ogre::Matrix4& viewProjection)
{
    // Stored before the steps below because updateHitCue counts down by it.
    frameTime = seconds;
    updateObjectiveMarker(viewProjection);
    if (selected)
        updateSelectionMarker(viewProjection);
    updateTargetLines();
    updateHitCue();
    syncTransform();
}

void PhysicalTacticalObject::updateObjectiveMarker(const Ogre::Matrix4& viewProjection)
{
    if (!object.isObjective()) {
        if (objectiveMarker && objectiveMarkerSet)
            objectiveMarkerSet->removeBillboard(objectiveMarker);
        // With the pointer cleared, an object that becomes an objective again gets a new
        // billboard.
        objectiveMarker = nullptr;
        return;
    }
    if (!objectiveMarker) {
        // The icon is chosen when the billboard is created and then kept for as long as that
        // billboard lives.
        const TacticalIcon icon = TacticalIconSets::iconForObjectiveType(object.getObjectiveType());
        objectiveMarkerSet = map.getIconSets().get(icon, map.getCurrentScene());
        objectiveMarker = objectiveMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
    }
    Ogre::Vector2 at;
    if (!screenPosition(viewProjection, at)) {
        placeOffscreenIndicator(objectiveMarker, true);
        return;
    }
    // The off-screen indicator may have turned the billboard, so it is set upright again when the
    // object is back in view.
    objectiveMarker->setRotation(Ogre::Radian(0));
    objectiveMarker->setPosition(at.x, at.y + 0.1f, 0);
}

void PhysicalTacticalObject::placeOffscreenIndicator(Ogre::Billboard* billboard, bool turn) const
{
    // Puts the billboard at the screen edge nearest to the object's direction, judged by the
    // larger of the yaw and pitch angles from the camera. Without a camera node the billboard
    // stays where it was; with turn false its rotation is left alone.
    const Ogre::Camera* camera = map.getCurrentCamera();
    Ogre::SceneNode* cameraNode = camera ? camera->getParentSceneNode() : nullptr;
    if (!cameraNode)
        return;
    Ogre::Radian yaw, pitch, roll;
    getYawPitchRollToward(cameraNode, object.getPosition() - cameraNode->_getDerivedPosition(), yaw, pitch, roll);
    const float yawDegrees = std::abs(yaw.valueDegrees());
    const float pitchDegrees = std::abs(pitch.valueDegrees());
    const float verticalFov = camera->getFOVy().valueDegrees();
    const float horizontalFov = verticalFov * camera->getAspectRatio();
    float x = 0;
    float y = 0;
    // Yaw decides the side: negative is right, positive left. With yaw -60, pitch 20, a vertical
    // field of view of 45 and an aspect ratio of 1.6, x is 0.95 and y is 20 / 72, about 0.28.
    if (yawDegrees > pitchDegrees) {
        y = pitchDegrees / horizontalFov * (pitch.valueRadians() < 0 ? -1.0f : 1.0f);
        x = yaw.valueRadians() < 0 ? borderInset : -borderInset;
        if (turn)
            billboard->setRotation(Ogre::Degree(yaw.valueRadians() < 0 ? 90.0f : -90.0f));
        // y has the sign of the pitch, so only the limit on that side needs a check: 70 / 72,
        // about 0.97, becomes 0.95.
        y = pitch.valueRadians() >= 0 ? std::min(y, borderInset) : std::max(y, -borderInset);
    } else {
        // Pitch decides, also when both angles are equal. With yaw 30, pitch 50 and a vertical
        // field of view of 45, x is -30 / 45, about -0.67, y is 0.95 at the top, and the indicator
        // is turned by 180 degrees.
        x = yawDegrees / verticalFov * (yaw.valueRadians() >= 0 ? -1.0f : 1.0f);
        y = pitch.valueRadians() < 0 ? -borderInset : borderInset;
        if (turn)
            billboard->setRotation(pitch.valueRadians() < 0 ? -yaw : Ogre::Radian(Ogre::Degree(180)));
        x = yaw.valueRadians() >= 0 ? std::max(x, -borderInset) : std::min(x, borderInset);
    }
    billboard->setPosition(x, y, 0);
}

void PhysicalTacticalObject::updateTargetLines()
{
    if (!targetLine)
        return;
    const std::vector<PhysicalObject*> targets = object.getTargets();
    Ogre::SceneManager* scene = map.getCurrentScene();
    if (targets.empty()) {
        // The line and its node are kept while there are no targets and only leave the scene
        // graph, so a new target needs no new objects.
        tactical::setInSceneGraph(scene, targetLineNode, false);
        return;
    }
    tactical::setInSceneGraph(scene, targetLineNode, true);
    // The lines are rebuilt on each update because both ends move; without the clear the old
    // segments would pile up.
    targetLine->clear();
    Ogre::Vector3 start = object.getPosition();
    for (const PhysicalObject* target : targets) {
        targetLineNode->setVisible(true, true);
        const std::uint32_t theirs = target->getFactionIdHash();
        // Cyan marks a target without a faction (id 0), red one of another faction and green one
        // of the object's own.
        const char* material = theirs == 0                           ? "Line/Cyan"
                               : theirs != object.getFactionIdHash() ? "Line/Red"
                                                                     : "Line/Green";
        tactical::addLine(targetLine, material, start, target->getPosition(), 100);
        // The lines form a chain, not a fan: with targets A and B, one runs from the object to A
        // and the next from A to B.
        start = target->getPosition();
    }
}

void PhysicalTacticalObject::updateHitCue()
{
    hitCueTimer -= frameTime;
    // The object's hit flag stays set while the timer runs, so a hit during the wait is shown late
    // rather than lost. Several hits within one wait give a single cue, at the last hit point.
    if (hitCueTimer > 0 || !object.isHitShown() || !definition)
        return;
    map.spawnExplosion({object.getLastHitPoint(), definition->tacticalHitID, Ogre::Quaternion::IDENTITY, false});
    object.clearHitShown();
    // The object's type sets the least time between two cues.
    hitCueTimer = definition->tacHitTimer;
}

void PhysicalTacticalObject::syncTransform()
{
    const Ogre::SceneNode* worldNode = object.getNode();
    if (node && worldNode) {
        // A node that is set, even to where it is, queues itself for the scene's next update: objects at
        // rest cost nothing.
        const Ogre::Vector3 position = tactical::worldPositionOf(worldNode);
        const Ogre::Quaternion orientation = tactical::worldOrientationOf(worldNode);
        if (node->getPosition() != position || node->getOrientation() != orientation)
            placeNode(position, orientation);
    }
    // Runs even when the node did not need to move.
    drawLines();
}

void PhysicalTacticalObject::createOrbitCircle(bool onBoundsCentre)
{
    if (!entity)
        return;
    const Ogre::AxisAlignedBox& bounds = entity->getBoundingBox();
    const Ogre::Vector3 size = bounds.getSize();
    // The radius is half the longest side plus the margin: bounds of 400 x 200 x 1000 give 800 +
    // 500 = 1300.
    createCircle(orbitMargin + std::max({size.x, size.y, size.z}) / 2, "Tactical/OrbitCircle");
    // For a mesh whose origin is not in the middle of its bounds. The shift adds to the circle's
    // present place.
    if (onBoundsCentre && circleNode)
        circleNode->translate(bounds.getCenter(), Ogre::Node::TS_PARENT);
}

bool PhysicalTacticalObject::isPlayerSide() const
{
    return object.getFactionType() == FactionType::Player;
}

void PhysicalTacticalObject::drawLines()
{
    drawHeightLine(isPlayerSide() ? "Line/Cyan" : "Line/Red");
}

void PhysicalTacticalObject::markSelected()
{
    // Selects with the marker alone; select adds the height and target lines on top.
    selected = true;
    createSelectionMarker();
}

void PhysicalTacticalObject::select()
{
    if (selected)
        return;
    markSelected();
    createHeightLine();
    createTargetLine();
}

void PhysicalTacticalObject::createTargetLine()
{
    if (targetLine)
        return;
    Ogre::SceneManager* scene = map.getCurrentScene();
    targetLine = tactical::createLineObject(scene, object.getName() + "targetLine");
    // createSceneNode leaves the node outside the scene graph, so nothing is drawn until
    // updateTargetLines finds targets and puts it in.
    targetLineNode = scene->createSceneNode(tactical::uniqueNodeName(scene, targetLine->getName()));
    targetLineNode->attachObject(targetLine);
}

void PhysicalTacticalObject::destroyTargetLine()
{
    if (!targetLine)
        return;
    tactical::destroyLineObject(targetLine);
    // Goes through the node's own creator, because the map's current scene may have changed since
    // the line was made.
    destroySceneNodeTree(targetLineNode->getCreator(), targetLineNode);
    targetLine = nullptr;
    targetLineNode = nullptr;
}

void PhysicalTacticalObject::createSelectionMarker()
{
    if (selectionMarker)
        return;
    // The icon set is looked up only while none is held, so the relation and view mode of that
    // moment decide the icon. If either faction is unknown the relation counts as neutral.
    if (!selectionMarkerSet) {
        const Faction* player = map.getWorld().getPlayerFaction();
        const Faction* theirs = map.getWorld().getFaction(object.getFactionIdHash(), true);
        const FactionRelation relation = player && theirs ? player->getRelation(*theirs) : FactionRelation::Neutral;
        selectionMarkerSet =
            map.getIconSets().get(TacticalIconSets::selectionIcon(map.getViewMode(), relation), map.getCurrentScene());
    }
    selectionMarker = selectionMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

void PhysicalTacticalObject::clearSelectionVisuals()
{
    // Does not ask whether the object was selected; unselect makes that check first.
    selected = false;
    removeSelectionMarker();
    destroyTargetLine();
    destroyHeightLine();
}

void PhysicalTacticalObject::unselect()
{
    if (selected)
        clearSelectionVisuals();
}

void PhysicalTacticalObject::addObjectiveInfoLine()
{
    if (!object.isObjective())
        return;
    infoLines.emplace_back("\n");
    infoLines.push_back(objectiveTypeDisplayName(object.getObjectiveType()));
}

void PhysicalTacticalObject::showHoverVisuals()
{
    createHeightLine();
    // Drawn at once, so the height line does not have to wait for the next update.
    drawLines();
    const Faction* faction = object.getFaction();
    if (!faction)
        return;
    // The boost multiplies the normal colour, so hovering twice does not strengthen it further.
    // refresh brings the normal colour back.
    if (map.getViewMode() == TacticalViewMode::TacticalScene && object.getFactionType() != FactionType::NoFaction)
        applyGlowColour(faction->getGlowColour() * hoverBoost);
    if (map.getViewMode() == TacticalViewMode::ShipScene && map.isFactionHighlightOn())
        applyHighlightColour(isHighlightKind() ? faction->getHighlightColour() * hoverBoost : neutralOutlineColour());
}

std::vector<std::string> PhysicalTacticalObject::getPositions()
{
    // Returns the info text, not coordinates, and switches on the hover visuals as a side effect.
    // getInfoText must come first because it replaces infoLines, which would drop an objective
    // line added before it. The call is virtual, so a gate supplies its own text here.
    getInfoText();
    addObjectiveInfoLine();
    showHoverVisuals();
    return infoLines;
}

void PhysicalTacticalObject::getInfoText()
{
    infoLines = {object.getDisplayName() + " " + object.getHealthText()};
}

void PhysicalTacticalObject::refresh()
{
    refreshColours();
    // Hovering and selection share one height line, so the end of a hover must leave it in place
    // while the object is selected.
    if (!selected)
        destroyHeightLine();
}

std::string PhysicalTacticalObject::getName() const
{
    return object.getDisplayName();
}

void PhysicalTacticalObject::setViewMode(TacticalViewMode mode)
{
    switch (mode) {
    case TacticalViewMode::TacticalScene:
        // The tactical scene shows the proxy's own node, the ship scene the world object itself,
        // and viewNode follows that choice.
        viewNode = node;
        return;
    case TacticalViewMode::ShipScene:
        viewNode = object.getNode();
        return;
    }
}

void PhysicalTacticalObject::reset()
{
    TacticalObject::reset();
    // The billboard is not removed from its set here; only the pointers are dropped. While the
    // object is an objective, the next updateObjectiveMarker fetches a set for the scene that is
    // then current.
    objectiveMarkerSet = nullptr;
    objectiveMarker = nullptr;
}

void PhysicalTacticalObject::show()
{
    if (entity) {
        entity->setVisible(true);
        makePickable();
    }
    // Outside the check because an object without a visual can be listed too; an entry that exists
    // is kept.
    addAssetListEntry();
}

void PhysicalTacticalObject::applyFactionAppearance()
{
    const Faction* faction = object.getFaction();
    // An object without a faction keeps its present text colour and material.
    if (!faction)
        return;
    if (assetListEntry)
        assetListEntry->setTextColour(faction->getTextColour());
    if (entity && materialExists(faction->getTacticalMaterial()))
        entity->setMaterialName(faction->getTacticalMaterial());
}

void PhysicalTacticalObject::addAssetListEntry()
{
    // At most one entry is held per proxy. If the map returns null, the next call asks again.
    if (!assetListEntry)
        assetListEntry = map.addAssetListEntry(*this);
}

void PhysicalTacticalObject::removeAssetListEntry()
{
    if (!assetListEntry)
        return;
    map.removeAssetListEntry(assetListEntry);
    // Cleared so that a later show can list the object again and the destructor does not remove
    // the same entry twice.
    assetListEntry = nullptr;
}
