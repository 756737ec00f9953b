/*
 * Builds a node at the objective's position, hangs the marker mesh on it if that mesh exists, and
 * swaps the material when the selection changes. The position is not changed after construction,
 * so the text built there stays right.
 */
#include "tactical/MarkerTacticalObject.h"

#include "framework/SceneHelpers.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreStringConverter.h>

namespace {

constexpr const char* objectiveMarkerMesh = "unitMarkerCircle.mesh";
constexpr float objectiveMarkerScale = 100;
// Drawn after the scene's own objects so that the marker stays readable.
constexpr Ogre::uint8 markerRenderQueue = 100;

} // namespace

MarkerTacticalObject::MarkerTacticalObject(TacticalMap& map, const Ogre::Vector3& position)
    : TacticalObject(map, TacticalObjectKind::Objective), position(position)
{
    // Ogre requires node names to be unique within a scene manager, and several objectives can be
    // marked at once.
    node = sceneManager->getRootSceneNode()->createChildSceneNode(
        tactical::uniqueNodeName(sceneManager, "Objective Marker"), position);
    viewNode = node;
    // Creating an entity from a missing mesh would throw, so without the mesh the marker is just a
    // node.
    if (meshExists(objectiveMarkerMesh)) {
        entity =
            sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, node->getName()), objectiveMarkerMesh);
        tactical::setEntityMaterial(entity, "Line/Green");
        entity->setVisibilityFlags(tactical::lineVisibilityFlags);
        setQueryFlagsSelectable(entity);
        entity->setCastShadows(false);
        entity->setRenderQueueGroup(markerRenderQueue);
        node->attachObject(entity);
    }
    node->setScale(Ogre::Vector3(objectiveMarkerScale));
    bindUserValues();
    // The qualified call shows that this class's version runs: a virtual call from a constructor
    // does not reach an override in a derived class.
    MarkerTacticalObject::getInfoText();
}

void MarkerTacticalObject::select()
{
    if (selected)
        return;
    tactical::setEntityMaterial(entity, "Objective/mSelected");
    selected = true;
}

void MarkerTacticalObject::unselect()
{
    // There is no guard as in select, so a call on a marker that was never selected also replaces
    // the green material it was built with.
    tactical::setEntityMaterial(entity, "Objective/mUnselected");
    selected = false;
}

void MarkerTacticalObject::getInfoText()
{
    using Ogre::StringConverter;
    infoLines = {"Objective: go to position X: " + StringConverter::toString(position.x) +
                 " Y: " + StringConverter::toString(position.y) + " Z: " + StringConverter::toString(position.z)};
}
