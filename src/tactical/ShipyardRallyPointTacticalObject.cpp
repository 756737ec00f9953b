/*
 * Shows where a shipyard's new ships gather, by a node at the rally point and a green line from
 * the shipyard's owner. Choosing a shipyard leads to showMarker, which shows the node only for a
 * rally point but the line for a rally ship as well. From then on update places both again from
 * the shipyard's present state, so a moving owner or rally ship needs no extra call. hideMarker
 * ends this by letting go of the shipyard pointer, and the code that uses that pointer tests it
 * for null first.
 */
#include "tactical/ShipyardRallyPointTacticalObject.h"

#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/Shipyard.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr const char* rallyMesh = "unitNavCircle.mesh";
constexpr const char* rallyMaterial = "Line/Green";
constexpr float rallyScale = 25;

} // namespace

ShipyardRallyPointTacticalObject::ShipyardRallyPointTacticalObject(TacticalMap& map)
    : MoveTacticalObject(map, TacticalObjectKind::RallyPoint)
{
    sceneManager = map.getCurrentScene();
}

ShipyardRallyPointTacticalObject::~ShipyardRallyPointTacticalObject()
{
    tactical::destroyLineObject(rallyLine);
}

void ShipyardRallyPointTacticalObject::setShipyard(Shipyard* chosen)
{
    shipyard = chosen;
    if (!shipyard) {
        hideMarker();
        return;
    }
    // A shipyard with neither a rally point nor a rally ship is still kept, so that a later
    // setRallyPoint has a shipyard to act on.
    if (shipyard->hasRallyPoint() || shipyard->hasRallyShip())
        showMarker();
}

void ShipyardRallyPointTacticalObject::setRallyPoint(const Ogre::Vector3& position)
{
    if (!shipyard)
        return;
    // The shipyard must have the point before showMarker runs, since that asks hasRallyPoint()
    // whether the node is to appear.
    shipyard->setRallyPoint(position);
    showMarker();
}

void ShipyardRallyPointTacticalObject::showMarker()
{
    if (!shipyard || !sceneManager)
        return;
    if (shipyard->hasRallyPoint())
        makeVisual();
    else if (node)
        tactical::setInSceneGraph(sceneManager, node, false);
    if (!rallyLine)
        rallyLine = tactical::createLineObject(sceneManager, "rallyPointManualLine");
    // hideMarker only detaches the line and keeps it for reuse. Ogre refuses to attach an object
    // that already has a parent, so this is tested first.
    if (!rallyLine->isAttached())
        sceneManager->getRootSceneNode()->attachObject(rallyLine);
    rallyLine->setVisible(true);
    shown = true;
}

// Made once; shown again under the scene's root when it was taken off.
void ShipyardRallyPointTacticalObject::makeVisual()
{
    if (!node) {
        node = sceneManager->createSceneNode(tactical::uniqueNodeName(sceneManager, "Rally Point Marker"));
        node->setScale(Ogre::Vector3(rallyScale));
        viewNode = node;
        // Without the mesh the node stays bare: it still gives the marker a position, but
        // pickCandidates in Tactical leaves a rally marker without an entity out.
        if (meshExists(rallyMesh)) {
            entity = sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, node->getName()), rallyMesh);
            tactical::setEntityMaterial(entity, rallyMaterial);
            entity->setVisibilityFlags(tactical::lineVisibilityFlags);
            setQueryFlagsSelectable(entity);
            node->attachObject(entity);
        }
    }
    tactical::setInSceneGraph(sceneManager, node, true);
    bindUserValues();
    // In the ship scene's view the marker is only shown: the objects around it are what the player points at.
    if (map.getViewMode() == TacticalViewMode::ShipScene)
        makeUnpickable();
    else
        makePickable();
    getInfoText();
}

void ShipyardRallyPointTacticalObject::update(float seconds, const Ogre::Matrix4&)
{
    frameTime = seconds;
    if (!shown || !shipyard)
        return;
    // A rally ship wins over the stored point, so with both set the node travels with the ship.
    if (shipyard->hasRallyPoint() && node)
        node->setPosition(shipyard->hasRallyShip() ? shipyard->getRallyShip()->getPosition()
                                                   : shipyard->getRallyPoint());
    drawRallyLine();
}

void ShipyardRallyPointTacticalObject::drawRallyLine()
{
    if (!rallyLine)
        return;
    // Cleared before the owner is looked up, so a shipyard without one leaves an empty line and
    // not the last one drawn.
    rallyLine->clear();
    const PhysicalObject* owner = getOwner();
    if (!owner)
        return;
    const Ogre::Vector3 from = owner->getPosition();
    const Ogre::Vector3 target = shipyard->getRallyTarget();
    tactical::addLine(rallyLine, rallyMaterial, from, target, from.distance(target));
}

void ShipyardRallyPointTacticalObject::onMoved()
{
    if (!shipyard)
        return;
    // Setting the point drops a rally ship: the ships gather at the marker from now on.
    shipyard->setRallyPoint(getPosition());
    drawRallyLine();
}

void ShipyardRallyPointTacticalObject::getInfoText()
{
    infoLines = {"Rally point"};
}

void ShipyardRallyPointTacticalObject::hideMarker()
{
    MoveTacticalObject::hideMarker();
    if (rallyLine)
        rallyLine->detachFromParent();
    // From here getOwner() returns null and update does nothing, so callers must finish with the
    // shipyard before they hide the marker.
    shipyard = nullptr;
}

void ShipyardRallyPointTacticalObject::clearRallyPoint()
{
    if (!shipyard)
        return;
    // This comes before hideMarker, which sets the shipyard pointer to null.
    shipyard->clearRallyPoint();
    hideMarker();
}

void ShipyardRallyPointTacticalObject::onObjectRemoved(const PhysicalObject* object)
{
    // The null test on the object matters: a shipyard without a rally ship would otherwise match a
    // null object below and hide the marker.
    if (!shipyard || !object)
        return;
    if (object == getOwner() || object == shipyard->getRallyShip())
        hideMarker();
}

PhysicalObject* ShipyardRallyPointTacticalObject::getOwner() const
{
    return shipyard ? shipyard->getHomeObject() : nullptr;
}
