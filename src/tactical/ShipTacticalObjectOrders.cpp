// The ship proxy's order visuals: the marker and line of its current order, its route and its guard lines.
#include "ai/AINode.h"
#include "ai/AINodeType.h"
#include "framework/SceneHelpers.h"
#include "ships/Ship.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

const std::string green = "Line/Green";
const std::string red = "Line/Red";
constexpr float dotMarkerScale = 20;
// Multiplies the ship's largest extent: an extent of 40 gives a hold marker scaled 200 x 1 x 200,
// while dot markers stay at 20 x 1 x 20 for a ship of any size.
constexpr float holdMarkerScale = 5;

// The ship and shownOrderType hold orders as plain numbers; a value without a case falls to the
// default branch of the switches.
AINodeType orderOf(int code)
{
    return static_cast<AINodeType>(code);
}

// A marker entity of the mesh in the scene: green, never picked, casting no shadows.
Ogre::Entity* createMarkerEntity(Ogre::SceneManager* scene, const std::string& mesh, const std::string& material)
{
    Ogre::Entity* marker = scene->createEntity(mesh);
    // Without the material the entity keeps the one that its mesh brings.
    if (materialExists(material))
        marker->setMaterialName(material);
    marker->setVisibilityFlags(tactical::lineVisibilityFlags);
    marker->setCastShadows(false);
    setQueryFlagsIgnored(marker);
    return marker;
}

} // namespace

// Switching off removes the visuals at once. If the ship is still selected, the next update builds
// them again for an active order whose type is not 0.
void ShipTacticalObject::setShowOrders(bool value)
{
    showOrders = value;
    if (value)
        showOrderVisuals();
    else
        clearOrderVisuals();
}

void ShipTacticalObject::updateOrderVisuals()
{
    if (!ship.isAIActive()) {
        clearOrderVisuals();
        return;
    }
    if (ship.getCurrentOrderType() != shownOrderType) {
        // Clearing comes first: it removes the old order's marker, line and route and sets
        // shownOrderType to 0, which showOrderVisuals then overwrites with the new type.
        clearOrderVisuals();
        showOrderVisuals();
    }
    switch (orderOf(shownOrderType)) {
    case AINodeType::HoldPosition:
    case AINodeType::Rally:
    case AINodeType::PatrolPosition:
        drawOrderLine();
        return;
    // GoToPosition has no case in showOrderVisuals. Its route is built here, as soon as the number
    // of points differs from the number of markers, which starts at 0.
    case AINodeType::GoToPosition:
    case AINodeType::GoToPositions:
        updateRoute(false);
        return;
    case AINodeType::TravelPosition:
        drawTravelLine(ship.getTravelTargetPosition());
        return;
    case AINodeType::TravelObject:
        if (const PhysicalObject* target = ship.getTravelTargetObject())
            drawTravelLine(target->getPosition());
        return;
    case AINodeType::FormationFollow:
        // The slot moves with the formation, so the marker is moved before the line is drawn to
        // it. The node needs no null test, because showOrderVisuals created it for this order
        // type.
        orderMarkerNode->setPosition(ship.getFormationSlot());
        drawOrderLine();
        return;
    case AINodeType::PatrolObject:
        orderMarkerNode->setPosition(ship.getPatrolCentre());
        return;
    default:
        return;
    }
}

