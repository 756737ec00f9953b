// The order operations of the AI manager: the node each order builds, how it is placed, the order on an object
// with its dispatch by object kind, the idle station and the formation, hold and copy operations.

#include "ai/ShipAIManager.h"

#include "ai/AttackNode.h"
#include "ai/BeingRepairedNode.h"
#include "ai/CapitalTurnToPositionNode.h"
#include "ai/CollideWithObjectNode.h"
#include "ai/DeliverCargoNode.h"
#include "ai/DeliverCargoToPositionNode.h"
#include "ai/DeliverOreRockToPositionNode.h"
#include "ai/DockWithObjectNode.h"
#include "ai/EnterGateNode.h"
#include "ai/FollowNode.h"
#include "ai/Formation.h"
#include "ai/FormationNode.h"
#include "ai/FrigateTurnToPositionNode.h"
#include "ai/GoToObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/GoToPositionsNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/IdleNode.h"
#include "ai/MiningShipNode.h"
#include "ai/MoveAwayFromObjectNode.h"
#include "ai/PatrolObjectNode.h"
#include "ai/PatrolPositionNode.h"
#include "ai/PickUpObjectNode.h"
#include "ai/RallyNode.h"
#include "ai/RepairNode.h"
#include "ai/RetreatNode.h"
#include "ai/ReturnToNeutralNode.h"
#include "ai/ShipMotion.h"
#include "ai/ThrustToPositionNode.h"
#include "ai/TravelToObjectNode.h"
#include "ai/TravelToPositionNode.h"
#include "ai/TurnToPositionNode.h"
#include "ai/UseRepairPlatformNode.h"
#include "ai/WaitNode.h"
#include "data/ShipClass.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "stations/RepairStation.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

// Compared strictly, so a stop distance of 1 or less counts as none given. The object handlers
// below pass 0 and so leave the go-to node with its own arrival distance.
constexpr float minimumStopDistance = 1;

// A ship taking over a travel order flies it under the drive permissions of the ship it took it from.
void takeGravityDrivePermissions(Ship* ship, const Ship* other)
{
    // The two permissions are set on the ship and not on the travel node, so they also govern what
    // the ship flies after this trip.
    ship->setCanUseGravityDrive(other->canUseGravityDriveAsPlayer());
    ship->setCanUseGravityDriveNonPlayer(other->canUseGravityDriveAsNonPlayer());
}
// Each hop of a gravity-drive route costs this much beyond its flight.
constexpr float hopOverheadSeconds = 5;
// A friendly repair platform is used by ships below this share of their health.
constexpr float repairPlatformHealthFraction = 0.99f;

// The turn node of a turn order by size class: 0, 2, 3 and 4 turn plainly, 8 and 10 as frigates, the rest as
// capital ships.
std::unique_ptr<TurnToPositionNode> orderTurnNodeFor(Ship* ship, WorldFactory* world, const Ogre::Vector3& point)
{
    // The size class decides here, not the ship class. copyOrderOf uses this function as well, so
    // a copied turn gets the node that fits the copying ship and not the ship it was copied from.
    switch (shipClassOf(ship->getSizeClass())) {
    case ShipClass::OreDrone:
    case ShipClass::Fighter:
    case ShipClass::Gunship:
    case ShipClass::Corvette:
        return std::make_unique<TurnToPositionNode>(world, ship, point);
    case ShipClass::Frigate:
    case ShipClass::Transport:
        return std::make_unique<FrigateTurnToPositionNode>(world, ship, point);
    default:
        return std::make_unique<CapitalTurnToPositionNode>(world, ship, point);
    }
}

// Marks a player's order node as direct and whether it keeps the ship's current target.
std::unique_ptr<AINode> withCommandFlags(std::unique_ptr<AINode> node, bool direct, bool preserveTarget)
{
    // Hands the same node back, so the call can be nested inside a placement. The flags have to be
    // set at this point because placing may start the node at once.
    node->setDirectCommand(direct);
    node->setPreserveTarget(preserveTarget);
    return node;
}

} // namespace

// Takes ownership of the node and answers a plain pointer to it for further settings. The null
// test comes before anything is dropped, so a builder that yields no node leaves the orders the
// ship already has untouched.
AINode* ShipAIManager::place(std::unique_ptr<AINode> node, Placement placement, bool queue)
{
    if (!node)
        return nullptr;
    // Queueing is decided before the placement is looked at. A queued hold order, for example, is
    // appended and neither clears the orders nor forgets the enemies, although its placement is
    // ReplaceForgettingEnemies.
    if (queue)
        return pushBackNode(std::move(node));
    // In each case the old orders are dropped before the new node goes in, otherwise the drop
    // could take the new node too. The drops pass false so that emptying the orders does not
    // switch the AI off just before the new order begins.
    switch (placement) {
    case Placement::ReplaceForgettingEnemies:
        enemyQueuePopped = false;
        clearEnemyTargets();
        clearOrders(false);
        return startNode(std::move(node));
    case Placement::Replace:
        clearOrders(false);
        return startNode(std::move(node));
    // An interrupted order stays and comes back once the new one is done; just the temporary
    // orders are lost. InterruptClearing also loses the non-persistent ones, and InterruptOnly
    // loses none.
    case Placement::Interrupt:
        dropTemporary(false);
        return interruptWith(std::move(node));
    case Placement::InterruptClearing:
        dropTemporary(false);
        dropNonPersistent(false);
        return interruptWith(std::move(node));
    case Placement::InterruptOnly:
        return interruptWith(std::move(node));
    }
    return nullptr;
}

