// ShipAIManager: its state as the "aiManager" element of a ship's element in a hand-made sector file, read in the
// world's post-load pass once every object the element names exists.

#include "ai/ShipAIManager.h"

#include "ai/AINode.h"
#include "ai/FollowNode.h"
#include "ai/FormationNode.h"
#include "data/AIPosture.h"
#include "framework/NameTablesWeapons.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
// A patrol around a position loaded from a file covers this radius.
constexpr float loadedPatrolRadius = 500;

// Each child of that name, front to back, is handed over and removed, so that the next round finds the next.
template <class Take>
void takeEach(XmlNode* parent, std::string_view key, Take take)
{
    // The callback runs before the removal, so it must copy what it needs while it holds the
    // child. Loading uses up these children: a second pass over the same element finds none.
    while (XmlNode* child = findChild(parent, key)) {
        take(child);
        parent->remove_node(child);
    }
}
} // namespace

// Restores the manager in a fixed order: activity, posture, orders, then the two object lists. A
// null ship element or a missing "aiManager" leaves the manager as it was.
void ShipAIManager::load(XmlNode* shipElement)
{
    XmlNode* element = shipElement ? findChild(shipElement, "aiManager") : nullptr;
    if (!element)
        return;
    // Only switches on: a false value does not stop a manager that is already active. It comes
    // first because the orders below are read only while active is set.
    if (readChildXmlBool(element, "bIsActive"))
        activate();
    deactivateOnComplete = readChildXmlBool(element, "bDeActivateOnComplete");
    attackerTimer = readChildXmlReal(element, "attackerTimer");
    // Must precede the orders and the enemy queue. The hold posture makes setPosture remove attack
    // orders and clear enemy targets, which would wipe out what had just been loaded.
    if (const XmlNode* stance = findChild(element, "aiPosture"))
        setPosture(aiPostureOf(combatAIClassFromText(readXmlString(stance))));
    if (active) {
        // The active order goes in before the queued ones, with queue false, so that it is started
        // and not lined up behind them.
        if (XmlNode* order = findChild(element, "activeAINode"))
            loadOrderWithKeys(order, false);
        takeEach(element, "aiNode", [this](XmlNode* order) { loadOrderWithKeys(order, true); });
    }
    // Comes after the orders because a loaded attack goes through orderAttack, which calls
    // clearEnemyTargets and could empty a queue filled earlier. An entry whose lookup gives null
    // is skipped, and enqueueEnemy drops duplicates.
    takeEach(element, "enemyTargetQueue", [this](XmlNode* entry) {
        if (PhysicalObject* object = world ? world->getQueries().findObjectByName(readXmlString(entry)) : nullptr)
            enqueueEnemy(object);
    });
    // Calls addToGuardList and not addFriendlyGuard, so neither the combat or repair ship test nor
    // the clearing of the list applies here. Several entries therefore add up.
    takeEach(element, "friendlyGuardList", [this](XmlNode* entry) {
        if (PhysicalObject* object = world ? world->getQueries().findObjectByName(readXmlString(entry)) : nullptr)
            addToGuardList(object);
    });
    rejoinFormationAfterLoad();
}

void ShipAIManager::rejoinFormationAfterLoad()
{
    // Only a formation order that is not the active one is told to rejoin. The cast relies on
    // nodes of type FormationFollow being FormationNode objects.
    AINode* node = findNodeOfType(AINodeType::FormationFollow);
    if (node && node != activeNode.get())
        static_cast<FormationNode*>(node)->rejoinFormation();
}

void ShipAIManager::loadOrderWithKeys(XmlNode* order, bool queue)
{
    // Null means that no node was made or placed: the type is absent or has no case, its object
    // was not found, or the order method refused. The element's remaining keys are then ignored.
    AINode* node = loadOrder(order, queue);
    if (!node)
        return;
    // An order whose own placement interrupts waits at the front of the queue; the saved active order runs at once.
    if (!queue && node != activeNode.get())
        node = promoteToActive(node);
    // The active order has started by now, so its own keys (stages, timers) overwrite what its start set.
    node->load(order);
}

AINode* ShipAIManager::promoteToActive(AINode* node)
{
    // The node is found by address, since the caller has only a raw pointer while the queue owns
    // the object. If it is not queued, or another order is already active, it stays where it is.
    auto queued = std::find_if(orders.begin(), orders.end(), [node](const auto& entry) { return entry.get() == node; });
    if (queued == orders.end() || activeNode)
        return node;
    // Ownership leaves the queue entry before the erase; erasing first would destroy the node that
    // is about to start.
    std::unique_ptr<AINode> owned = std::move(*queued);
    orders.erase(queued);
    return startNode(std::move(owned));
}