void ShipTacticalObject::showOrderVisuals()
{
    // Recorded even for orders that show nothing, so updateOrderVisuals does not start a rebuild
    // for them every frame.
    shownOrderType = ship.getCurrentOrderType();
    const float extent = ship.getMaxExtent() * holdMarkerScale;
    const Ogre::Vector3 holdScale(extent, 1, extent);
    const Ogre::Vector3 dotScale(dotMarkerScale, 1, dotMarkerScale);
    const float radius = ship.getPatrolRadius();
    switch (orderOf(shownOrderType)) {
    case AINodeType::HoldPosition:
        createOrderMarker("unitCircleHold.mesh", ship.getHoldPosition(), holdScale);
        ensureOrderLine();
        return;
    case AINodeType::Rally:
        createOrderMarker("unitCircleHold.mesh", ship.getRallyPosition(), holdScale);
        ensureOrderLine();
        return;
    case AINodeType::TurnPosition:
        createOrderMarker("unitArrowCircle.mesh", getPosition(), holdScale);
        // Points the node's negative Z axis at the turn target. It has to follow
        // createOrderMarker, which sets the orientation back to identity. The marker is placed
        // only once, since updateOrderVisuals has no case for this order.
        orderMarkerNode->lookAt(ship.getTurnTarget(), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        return;
    case AINodeType::TravelPosition:
        createOrderMarker("unitCircleDot.mesh", ship.getTravelTargetPosition(), dotScale);
        ensureOrderLine();
        return;
    case AINodeType::TravelObject:
        // The target object itself marks the end of the line, so no marker is created.
        ensureOrderLine();
        return;
    case AINodeType::FormationFollow:
        createOrderMarker("unitCircleDot.mesh", ship.getFormationSlot(), dotScale);
        ensureOrderLine();
        return;
    case AINodeType::PatrolPosition:
        createOrderMarker("unitCircleDot.mesh", ship.getPatrolCentre(), Ogre::Vector3(radius, 1, radius));
        ensureOrderLine();
        return;
    case AINodeType::PatrolObject:
        createOrderMarker("unitCircleDot.mesh", ship.getPatrolCentre(), Ogre::Vector3(radius, 1, radius));
        return;
    case AINodeType::GoToPositions:
        createRoute();
        return;
    default:
        return;
    }
}

// Leaves type 0, which makes updateOrderVisuals build everything again for an active order of
// another type.
void ShipTacticalObject::clearOrderVisuals()
{
    destroyOrderMarker();
    destroyRoute();
    destroyOrderLine();
    shownOrderType = 0;
}

void ShipTacticalObject::createOrderMarker(const std::string& mesh, const Ogre::Vector3& position,
                                           const Ogre::Vector3& scale)
{
    Ogre::SceneManager* scene = map.getCurrentScene();
    if (!orderMarkerNode)
        orderMarkerNode = scene->createSceneNode(tactical::uniqueNodeName(scene, ship.getName() + "tac - turnCircle"));
    // createSceneNode gives a node without a parent, and it is not rendered until it hangs below
    // the root.
    if (!orderMarkerNode->getParent())
        scene->getRootSceneNode()->addChild(orderMarkerNode);
    // A node that is used again may carry another order's mesh, so its entity is replaced. The
    // entity goes back to the manager that made it, which need not be the current scene's.
    if (orderMarker) {
        orderMarker->detachFromParent();
        orderMarker->_getManager()->destroyEntity(orderMarker);
        orderMarker = nullptr;
    }
    // The node remains even without a mesh, because updateOrderVisuals moves it without testing
    // for null.
    if (!meshExists(mesh))
        return;
    orderMarker = createMarkerEntity(scene, mesh, green);
    orderMarkerNode->attachObject(orderMarker);
    orderMarkerNode->setPosition(position);
    // A turn order may have left the reused node turned.
    orderMarkerNode->setOrientation(Ogre::Quaternion::IDENTITY);
    orderMarkerNode->setScale(scale);
}

void ShipTacticalObject::destroyOrderMarker()
{
    if (!orderMarkerNode)
        return;
    // The map has to drop its reference while the node still exists. The node is then destroyed
    // through its creator, since the map may be showing another scene by now.
    map.forgetSceneNode(orderMarkerNode);
    destroySceneNodeAndEntity(orderMarkerNode->getCreator(), orderMarkerNode, orderMarker);
    orderMarkerNode = nullptr;
    orderMarker = nullptr;
}

// Creates the line only once and attaches it only while it is loose, so repeated calls leave an
// existing line alone.
void ShipTacticalObject::ensureOrderLine()
{
    Ogre::SceneManager* scene = map.getCurrentScene();
    if (!orderLine)
        orderLine = tactical::createLineObject(scene, "");
    if (!orderLine->isAttached())
        scene->getRootSceneNode()->attachObject(orderLine);
}

void ShipTacticalObject::destroyOrderLine()
{
    tactical::destroyLineObject(orderLine);
    orderLine = nullptr;
}

void ShipTacticalObject::drawOrderLine()
{
    if (!orderLine || !orderMarkerNode)
        return;
    orderLine->clear();
    // The line hangs on the root node, so both ends are given as world positions.
    tactical::addLine(orderLine, green, ship.getPosition(), orderMarkerNode->_getDerivedPosition(), 100);
}

void ShipTacticalObject::drawTravelLine(const Ogre::Vector3& end)
{
    if (!orderLine)
        return;
    // The strip runs from the ship through the path to the end: two path points give four points
    // and three segments.
    std::vector<Ogre::Vector3> points{ship.getPosition()};
    const std::vector<Ogre::Vector3> path = ship.getTravelPath();
    points.insert(points.end(), path.begin(), path.end());
    points.push_back(end);
    orderLine->clear();
    tactical::addStrip(orderLine, green, points);
}

const std::string& ShipTacticalObject::routeMaterial() const
{
    const AINode* order = ship.getActiveOrderNode();
    // Green marks an order given as a direct command; any other order, or none, is red.
    return order && order->isDirectCommand() ? green : red;
}

void ShipTacticalObject::createRoute()
{
    ensureOrderLine();
    Ogre::SceneManager* scene = map.getCurrentScene();
    const bool markers = meshExists("unitGoToCircle.mesh");
    // The first marker faces back to the ship, each later one to the point before it.
    Ogre::Vector3 previous = ship.getNode() ? ship.getNode()->_getDerivedPosition() : ship.getPosition();
    for (const Ogre::Vector3& point : ship.getRoutePositions()) {
        Ogre::SceneNode* marker = scene->getRootSceneNode()->createChildSceneNode(point);
        marker->setScale(dotMarkerScale, 1, dotMarkerScale);
        Ogre::Entity* shape = markers ? createMarkerEntity(scene, "unitGoToCircle.mesh", routeMaterial()) : nullptr;
        if (shape)
            marker->attachObject(shape);
        // Only the heading towards the previous point remains: the marker lies flat.
        const Ogre::Vector3 back = previous - point;
        // Turns the marker's positive Z axis towards the previous point: from (0, 0, 0) to (100,
        // 0, 0), back is (-100, 0, 0) and the angle is -90 degrees. A point straight above, below
        // or on the previous one has no heading and stays unturned.
        if (!Ogre::Vector2(back.x, back.z).isZeroLength())
            marker->setOrientation(Ogre::Quaternion(Ogre::Math::ATan2(back.x, back.z), Ogre::Vector3::UNIT_Y));
        // Stored even when shape is null. updateRoute compares this count with the route's, so a
        // skipped entry would cause a rebuild every frame.
        routeMarkers.emplace_back(marker, shape);
        previous = point;
    }
}

void ShipTacticalObject::destroyRoute()
{
    for (auto& [marker, shape] : routeMarkers) {
        map.forgetSceneNode(marker);
        destroySceneNodeAndEntity(marker->getCreator(), marker, shape);
    }
    routeMarkers.clear();
}

void ShipTacticalObject::updateRoute(bool force)
{
    // Only the counts are compared. Three points replaced by three others go unnoticed here, which
    // is why refreshRoute forces the rebuild.
    if (force || routeMarkers.size() != ship.getRoutePositions().size()) {
        // createRoute only appends, so the old markers have to go first.
        destroyRoute();
        createRoute();
    }
    ensureOrderLine();
    // Drawn anew on each call because the ship's end moves: three markers give a strip of four
    // points, starting at the ship.
    std::vector<Ogre::Vector3> points{getPosition()};
    for (const auto& routeMarker : routeMarkers)
        points.push_back(routeMarker.first->_getDerivedPosition());
    orderLine->clear();
    tactical::addStrip(orderLine, routeMaterial(), points);
}

void ShipTacticalObject::createGuardLine()
{
    if (guardLine)
        return;
    Ogre::SceneManager* scene = map.getCurrentScene();
    guardLine = tactical::createLineObject(scene, ship.getName() + "guard line");
    // The node starts outside the scene graph; updateGuardLines adds it once the ship guards
    // something.
    guardLineNode = scene->createSceneNode(tactical::uniqueNodeName(scene, guardLine->getName()));
    guardLineNode->attachObject(guardLine);
}

void ShipTacticalObject::destroyGuardLine()
{
    // The line and its node are created and dropped together, so testing the line covers both.
    if (!guardLine)
        return;
    tactical::destroyLineObject(guardLine);
    destroySceneNodeTree(guardLineNode->getCreator(), guardLineNode);
    guardLine = nullptr;
    guardLineNode = nullptr;
}

void ShipTacticalObject::updateGuardLines()
{
    if (!guardLine)
        return;
    const std::vector<PhysicalObject*> guarded = ship.getGuardList();
    Ogre::SceneManager* scene = map.getCurrentScene();
    // With nothing to guard, the node leaves the scene graph and takes the old lines out of sight,
    // so they need no clearing before the return.
    tactical::setInSceneGraph(scene, guardLineNode, !guarded.empty());
    if (guarded.empty())
        return;
    guardLine->clear();
    for (const PhysicalObject* object : guarded) {
        guardLineNode->setVisible(true, true);
        // Both ends are world positions, so guardLineNode has to keep its default transform.
        tactical::addLine(guardLine, "Line/Blue", ship.getPosition(), object->getPosition(), 100);
    }
}