// Callers have already given the node its new target or time, so this settles only when it runs.
// It answers the node in every case, moved up or not.
AINode* ShipAIManager::placeExisting(AINode* node, Placement placement, bool queue)
{
    // A reused node keeps its place: active it stays active, queued it is not queued again; unqueued, the
    // running order still makes way for the queue's front.
    if (queue || node == activeNode.get())
        return node;
    // Wait, turn and thrust orders come here with Interrupt; a move-away order comes with
    // InterruptOnly and leaves temporary orders alone.
    if (placement == Placement::Interrupt)
        dropTemporary(false);
    // Tested after the drop above, because the running order can itself be temporary and be gone
    // by now.
    if (activeNode)
        activeNode->requestInterrupt();
    return node;
}

// Turn, thrust, go-to-position and return-to-neutral orders pass true and so fall under the
// autopilot rule. Moving away from an object passes false: it switches the AI on without that
// rule. The remaining order methods here do not call this.
void ShipAIManager::activateForOrder(bool autopilot)
{
    if (autopilot)
        noteAutopilotOrder();
    if (!active)
        activate();
}

void ShipAIManager::updateFormationOrders()
{
    ship->formations().updateFormationOrders();
}

// Re-forming follows the placement so that the formation is updated with the new order in force. A
// queued order changes nothing about what the ship does now, so the formation is left alone.
AINode* ShipAIManager::placeAndReform(std::unique_ptr<AINode> node, Placement placement, bool queue)
{
    AINode* placed = place(std::move(node), placement, queue);
    if (!queue)
        updateFormationOrders();
    return placed;
}

// Shared by the turn and thrust orders, which keep at most one node of their type through this
// path. makeNode is called only when the ship has no such node yet.
AINode* ShipAIManager::orderToPoint(AINodeType type, const Ogre::Vector3& position, bool queue,
                                    const std::function<std::unique_ptr<AINode>()>& makeNode)
{
    activateForOrder(true);
    AINode* placed = nullptr;
    // The search covers the active order and the queue, and a find is retargeted even when
    // queueing was asked for. Queue a turn to A and then a turn to B, and one turn order remains,
    // aimed at B.
    if (AINode* existing = findNodeOfType(type)) {
        existing->setTargetPosition(position);
        placed = placeExisting(existing, Placement::Interrupt, queue);
    } else {
        placed = place(makeNode(), Placement::Interrupt, queue);
    }
    if (!queue)
        updateFormationOrders();
    return placed;
}

AINode* ShipAIManager::orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    // The lambda captures by reference, which holds because orderToPoint calls it before returning
    // and does not keep it. A version that stored it would have to capture copies.
    return orderToPoint(AINodeType::TurnPosition, position, queue, [&] {
        return withCommandFlags(orderTurnNodeFor(ship, world, position), direct, preserveTarget);
    });
}

AINode* ShipAIManager::orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget,
                                             bool queue)
{
    return orderToPoint(AINodeType::ThrustToPosition, position, queue, [&] {
        return withCommandFlags(std::make_unique<ThrustToPositionNode>(world, ship, position), direct, preserveTarget);
    });
}

AINode* ShipAIManager::orderMoveAwayFrom(PhysicalObject* object, bool queue)
{
    // Rejected before the AI is activated, so a null object or the ship itself does not switch the
    // AI on. The other orders on an object begin with a similar test.
    if (!object || object == ship)
        return nullptr;
    activateForOrder(false);
    if (AINode* existing = findNodeOfType(AINodeType::MoveAwayFromObject)) {
        // The cast rests on findNodeOfType having matched the type. Turning the existing node to
        // the new object avoids two move-away orders steering one after the other.
        static_cast<MoveAwayFromObjectNode*>(existing)->retarget(object);
        return placeExisting(existing, Placement::InterruptOnly, queue);
    }
    return place(std::make_unique<MoveAwayFromObjectNode>(world, ship, object), Placement::InterruptOnly, queue);
}

