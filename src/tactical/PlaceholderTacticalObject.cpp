/*
 * Keeps one placement together: the node's transform is the source, and the collision volume, the
 * guide line and the measured distance follow it. setUp builds all parts after a reset, and
 * onMoved and testPlacement then copy position or orientation from the node to the volume and
 * measure again. measureDistance also redraws the guide line, because its colour shows whether the
 * distance is valid. update turns the volume's touched mark into a material. A null node means
 * that nothing is being placed.
 */
#include "tactical/PlaceholderTacticalObject.h"

#include "data/DefinitionLabels.h"
#include "data/Station_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"
#include "tactical/screens/BuildScreen.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

const char* const clearMaterial = "Line/WireframeGreen";
const char* const touchedMaterial = "Line/WireframeRed";

// Where an object's bounds sit: from its entity's box when it has one, else a point at its origin.
BuildScreen::PlacementBounds boundsOf(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                      const Ogre::Entity* entity)
{
    if (!entity)
        return {position, 0.0f};
    const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
    return BuildScreen::boundsOf(position, orientation, box.getCenter(), box.getSize());
}

BuildScreen::PlacementBounds boundsOf(const PhysicalObject& object)
{
    return boundsOf(object.getPosition(), object.getOrientation(), object.getEntity());
}

float depthOf(const Ogre::Entity* entity)
{
    return entity ? entity->getBoundingBox().getSize().z : 0.0f;
}

} // namespace

PlaceholderTacticalObject::PlaceholderTacticalObject(TacticalMap& map)
    : MoveTacticalObject(map, TacticalObjectKind::Placeholder)
{}

PlaceholderTacticalObject::~PlaceholderTacticalObject()
{
    reset();
}

// setUp and the destructor call this whether or not a placement exists. Pointers are nulled along
// with what they pointed to, because the other methods go by them.
void PlaceholderTacticalObject::reset()
{
    volume.reset();
    tactical::destroyLineObject(guideLine);
    guideLine = nullptr;
    destroyVisual();
    shown = false;
    definition = nullptr;
    base = nullptr;
    distance = 0.0f;
    distanceValid = false;
    faceBase = true;
    // Matches the clear material that setUp gives the next model; a leftover true would leave a
    // touched new model green.
    touchedLook = false;
}

void PlaceholderTacticalObject::setUp(const Station_LibraryObject& station, PhysicalObject& forBase)
{
    reset();
    // Without a scene the placeholder stays reset, so isPlacing is false and status returns
    // nothing.
    if (!sceneManager)
        return;
    definition = &station;
    base = &forBase;
    const Ogre::Quaternion orientation = forBase.getOrientation();
    const Ogre::Vector3 position =
        BuildScreen::startPosition(forBase.getPosition(), orientation, depthOf(forBase.getEntity()));
    // A missing mesh is replaced by the unit cube. If that is missing too, a bare node stands in,
    // so the placement can still be moved and measured, with a volume of 1 x 1 x 1.
    const std::string mesh = meshExists(station.meshName) ? station.meshName : "unitCube.mesh";
    if (meshExists(mesh)) {
        createVisual(entityName, position, orientation, mesh, clearMaterial);
    } else {
        node = sceneManager->getRootSceneNode()->createChildSceneNode(
            tactical::uniqueNodeName(sceneManager, entityName), position, orientation);
        viewNode = node;
        bindUserValues();
    }
    shown = true;
    volume = std::make_unique<PlaceholderCollisionObject>(forBase.getWorld());
    const Ogre::Vector3 size = entity ? entity->getBoundingBox().getSize() : Ogre::Vector3(1.0f);
    volume->createBody(size.x, size.y, size.z);
    volume->setPosition(position);
    volume->setOrientation(orientation);
    guideLine = tactical::createLineObject(sceneManager, guideLineName);
    sceneManager->getRootSceneNode()->attachObject(guideLine);
    // Comes last because it reads node, base and definition and draws the guide line, which has to
    // exist by then.
    measureDistance();
    getInfoText();
}

bool PlaceholderTacticalObject::onObjectRemoved(const PhysicalObject* object)
{
    // After a reset base is null, so a null object would equal it; the first test keeps that from
    // counting as a removal.
    if (!object || object != base)
        return false;
    reset();
    return true;
}

void PlaceholderTacticalObject::onMoved()
{
    if (!node || !base)
        return;
    // Turning comes before measuring, because the placeholder's bounds depend on its orientation.
    // The volume needs no test here: setUp creates it along with the node.
    if (faceBase)
        faceTheBase();
    volume->setPosition(node->getPosition());
    measureDistance();
}

void PlaceholderTacticalObject::testPlacement()
{
    if (!node || !base)
        return;
    // From now on onMoved keeps the orientation set by hand, until reset turns facing on again.
    faceBase = false;
    volume->setOrientation(node->getOrientation());
    measureDistance();
}

void PlaceholderTacticalObject::faceTheBase()
{
    node->setOrientation(BuildScreen::facingBase(node->getPosition(), base->getPosition()));
    volume->setOrientation(node->getOrientation());
}

void PlaceholderTacticalObject::measureDistance()
{
    const BuildScreen::PlacementBounds own = boundsOf(node->getPosition(), node->getOrientation(), entity);
    distance = BuildScreen::placementDistance(boundsOf(*base), own);
    distanceValid = BuildScreen::isDistanceValid(distance, definition->stationClass);
    drawGuideLine();
}

void PlaceholderTacticalObject::drawGuideLine()
{
    if (!guideLine)
        return;
    guideLine->clear();
    tactical::addLine(guideLine, distanceValid ? "Line/Green" : "Line/Red", base->getPosition(), node->getPosition(),
                      0.0f);
}

void PlaceholderTacticalObject::update(float seconds, const Ogre::Matrix4& viewProjection)
{
    MoveTacticalObject::update(seconds, viewProjection);
    if (!volume)
        return;
    // The mark has to be read before the volume's update below clears it; in the reverse order the
    // model would never turn red. The material is changed only when the state differs from the one
    // shown.
    const bool touched = !volume->isClear();
    if (touched != touchedLook) {
        touchedLook = touched;
        tactical::setEntityMaterial(entity, touched ? touchedMaterial : clearMaterial);
    }
    volume->update(seconds);
}

std::string PlaceholderTacticalObject::getName() const
{
    return definition ? stationClassDisplayName(definition->stationClass) : MoveTacticalObject::getName();
}

void PlaceholderTacticalObject::getInfoText()
{
    infoLines = {"Scaffold"};
}

std::optional<PlacementStatus> PlaceholderTacticalObject::status(bool paused) const
{
    if (!node)
        return std::nullopt;
    PlacementStatus placement;
    placement.distance = distance;
    placement.distanceValid = distanceValid;
    placement.paused = paused;
    placement.hasVolume = volume != nullptr;
    // A missing volume counts as not clear.
    placement.volumeClear = volume && volume->isClear();
    return placement;
}