AINode* ShipAIManager::placeLoaded(std::unique_ptr<AINode> node, bool queue)
{
    // For nodes built directly by the loader: it places them without the choices an order method
    // would make.
    return queue ? pushBackNode(std::move(node)) : startNode(std::move(node));
}

PhysicalObject* ShipAIManager::loadedObject(const XmlNode* order, std::string_view key) const
{
    const XmlNode* name = findChild(order, key);
    // Gives null for a missing key and for a missing world, so callers need a single test for an
    // object that cannot be resolved.
    return name && world ? world->getQueries().findObjectByName(readXmlString(name)) : nullptr;
}

Ship* ShipAIManager::loadedShip(const XmlNode* order, std::string_view key) const
{
    const XmlNode* name = findChild(order, key);
    // Uses the ship lookup, so the follow and formation orders get a Ship without a cast.
    return name && world ? world->getQueries().findShipByName(readXmlString(name)) : nullptr;
}

// Makes the order through the same order methods used in play, so their checks and placement apply
// to loaded orders too. Orders given by position are handled here; the rest go on to
// loadObjectOrder. The element is not const because loadGoToPositions removes children from it.
AINode* ShipAIManager::loadOrder(XmlNode* order, bool queue)
{
    const XmlNode* typeName = findChild(order, "aiNodeType");
    if (!typeName)
        return nullptr;
    const auto type = static_cast<AINodeType>(aiNodeTypeFromText(readXmlString(typeName)));
    const bool direct = readChildXmlBool(order, "bDirectCommand");
    const bool preserve = readChildXmlBool(order, "bPreserveTarget");
    switch (type) {
    case AINodeType::Idle:
        return orderIdle(queue);
    case AINodeType::Wait:
        // The zero is just a starting value; loadOrderWithKeys afterwards hands the whole element
        // to the node's own load.
        return orderWait(0, false, queue);
    case AINodeType::HoldPosition:
        return loadHoldPosition(order, queue);
    case AINodeType::TurnPosition:
        return orderTurnToPosition(readChildXmlVector3(order, "turnToPosition"), direct, preserve, queue);
    case AINodeType::GoToPosition:
        return orderGoToPosition(readChildXmlVector3(order, "goToPosition"), direct, preserve, queue);
    case AINodeType::GoToPositions:
        return loadGoToPositions(order, direct, preserve, queue);
    case AINodeType::ThrustToPosition:
        return orderThrustToPosition(readChildXmlVector3(order, "thrustToPosition"), direct, preserve, queue);
    case AINodeType::TravelPosition:
        return orderTravelToPosition(readChildXmlVector3(order, "finalPosition"), queue);
    case AINodeType::Rally:
        // The parent may be null and is passed on all the same, unlike the objects in
        // loadObjectOrder, where a null drops the order.
        return orderRally(loadedObject(order, "rallyParent"), readChildXmlVector3(order, "rallyPosition"), queue);
    case AINodeType::PatrolPosition:
        return orderPatrolPosition(readChildXmlVector3(order, "patrolPosition"), loadedPatrolRadius, queue);
    case AINodeType::ReturnToNeutral:
        return orderReturnToNeutral(direct, preserve, queue);
    case AINodeType::DeliverOreRockToPosition:
        return orderDeliverOreRock(readChildXmlVector3(order, "delivery_position"), queue);
    case AINodeType::DeliverCargoToPosition:
        return orderDeliverCargoToPosition(readChildXmlVector3(order, "delivery_position"), queue);
    default:
        // A type without a case there either has no object key and ends as null, so the order is
        // skipped.
        return loadObjectOrder(order, type, direct, queue);
    }
}

AINode* ShipAIManager::loadHoldPosition(const XmlNode* order, bool queue)
{
    AINode* node = orderHoldPosition(readChildXmlVector3(order, "holdPosition"), queue);
    // The facing is optional. Testing for the key keeps an absent one from being read as a
    // position to turn to.
    if (node && findChild(order, "turnToPosition"))
        setHoldFacing(readChildXmlVector3(order, "turnToPosition"));
    return node;
}

AINode* ShipAIManager::loadGoToPositions(XmlNode* order, bool direct, bool preserve, bool queue)
{
    std::vector<Ogre::Vector3> positions;
    // Points keep their order in the file. They are also gone from the element by the time the
    // node's own load sees it. With no points there is no order.
    takeEach(order, "goToPosition", [&positions](XmlNode* point) { positions.push_back(readXmlVector3(point)); });
    return positions.empty() ? nullptr : orderGoToPositions(positions, direct, preserve, queue);
}

