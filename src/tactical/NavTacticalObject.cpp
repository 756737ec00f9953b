/*
 * Marks a nav point and keeps its ships' orders tied to it. No list of ships is kept: the map is
 * asked each time for the ships heading to the stored position. That position must therefore equal
 * the destination the ships were given, and it changes only together with their orders.
 */
#include "tactical/NavTacticalObject.h"

#include "framework/SceneHelpers.h"
#include "ships/Ship.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr const char* navMesh = "unitNavCircle.mesh";
constexpr float navScale = 50;

} // namespace

NavTacticalObject::NavTacticalObject(TacticalMap& map, const Ogre::Vector3& position, int index)
    : MoveTacticalObject(map, TacticalObjectKind::Nav), position(position), index(index)
{
    node = sceneManager->getRootSceneNode()->createChildSceneNode(tactical::uniqueNodeName(sceneManager, "Nav Marker"),
                                                                  position);
    viewNode = node;
    if (meshExists(navMesh)) {
        entity = sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, node->getName()), navMesh);
        tactical::setEntityMaterial(entity, "Objective/mUnselected");
        setQueryFlagsSelectable(entity);
        node->attachObject(entity);
    }
    node->setScale(Ogre::Vector3(navScale));
    // Without this hideMarker would return at once and leave the marker in the scene.
    shown = true;
    bindUserValues();
    NavTacticalObject::getInfoText();
}

void NavTacticalObject::select()
{
    if (selected)
        return;
    tactical::setEntityMaterial(entity, "Tactical/navObjSelected");
    setShipOrdersShown(true);
    selected = true;
}

void NavTacticalObject::unselect()
{
    tactical::setEntityMaterial(entity, "Tactical/navObjUnselected");
    setShipOrdersShown(false);
    makePickable();
    selected = false;
}

void NavTacticalObject::setShipOrdersShown(bool shown)
{
    // Looked up at each call, so a ship sent here after the marker was built is found too.
    for (ShipTacticalObject* proxy : map.findShipProxiesHeadingTo(position))
        proxy->setShowOrders(shown);
}

void NavTacticalObject::getInfoText()
{
    // The index counts from zero and the label from one: index 0 reads "Nav Marker # 1".
    infoLines = {"Nav Marker # " + std::to_string(index + 1)};
}

void NavTacticalObject::onMoved()
{
    // The node is already at the new place while the position member still holds the old one,
    // which is what the ships are found by.
    const Ogre::Vector3 moved = getPosition();
    for (ShipTacticalObject* proxy : map.findShipProxiesHeadingTo(position)) {
        proxy->getShip().orderGoToPosition(moved, false, false, false);
        proxy->refreshRoute();
    }
    // Updated only after the loop, or the lookup would search for the new place. A drag calls this
    // for each step, so the next step relies on the ships and this value agreeing.
    position = moved;
}