AINode* ShipAIManager::orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget,
                                          bool queue)
{
    // An empty route is turned down before activation and before Replace clears anything, so the
    // ship carries on with its current orders.
    if (positions.empty())
        return nullptr;
    activateForOrder(true);
    return placeAndReform(
        withCommandFlags(std::make_unique<GoToPositionsNode>(world, ship, positions), direct, preserveTarget),
        Placement::Replace, queue);
}

AINode* ShipAIManager::orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    activateForOrder(true);
    // Replace clears the earlier orders but keeps the enemy target queue, unlike hold, idle,
    // retreat, dock and gate orders, which forget it too.
    return placeAndReform(
        withCommandFlags(std::make_unique<GoToPositionNode>(world, ship, position), direct, preserveTarget),
        Placement::Replace, queue);
}

AINode* ShipAIManager::orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    // The shared builder is used so that long trips by gravity drive are switched on here as they
    // are for a copied go-to order.
    auto node = createGoToObjectNode(object);
    node->setDirectCommand(direct);
    // With a stop distance of 0 the node keeps its own arrival distance; with 250 it stops 250
    // short.
    if (stopDistance > minimumStopDistance)
        node->setArrivalDistance(stopDistance);
    return placeAndReform(std::move(node), Placement::Replace, queue);
}

AINode* ShipAIManager::orderHoldPosition(const Ogre::Vector3& position, bool queue)
{
    // Enemies still waiting in the target queue are forgotten with the old orders, so they cannot
    // draw the ship away from the point it was told to hold. This applies only when the order is
    // not queued.
    return placeAndReform(std::make_unique<HoldPositionNode>(world, ship, position, true),
                          Placement::ReplaceForgettingEnemies, queue);
}

AINode* ShipAIManager::orderIdle(bool queue)
{
    return place(std::make_unique<IdleNode>(world, ship), Placement::ReplaceForgettingEnemies, queue);
}

AINode* ShipAIManager::orderRetreat(bool queue)
{
    return placeAndReform(std::make_unique<RetreatNode>(world, ship), Placement::ReplaceForgettingEnemies, queue);
}

AINode* ShipAIManager::orderDock(PhysicalObject* object, bool queue)
{
    // A second dock order on the same object is refused. Without that test, repeating the command
    // would clear the orders and begin a docking already under way from the start.
    if (!object || object == ship || hasOrder(object, AINodeType::DockWithObject))
        return nullptr;
    return place(std::make_unique<DockWithObjectNode>(world, ship, object), Placement::ReplaceForgettingEnemies, queue);
}

AINode* ShipAIManager::orderEnterGate(PhysicalObject* gate, bool direct, bool queue)
{
    // Only the object type is tested, not whether the gate can be passed in its present state.
    // orderOnGate makes that distinction before it comes here.
    if (!gate || gate->getObjectType() != ObjectType::Gate)
        return nullptr;
    auto node = std::make_unique<EnterGateNode>(world, ship, gate);
    node->setDirectCommand(direct);
    return place(std::move(node), Placement::ReplaceForgettingEnemies, queue);
}

AINode* ShipAIManager::orderFollow(Ship* other, bool queue)
{
    if (!other || other == ship)
        return nullptr;
    // A ship that can attack flies in formation instead of trailing behind. Membership is looked
    // up from both sides, each guarded against a ship without a formation, and if either formation
    // holds the other ship nothing is ordered and the current orders stay.
    if (ship->canAttack()) {
        const bool together =
            (ship->formations().getFormation() && ship->formations().getFormation()->contains(other)) ||
            (other->formations().getFormation() && other->formations().getFormation()->contains(ship));
        return together ? nullptr : orderFormation(other, false);
    }
    return placeAndReform(std::make_unique<FollowNode>(world, ship, other), Placement::Replace, queue);
}

AINode* ShipAIManager::orderFormation(Ship* lead, bool queue)
{
    if (!lead || lead == ship)
        return nullptr;
    return place(std::make_unique<FormationNode>(world, ship, lead), Placement::Replace, queue);
}

AINode* ShipAIManager::orderPatrolObject(PhysicalObject* object, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    return placeAndReform(std::make_unique<PatrolObjectNode>(world, ship, object), Placement::Replace, queue);
}

AINode* ShipAIManager::orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue)
{
    return placeAndReform(std::make_unique<PatrolPositionNode>(world, ship, position, radius), Placement::Replace,
                          queue);
}

AINode* ShipAIManager::orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue)
{
    // Only an active rally order is reused, and then just its point moves: the node is not
    // restarted and the other orders are not cleared. A rally order still in the queue does not
    // count here.
    if (activeNode && activeNode->getType() == AINodeType::Rally) {
        static_cast<RallyNode*>(activeNode.get())->setRallyPosition(position);
        return activeNode.get();
    }
    return place(std::make_unique<RallyNode>(world, ship, parent, position), Placement::Replace, queue);
}