// Follow and formation need a Ship and are handled first. The other types share one lookup, with
// the key from objectKeyOf, and a second switch then picks the order method.
AINode* ShipAIManager::loadObjectOrder(const XmlNode* order, AINodeType type, bool direct, bool queue)
{
    switch (type) {
    case AINodeType::Follow:
        // Built as it was saved: an armed ship ordered to follow would form up instead.
        if (Ship* lead = loadedShip(order, "followShip"))
            return placeLoaded(std::make_unique<FollowNode>(world, ship, lead), queue);
        return nullptr;
    case AINodeType::FormationFollow:
        if (Ship* lead = loadedShip(order, "leadShip"))
            return orderFormation(lead, queue);
        return nullptr;
    default:
        break;
    }
    const char* key = objectKeyOf(type);
    PhysicalObject* object = key ? loadedObject(order, key) : nullptr;
    // One test covers both a type without a key and a name without an object, so the calls below
    // get a non-null object.
    if (!object)
        return nullptr;
    switch (type) {
    case AINodeType::GoToObject:
        return orderGoToObject(object, direct, 0, queue);
    case AINodeType::CollideWithObject:
        return orderCollideWith(object, queue);
    case AINodeType::DockWithObject:
        return orderDock(object, queue);
    case AINodeType::EnterGate:
        return orderEnterGate(object, direct, queue);
    case AINodeType::TravelObject:
        return orderTravelToObject(object, queue);
    case AINodeType::PatrolObject:
        return orderPatrolObject(object, queue);
    case AINodeType::PickUpObject:
        return orderPickUp(object, queue);
    case AINodeType::DeliverCargo:
        return orderDeliverCargo(object, queue);
    case AINodeType::Attack:
        return orderAttack(object, queue, false, direct);
    case AINodeType::Repair:
        return orderRepair(object, readChildXmlBool(order, "bTemporaryRepairJob"), queue);
    case AINodeType::BeingRepaired:
        return orderBeingRepaired(object, queue);
    case AINodeType::Mine:
        return orderMine(object, queue);
    default:
        return nullptr;
    }
}

// The names must match the child elements in the sector file exactly. A new object order needs an
// entry here and a case in loadObjectOrder; with either one missing it loads as null and is
// dropped.
const char* ShipAIManager::objectKeyOf(AINodeType type)
{
    switch (type) {
    case AINodeType::GoToObject:
        return "goToObject";
    case AINodeType::CollideWithObject:
        return "collideObject";
    case AINodeType::DockWithObject:
        return "dockWithObject";
    case AINodeType::EnterGate:
        return "gateToBeEntered";
    case AINodeType::TravelObject:
        return "finalObject";
    case AINodeType::PatrolObject:
        return "patrolObject";
    case AINodeType::PickUpObject:
        return "pickUpObject";
    case AINodeType::DeliverCargo:
        return "destination";
    case AINodeType::Attack:
        return "target";
    case AINodeType::Repair:
        return "repairObject";
    case AINodeType::BeingRepaired:
        return "repairProviderObject";
    case AINodeType::Mine:
        return "mineObject";
    default:
        return nullptr;
    }
}

// Writes the keys that load reads, with objects stored by name and looked up again on loading.
void ShipAIManager::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "aiManager", 1);
    writeXmlBool(stream, "bIsActive", active, 2);
    if (deactivateOnComplete)
        writeXmlBool(stream, "bDeActivateOnComplete", true, 2);
    writeXmlReal(stream, "attackerTimer", attackerTimer, 2);
    writeXmlString(stream, "aiPosture", combatAIClassToText(aiPostureCode(posture)), 2);
    // Orders are written only for an active manager, matching load, which skips them for an
    // inactive one. Temporary orders are left out, so they do not come back after loading.
    if (active) {
        if (activeNode && !activeNode->isTemporary())
            activeNode->save(stream, true);
        // Front to back, the order in which load appends them again.
        for (const auto& node : orders)
            if (!node->isTemporary())
                node->save(stream, false);
    }
    // Entries are used without a null test; enqueueEnemy and addToGuardList keep null out of both
    // lists.
    for (const PhysicalObject* enemy : enemyTargetQueue)
        writeXmlString(stream, "enemyTargetQueue", enemy->getName(), 2);
    for (const PhysicalObject* friendObject : friendlyGuardList)
        writeXmlString(stream, "friendlyGuardList", friendObject->getName(), 2);
    // The slash in the name turns the opening tag writer into one for the closing tag.
    writeXmlOpenTag(stream, "/aiManager", 1);
}
