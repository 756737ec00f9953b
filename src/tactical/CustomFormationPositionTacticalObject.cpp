/*
 * Runs the marker with which a ship's custom formation position is set. showFor ties it to a ship,
 * update keeps it on that ship's formation slot, and onMoved writes a new place back to the ship.
 */
#include "tactical/CustomFormationPositionTacticalObject.h"

#include "framework/SceneHelpers.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr const char* formationMarkerMesh = "unitNavCircle.mesh";
constexpr float formationMarkerScale = 25;

} // namespace

CustomFormationPositionTacticalObject::CustomFormationPositionTacticalObject(TacticalMap& map)
    : MoveTacticalObject(map, TacticalObjectKind::CustomFormation)
{}

void CustomFormationPositionTacticalObject::showFor(Ship& edited)
{
    ship = &edited;
    // Node and entity are made on first use and kept for later ships. If the mesh is missing, the
    // marker is a bare node that still has a position.
    if (!node) {
        node = sceneManager->createSceneNode(tactical::uniqueNodeName(sceneManager, "Custom Formation Marker"));
        node->setScale(Ogre::Vector3(formationMarkerScale));
        viewNode = node;
        if (meshExists(formationMarkerMesh)) {
            entity = sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, node->getName()),
                                                formationMarkerMesh);
            if (materialExists("Line/Green"))
                entity->setMaterialName("Line/Green");
            entity->setCastShadows(false);
            setQueryFlagsSelectable(entity);
            node->attachObject(entity);
        }
    }
    // The node is created without a parent, and Ogre refuses to add one that already has a parent.
    if (!node->getParent())
        sceneManager->getRootSceneNode()->addChild(node);
    bindUserValues();
    getInfoText();
    shown = true;
    moved = false;
}

void CustomFormationPositionTacticalObject::update(float seconds, const Ogre::Matrix4&)
{
    frameTime = seconds;
    // Following stops once the marker has been moved, or the slot position would overwrite the new
    // place; showFor starts it again.
    if (shown && !moved && ship && node)
        node->setPosition(ship->formations().getFormationSlotPosition());
}

void CustomFormationPositionTacticalObject::onMoved()
{
    if (!ship)
        return;
    ship->formations().setCustomFormationPosition(getPosition());
    moved = true;
}

void CustomFormationPositionTacticalObject::getInfoText()
{
    infoLines = {"Custom formation position marker"};
}

// The ship is not owned, so the pointer is dropped when that ship goes; update and onMoved then do
// nothing to it.
void CustomFormationPositionTacticalObject::onObjectRemoved(PhysicalObject* object)
{
    if (!ship || object != ship)
        return;
    hideMarker();
    ship = nullptr;
}