AINode* ShipAIManager::orderMine(PhysicalObject* asteroid, bool queue)
{
    if (!asteroid)
        return nullptr;
    // A ship with room for cargo keeps its ore and ends the order when full; the others deliver rock by rock.
    std::unique_ptr<AINode> node = ship->getDocks().hasCargoCapacity()
                                       ? std::make_unique<MiningShipNode>(world, ship, asteroid)
                                       : std::make_unique<MineAsteroidNode>(world, ship, asteroid);
    return place(std::move(node), Placement::Replace, queue);
}

AINode* ShipAIManager::orderMineNearest()
{
    // Without a world, or without an asteroid found, null goes into orderMine, which refuses it
    // before any order is replaced.
    return orderMine(world ? world->getQueries().getNearestAsteroid(ship->getPosition()) : nullptr, false);
}

AINode* ShipAIManager::orderTravelToPosition(const Ogre::Vector3& position, bool queue)
{
    // A trip may be put in front of an order that was to switch the AI off on completion. The flag
    // is cleared so that the end of the trip does not switch the AI off while that order still
    // waits behind it.
    if (!queue)
        deactivateOnComplete = false;
    return place(std::make_unique<TravelToPositionNode>(world, ship, position), Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderTravelToObject(PhysicalObject* object, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    return place(std::make_unique<TravelToObjectNode>(world, ship, object), Placement::Interrupt, queue);
}

// Compares two flight times in seconds. Each hop is flown at gravity travel speed plus the fixed
// overhead, and the stretch from the last hop to the point at cruise speed. Both speeds are
// divisors and must not be zero.
bool ShipAIManager::routeIsSlower(const Ogre::Vector3& point) const
{
    const std::vector<PhysicalObject*> route = TravelToPositionNode::planHopRoute(world, ship, point);
    if (route.empty())
        return true;
    const float cruise = motion->getCruiseSpeed();
    const float driveSpeed = motion->getGravityTravelSpeed();
    float routeTime = 0;
    Ogre::Vector3 from = ship->getPosition();
    // Say cruise is 100, drive speed 2000, the point lies 60000 ahead and one hop object sits at
    // 50000 on the same line. The hop takes 50000 / 2000 + 5 = 30 s and the last 10000 take 100 s,
    // so 130 s stand against 600 s and the route is not slower.
    for (const PhysicalObject* hop : route) {
        routeTime += from.distance(hop->getPosition()) / driveSpeed + hopOverheadSeconds;
        from = hop->getPosition();
    }
    routeTime += from.distance(point) / cruise;
    // The comparison is strict, so equal times favour the gravity drive.
    return routeTime > ship->getPosition().distance(point) / cruise;
}

// False has two meanings: the drive cannot be used, or a trip has just been ordered. A caller that
// needs to know which has to look at the active order.
bool ShipAIManager::tryGravityDriveToPosition(const Ogre::Vector3& position, bool idleFlag)
{
    if (!motion->canUseGravityDrive())
        return false;
    if (routeIsSlower(position))
        return true;
    // The trip takes over the idle state of the order it serves, so a ship that was idle still
    // counts as idle on the way. inheritNextOrderFlags ends that when real work is queued behind
    // the trip.
    if (AINode* node = orderTravelToPosition(position, false))
        node->setReportsIdle(idleFlag);
    return false;
}

bool ShipAIManager::tryGravityDriveToObject(PhysicalObject* object, bool idleFlag)
{
    // isTripAllowed reads the active node without testing it, so this check has to come first.
    if (!activeNode || !object)
        return false;
    // Unlike the trip to a position, the route is compared before the drive and the permission are
    // looked at. True can therefore come back for a trip that would not have been allowed.
    if (routeIsSlower(object->getPosition()))
        return true;
    if (!isTripAllowed(object) || !motion->canUseGravityDrive())
        return false;
    if (AINode* node = orderTravelToObject(object, false))
        node->setReportsIdle(idleFlag);
    return false;
}

// The rules are tried from top to bottom and the first that fits decides. A direct command may go
// anywhere, whatever the posture or faction.
bool ShipAIManager::isTripAllowed(const PhysicalObject* object) const
{
    if (activeNode->isDirectCommand())
        return true;
    // For an attack order the posture alone decides, for every faction; the rules below are not
    // reached. A ship on Engage or Hold does not turn its attack into a trip.
    if (activeNode->isAttackNode())
        return posture == AIPosture::Pursue || posture == AIPosture::SearchAndDestroy;
    if (ship->getFactionType() != FactionType::Player)
        return true;
    // The player's side keeps its trips among its own; miners may also travel to asteroids.
    if (shipClassOf(ship->getShipClass()) == ShipClass::Mining && object->getObjectType() == ObjectType::Asteroid)
        return true;
    // Factions are compared by id hash. A player's ship sent to another faction's station by an
    // order that is not direct gets false here and no trip.
    return object->getFactionIdHash() == ship->getFactionIdHash();
}

void ShipAIManager::inheritNextOrderFlags()
{
    // Nothing changes unless an idle trip has a non-idle order waiting directly behind it. If both
    // are idle, the trip goes on counting as idle.
    if (!active || !activeNode || !activeNode->isIdle() || orders.empty() || orders.front()->isIdle())
        return;
    // From here the trip counts as work. With a direct dock order at the front of the queue, the
    // trip becomes a direct command too and so passes the first rule of isTripAllowed.
    activeNode->setReportsIdle(false);
    activeNode->setDirectCommand(orders.front()->isDirectCommand());
}

AINode* ShipAIManager::orderWait(float seconds, bool addRemaining, bool queue)
{
    if (AINode* existing = findNodeOfType(AINodeType::Wait)) {
        auto* wait = static_cast<WaitNode*>(existing);
        // With 3 s left and 5 s asked for, adding gives 8 s and not adding gives 5 s. Either way
        // one wait order remains instead of two in a row.
        wait->setRemaining(addRemaining ? seconds + wait->getRemaining() : seconds);
        return placeExisting(existing, Placement::Interrupt, queue);
    }
    return place(std::make_unique<WaitNode>(world, ship, seconds), Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderReturnToNeutral(bool direct, bool preserveTarget, bool queue)
{
    activateForOrder(true);
    // Interrupts where the go-to orders replace, so the orders that are not temporary continue
    // once the ship is done returning to neutral.
    return placeAndReform(withCommandFlags(std::make_unique<ReturnToNeutralNode>(world, ship), direct, preserveTarget),
                          Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderPickUp(PhysicalObject* object, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    // Persistent orders survive and come back after the pick-up, while temporary and
    // non-persistent ones are dropped. A mere Interrupt would keep the non-persistent ones as
    // well.
    return place(std::make_unique<PickUpObjectNode>(object, world, ship), Placement::InterruptClearing, queue);
}

AINode* ShipAIManager::orderDeliverOreRock(const Ogre::Vector3& position, bool queue)
{
    return place(std::make_unique<DeliverOreRockToPositionNode>(world, ship, position), Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderDeliverCargoToPosition(const Ogre::Vector3& position, bool queue)
{
    return place(std::make_unique<DeliverCargoToPositionNode>(world, ship, position), Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderDeliverCargo(PhysicalObject* destination, bool queue)
{
    if (!destination || destination == ship)
        return nullptr;
    return place(std::make_unique<DeliverCargoNode>(world, ship, destination), Placement::Interrupt, queue);
}

AINode* ShipAIManager::orderCollideWith(PhysicalObject* object, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    return place(std::make_unique<CollideWithObjectNode>(world, ship, object), Placement::InterruptClearing, queue);
}

AINode* ShipAIManager::orderRepair(PhysicalObject* target, bool temporary, bool queue)
{
    if (!target || target == ship)
        return nullptr;
    return place(std::make_unique<RepairNode>(world, ship, target, temporary), Placement::InterruptOnly, queue);
}

AINode* ShipAIManager::orderUseRepairPlatform(PhysicalObject* platform, bool queue)
{
    // The cast gives null for a null pointer as well as for any other kind of object, so one test
    // covers both.
    auto* station = dynamic_cast<RepairStation*>(platform);
    if (!station || hasOrder(platform, AINodeType::UseRepairPlatform))
        return nullptr;
    return place(std::make_unique<UseRepairPlatformNode>(world, ship, station), Placement::InterruptOnly, queue);
}

void ShipAIManager::requestPath(const Faction* faction)
{
    if (!faction || !world)
        return;
    // Without a match the result is null and the ship keeps its present orders.
    if (PhysicalObject* target =
            world->getTargetChoice().getFriendlyByPriority(ship, faction, ship->getTargetPriorityList()))
        orderAttack(target, false, false, false);
}

void ShipAIManager::stopUsingRepairPlatform()
{
    // The node is told to stop and is not removed here. The hold and formation setters below work
    // the same way: they change the first node of their type and do nothing when the ship has
    // none.
    if (AINode* node = findNodeOfType(AINodeType::UseRepairPlatform))
        static_cast<UseRepairPlatformNode*>(node)->stop();
}

AINode* ShipAIManager::orderBeingRepaired(PhysicalObject* repairer, bool queue)
{
    if (!repairer || repairer == ship)
        return nullptr;
    if (AINode* existing = findNodeOfType(AINodeType::BeingRepaired)) {
        static_cast<BeingRepairedNode*>(existing)->addRepairer(repairer);
        // The existing order is neither restarted nor moved forward, so repairers already at work
        // are not disturbed when another joins.
        return existing;
    }
    return place(std::make_unique<BeingRepairedNode>(world, ship, repairer), Placement::InterruptOnly, queue);
}

AINode* ShipAIManager::orderRiposte(PhysicalObject* target, bool queue)
{
    if (!target || target == ship)
        return nullptr;
    // Built directly with the riposte kind instead of through createAttackNode, so the kind does
    // not depend on the ship's class or weapons. The node receives the manager's pattern pool,
    // which has to outlive it.
    return place(std::make_unique<AttackNode>(world, ship, target, AttackNodeKind::Riposte, &attackPatterns),
                 Placement::Interrupt, queue);
}

AINode* ShipAIManager::attackNow(PhysicalObject* target)
{
    if (!target || target == ship)
        return nullptr;
    // If no attack node could be built for this ship, place gets null and leaves the running
    // orders alone.
    return place(createAttackNode(target), Placement::Interrupt, false);
}

AINode* ShipAIManager::orderOnObject(PhysicalObject* object, bool direct, bool queue)
{
    if (!object || object == ship)
        return nullptr;
    // The AI is flying one order only and will switch itself off afterwards. The object just
    // becomes the ship's target, and the running order is not replaced.
    if (activeNode && deactivateOnComplete) {
        ship->setTargetDirect(object);
        return nullptr;
    }
    // Repeating the command on an object the ship already has an order for does nothing, so the
    // work in progress does not start over.
    if (isOrderedOn(object))
        return nullptr;
    AINode* node = nullptr;
    // Each kind goes to a virtual handler, so a subclass can change the response to one kind and
    // keep this dispatch. Only stations, ships and other objects receive the queue wish; the rest
    // get false and are acted on at once.
    switch (object->getObjectType()) {
    case ObjectType::Sun:
        node = orderOnSun(object, false);
        break;
    case ObjectType::Planet:
        node = orderOnPlanet(object, false);
        break;
    case ObjectType::Station:
        node = orderOnStation(object, queue);
        break;
    case ObjectType::Gate:
        node = orderOnGate(object, false);
        break;
    case ObjectType::AsteroidBase:
        node = orderOnAsteroidBase(object, false);
        break;
    case ObjectType::Ship:
        node = orderOnShip(object, queue);
        break;
    case ObjectType::Other:
        node = orderOnOther(object, queue);
        break;
    case ObjectType::CargoPod:
        node = orderOnCargoPod(object, false);
        break;
    case ObjectType::Asteroid:
        node = orderOnAsteroid(object, false);
        break;
    default:
        break;
    }
    // Set after placing because the handlers build their orders as not direct. Null means that the
    // handler ordered nothing, for example a follow order on a ship already in the same formation.
    if (node)
        node->setDirectCommand(direct);
    return node;
}

AINode* ShipAIManager::orderOnSun(PhysicalObject* object, bool flag)
{
    // Armed ships circle the object and unarmed ones fly up to it. Unless a subclass overrides
    // them, planets, asteroid bases and asteroids get this treatment too.
    if (ship->weapons().hasPrimaryWeapons())
        return orderPatrolObject(object, flag);
    return orderGoToObject(object, flag, 0, false);
}

// The cast below relies on the dispatch having checked the object type, so no other kind of object
// may be passed in.
AINode* ShipAIManager::orderOnGate(PhysicalObject* object, bool flag)
{
    // Only an outgoing gate can be passed; any other is patrolled or approached like a sun.
    if (static_cast<Gate*>(object)->getState() == GateState::Outbound)
        return orderEnterGate(object, flag, false);
    return orderOnSun(object, flag);
}

AINode* ShipAIManager::orderOnCargoPod(PhysicalObject* object, bool)
{
    if (ship->getDocks().hasCargoCapacity())
        return orderPickUp(object, false);
    return orderGoToObject(object, false, 0, false);
}

AINode* ShipAIManager::orderOnOther(PhysicalObject* object, bool flag)
{
    // Both conditions must hold; an armed ship merely flies up to an object that is not hostile.
    // The flag goes on as enqueueOnly and not as the queue argument of orderAttack.
    if (ship->weapons().hasPrimaryWeapons() && ship->isHostileTo(object))
        return orderAttack(object, false, flag, false);
    return orderGoToObject(object, false, 0, false);
}

AINode* ShipAIManager::orderOnShip(PhysicalObject* object, bool flag)
{
    auto* other = static_cast<Ship*>(object);
    // A carrier fights through its hangar, so it attacks even without guns of its own.
    if (ship->isHostileTo(other) && (ship->weapons().hasPrimaryWeapons() || ship->hasHangar()))
        return orderAttack(other, false, flag, false);
    // Formation is for two combat ships that are not hostile to each other. Whatever is left falls
    // through to follow, including an unarmed ship without a hangar that is sent to a hostile
    // ship.
    if (!ship->isHostileTo(other) && ship->isCombatShip() && other->isCombatShip())
        return orderFormation(other, false);
    return orderFollow(other, false);
}

AINode* ShipAIManager::orderOnStation(PhysicalObject* object, bool flag)
{
    const bool armed = ship->weapons().hasPrimaryWeapons();
    // Hostility is settled first, so a hostile repair platform is attacked or patrolled and is not
    // used for repairs.
    if (ship->isHostileTo(object))
        return armed ? orderAttack(object, false, flag, false) : orderPatrolObject(object, false);
    const auto* station = dynamic_cast<const Station*>(object);
    // At 98 percent health the ship goes in for repair. At full health the platform is treated
    // like any other friendly station.
    if (station && station->getStationType() == StationType::RepairPlatform &&
        ship->getHealthFraction() < repairPlatformHealthFraction)
        return orderUseRepairPlatform(object, flag);
    return armed ? orderPatrolObject(object, false) : orderGoToObject(object, false, 0, false);
}

void ShipAIManager::takeIdleStation()
{
    // The orders below use Replace or ReplaceForgettingEnemies, so without this guard they would
    // wipe out work the ship already has.
    if (hasOrders())
        return;
    const ShipClass sizeClass = shipClassOf(ship->getSizeClass());
    // The range test depends on the order of the enum values: a class inserted between these two
    // would patrol as well. Patrolling ships circle their present position with their weapon range
    // as radius, and all others hold where they are.
    if (sizeClass >= ShipClass::FighterDrone && sizeClass <= ShipClass::Gunship)
        orderPatrolPosition(ship->getPosition(), ship->weapons().getWeaponRange(), false);
    else
        orderHoldPosition(ship->getPosition(), false);
}

void ShipAIManager::setHoldFacing(const Ogre::Vector3& point)
{
    if (AINode* hold = findNodeOfType(AINodeType::HoldPosition))
        static_cast<HoldPositionNode*>(hold)->setFacingPoint(point);
}

void ShipAIManager::setHoldPosition(const Ogre::Vector3& position)
{
    if (AINode* hold = findNodeOfType(AINodeType::HoldPosition))
        static_cast<HoldPositionNode*>(hold)->setHoldPosition(position);
}

void ShipAIManager::setFormationLead(Ship* lead)
{
    // Changing the lead inside the node keeps the order's place, active or queued, where a new
    // formation order would clear everything else.
    if (AINode* node = findNodeOfType(AINodeType::FormationFollow))
        static_cast<FormationNode*>(node)->setLead(lead);
}

void ShipAIManager::leaveFormation()
{
    // Here the ship's side asks the node to release it. endFormationOrder is the counterpart for
    // when the formation has already let the ship go, and it only marks the order as released.
    if (AINode* node = findNodeOfType(AINodeType::FormationFollow))
        static_cast<FormationNode*>(node)->release();
}

void ShipAIManager::endFormationOrder()
{
    if (AINode* node = findNodeOfType(AINodeType::FormationFollow))
        static_cast<FormationNode*>(node)->markReleased();
}

void ShipAIManager::resumeFormation()
{
    AINode* node = findNodeOfType(AINodeType::FormationFollow);
    // Acts only when the formation order waits behind another one. Dropping the non-persistent
    // orders clears the way for it, which relies on the formation order itself surviving that
    // drop.
    if (node && node != activeNode.get())
        dropNonPersistent(false);
}

void ShipAIManager::rejoinFormation()
{
    // The player test applies to an inactive AI only. A player's ship whose AI is already running
    // goes on to resume its formation like any other.
    if (!active) {
        if (ship->isPlayerControlled())
            return;
        activate();
    }
    resumeFormation();
}

bool ShipAIManager::formationGravityDriveTo(PhysicalObject* object)
{
    if (!activeNode || activeNode->getType() != AINodeType::FormationFollow)
        return false;
    auto* node = static_cast<FormationNode*>(activeNode.get());
    if (!node->isSettled())
        return false;
    // The formation order stays active and its node carries out the hop. The tryGravityDrive
    // methods instead put a separate travel order in front.
    node->gravityDriveTo(object);
    return true;
}

std::unique_ptr<GoToObjectNode> ShipAIManager::createGoToObjectNode(PhysicalObject* object)
{
    auto node = std::make_unique<GoToObjectNode>(world, ship, object);
    node->setLongTrips(true);
    return node;
}

// The target must not be null; copyOrderOf tests it before calling. Go-to-object has no case of
// its own and is served by the default.
std::unique_ptr<AINode> ShipAIManager::approachNodeOfType(AINodeType type, PhysicalObject* target)
{
    switch (type) {
    case AINodeType::CollideWithObject:
        return std::make_unique<CollideWithObjectNode>(world, ship, target);
    case AINodeType::DockWithObject:
        return std::make_unique<DockWithObjectNode>(world, ship, target);
    case AINodeType::EnterGate:
        return std::make_unique<EnterGateNode>(world, ship, target);
    default:
        return createGoToObjectNode(target);
    }
}

// Rebuilds the other ship's active order for this ship; what waits in the other's queue is not
// taken over. This ship's AI must already be active, and temporary orders are not copied.
void ShipAIManager::copyOrderOf(Ship* other)
{
    const AINode* order = other ? other->getAIManager()->getActiveNode() : nullptr;
    if (!active || !order || order->isTemporary())
        return;
    // May be null for orders that aim at a point or at nothing, so the cases that need an object
    // test it themselves and otherwise leave node empty.
    PhysicalObject* target = order->getTargetObject();
    std::unique_ptr<AINode> node;
    switch (order->getType()) {
    case AINodeType::Idle:
        node = std::make_unique<IdleNode>(world, ship);
        break;
    case AINodeType::Wait:
        // Copies the time still left and not the full wait, so both ships finish waiting at about
        // the same moment.
        node = std::make_unique<WaitNode>(world, ship, other->getAIManager()->getWaitTimeLeft());
        break;
    case AINodeType::HoldPosition: {
        auto hold = std::make_unique<HoldPositionNode>(world, ship, order->getTargetPosition(), true);
        hold->setFacingPoint(static_cast<const HoldPositionNode*>(order)->getFacingPoint());
        node = std::move(hold);
        break;
    }
    case AINodeType::TurnPosition:
        node = orderTurnNodeFor(ship, world, order->getTargetPosition());
        break;
    case AINodeType::GoToPosition:
        // A single destination becomes a route of one point, so the copy is a go-to-positions
        // order and reports that type.
        node = std::make_unique<GoToPositionsNode>(
            world, ship, std::vector<Ogre::Vector3>{static_cast<const GoToPositionNode*>(order)->getDestination()});
        break;
    case AINodeType::GoToPositions:
        node = std::make_unique<GoToPositionsNode>(world, ship,
                                                   static_cast<const GoToPositionsNode*>(order)->getPositions());
        break;
    case AINodeType::ThrustToPosition:
        node = std::make_unique<ThrustToPositionNode>(world, ship, order->getTargetPosition());
        break;
    case AINodeType::GoToObject:
    case AINodeType::CollideWithObject:
    case AINodeType::DockWithObject:
    case AINodeType::EnterGate:
        if (target)
            node = approachNodeOfType(order->getType(), target);
        break;
    case AINodeType::Follow:
        if (target)
            node = std::make_unique<FollowNode>(world, ship, target);
        break;
    case AINodeType::PatrolPosition: {
        const auto* patrol = static_cast<const PatrolPositionNode*>(order);
        // The other ship's extent is taken off its patrol radius: a radius of 500 and an extent of
        // 40 give this ship a patrol built with 460.
        node = std::make_unique<PatrolPositionNode>(world, ship, patrol->getPatrolCentre(),
                                                    patrol->getPatrolRadius() - other->getMaxExtent());
        break;
    }
    case AINodeType::PatrolObject:
        if (target)
            node = std::make_unique<PatrolObjectNode>(world, ship, target);
        break;
    case AINodeType::Attack:
        if (target)
            node = createAttackNode(target);
        break;
    case AINodeType::FormationFollow:
        // When the other ship is following this one, the lead is this ship itself. Nothing is
        // copied then, since a ship cannot keep formation on itself.
        if (Ship* lead = static_cast<const FormationNode*>(order)->getLead(); lead && lead != ship)
            node = std::make_unique<FormationNode>(world, ship, lead);
        break;
    case AINodeType::TravelPosition:
        node = std::make_unique<TravelToPositionNode>(world, ship, order->getTargetPosition());
        takeGravityDrivePermissions(ship, other);
        break;
    case AINodeType::TravelObject:
        // Returns before the drive permissions are touched, so a trip without an object changes
        // neither the ship's orders nor its settings.
        if (!target)
            return;
        node = std::make_unique<TravelToObjectNode>(world, ship, target);
        takeGravityDrivePermissions(ship, other);
        break;
    case AINodeType::ReturnToNeutral:
        node = std::make_unique<ReturnToNeutralNode>(world, ship);
        break;
    case AINodeType::Repair:
        // The repair goes through the order on the object, which picks this ship's own way to help it.
        clearOrders(false);
        // The orders are cleared beforehand so that an order this ship already had on the same
        // target does not make orderOnObject refuse.
        orderOnObject(target, order->isDirectCommand(), false);
        return;
    default:
        break;
    }
    // Order types without a case, and cases that lacked their object, end here with the ship's own
    // orders intact.
    if (!node)
        return;
    // Clearing waits until a replacement exists. With the orders gone, interruptWith has nothing
    // to push aside and the copy becomes the ship's order.
    clearOrders(false);
    interruptWith(std::move(node));
}
