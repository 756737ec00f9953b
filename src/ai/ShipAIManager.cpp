/*
 * Runs a ship's orders as one active node and a queue of waiting ones, all owned here. Each update
 * steps the active node; a finished node is dropped, and a later update without an active node
 * starts the front of the queue through isIdle. An interrupt goes through advance instead, which
 * swaps the active node for the next one and may queue it again. Selective removals share
 * removeNodesWhere, which treats queued and active nodes differently. The queries at the end read
 * the active node, and some search the queue too.
 */
#include "ai/ShipAIManager.h"

#include "ai/AINode.h"
#include "ai/Formation.h"
#include "ai/FormationNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/GoToPositionsNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/MineAsteroidNode.h"
#include "ai/PatrolPositionNode.h"
#include "ai/RallyNode.h"
#include "ai/ShipMotion.h"
#include "ai/TravelToObjectNode.h"
#include "ai/TravelToPositionNode.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "ai/WaitNode.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"

#include <algorithm>

namespace {

// The permanent turn node: capture and transport ships turn as capital ships, others by size class.
std::unique_ptr<TurnToPositionNode> permanentTurnNodeFor(Ship* ship, WorldFactory* world)
{
    // The point given here does not last: turnTowards sets a target before it updates the node.
    return createTurnNodeForShip(ship, world, Ogre::Vector3::ZERO);
}

} // namespace

ShipAIManager::ShipAIManager(WorldFactory* world, Ship* ship)
    : world(world), ship(ship), turnNode(permanentTurnNodeFor(ship, world)), motion(std::make_unique<ShipMotion>(ship))
{
    setPosture(defaultPosture);
    turnNode->setNoRoll(true);
}

ShipAIManager::~ShipAIManager()
{
    // The nodes go while the motion controls they were made with still exist.
    discardOrders();
}

// Destroys the nodes without calling finish and without switching the AI off, unlike clearOrders,
// which completes the active node first.
void ShipAIManager::discardOrders()
{
    activeNode.reset();
    orders.clear();
}

void ShipAIManager::setMotion(std::unique_ptr<ShipMotion> controls)
{
    // A null argument keeps the present controls, so motion stays usable without null checks
    // elsewhere.
    if (controls)
        motion = std::move(controls);
}

void ShipAIManager::activate()
{
    if (ship->isDying())
        return;
    active = true;
    motion->setSpeedControl(true);
    ship->onAIActivated();
}

void ShipAIManager::deactivate()
{
    active = false;
    // Passing false matters: with true, completing the active node could call deactivate again
    // from inside itself. Persistent orders survive the switch-off.
    dropNonPersistent(false);
    // With no node to push, this just marks a surviving active node as interrupted, so the next
    // update moves it to the back of the queue.
    interruptWith(nullptr);
    motion->setSpeedControl(true);
    motion->setReverseSpeed(motion->getCommandedSpeed());
    // A ship flown by the player keeps the speed already commanded and its target; any other ship
    // stops and loses its target.
    if (!ship->isPlayerControlled()) {
        motion->setReverseSpeed(0);
        ship->clearTarget();
    }
    deactivateOnComplete = false;
    ship->onAIDeactivated();
}

void ShipAIManager::update(float seconds)
{
    dt = seconds;
    if (activeNode) {
        // Checked before the node's own update, so an interrupted node gets no further step. The
        // early return also skips the search for work and the timers for this frame.
        if (activeNode->isInterruptRequested()) {
            advance();
            return;
        }
        if (activeNode->update(seconds)) {
            completeActiveNode(true);
        } else {
            idle = activeNode->isIdle();
            breakOffCheck();
        }
        if (recheckTargets())
            idle = false;
    } else {
        idle = isIdle();
    }
    // While deactivateOnComplete is set, the AI is to switch off after the given order, so the
    // ship must not find itself more work.
    if (idle && !deactivateOnComplete)
        lookForWork();
    updateTimers();
}

bool ShipAIManager::isInGravityDrive() const
{
    return motion->isGravityDriveEngaged();
}

// More than a query: when orders wait, it starts the first one and answers false. The node leaves
// the queue before it starts, so orders added by its start can't be mixed up with it.
bool ShipAIManager::isIdle()
{
    // Orders wait while the drive carries the ship.
    if (isInGravityDrive())
        return false;
    if (orders.empty())
        return true;
    std::unique_ptr<AINode> next = std::move(orders.front());
    orders.pop_front();
    startNode(std::move(next));
    return false;
}

void ShipAIManager::updateTimers()
{
    // The timer may end slightly below zero: 0.01 less a frame of 0.02 leaves -0.01, and then it
    // stands still. Code reading it should test for > 0, not for equality with 0.
    if (attackerTimer > 0)
        attackerTimer -= dt;
}

void ShipAIManager::finishActiveNode()
{
    activeNode->finish();
    // A ship told to turn and then hold keeps facing the point it turned to.
    if (activeNode->getType() == AINodeType::TurnPosition && !orders.empty() &&
        orders.front()->getType() == AINodeType::HoldPosition)
        static_cast<HoldPositionNode*>(orders.front().get())->setFacingPoint(activeNode->getTargetPosition());
}

void ShipAIManager::completeActiveNode(bool allowAutoDeactivate)
{
    if (!activeNode)
        return;
    finishActiveNode();
    // Read before the reset, which destroys the node.
    const bool wasTemporary = activeNode->isTemporary();
    activeNode.reset();
    if (!allowAutoDeactivate || !ship->isPlayerControlled())
        return;
    // A temporary step, such as levelling the ship, doesn't end the autopilot while orders wait
    // behind it. A node that isn't temporary does end it, and deactivate then drops the waiting
    // orders that aren't persistent.
    if (wasTemporary && !orders.empty())
        return;
    if (deactivateOnComplete)
        deactivate();
}

// Needs an active node. With A active and B, C queued, B starts; A then waits in front of C if it
// isn't persistent, behind C if it is, and is destroyed if it is temporary.
void ShipAIManager::advance()
{
    std::unique_ptr<AINode> old = std::move(activeNode);
    old->finish();
    if (old->isTemporary())
        old.reset();
    // The next node is taken out before the old one goes back, or a node returned to the front
    // would be picked again at once. With an empty queue nothing starts now, and the old node is
    // restarted by isIdle in a later update.
    std::unique_ptr<AINode> next;
    if (!orders.empty()) {
        next = std::move(orders.front());
        orders.pop_front();
    }
    if (old) {
        if (old->isPersistent())
            orders.push_back(std::move(old));
        else
            orders.push_front(std::move(old));
    }
    startNode(std::move(next));
}

void ShipAIManager::onCollision(PhysicalObject* object)
{
    if (activeNode)
        activeNode->onCollision(object);
}

void ShipAIManager::noteAutopilotOrder()
{
    // Has to run before activate, since it reads active: the AI switches off after the order only
    // if it was off when the order came. A flag already set is left alone.
    if (ship->isPlayerControlled() && !deactivateOnComplete)
        deactivateOnComplete = !active;
}

void ShipAIManager::resumeOnTarget()
{
    clearOrders(false);
    activate();
    if (PhysicalObject* target = ship->getTarget())
        orderOnObject(target, true, false);
}

void ShipAIManager::stopAndTarget()
{
    // Saved first, because deactivate clears the target of a ship the player doesn't fly.
    PhysicalObject* target = ship->getTarget();
    clearOrders(false);
    deactivate();
    if (target)
        ship->setTargetDirect(target);
}

bool ShipAIManager::turnTowards(const Ogre::Vector3& point, float seconds)
{
    turnNode->setTargetPosition(point);
    return turnNode->update(seconds);
}

void ShipAIManager::translatePositions(const Ogre::Vector3& shift)
{
    if (activeNode)
        activeNode->translate(shift);
    // Queued nodes are shifted as well, or they would start later with positions from before the
    // shift.
    for (const auto& node : orders)
        node->translate(shift);
}

AINode* ShipAIManager::pushBackNode(std::unique_ptr<AINode> node)
{
    if (!node)
        return nullptr;
    orders.push_back(std::move(node));
    return orders.back().get();
}

AINode* ShipAIManager::pushFrontNode(std::unique_ptr<AINode> node)
{
    if (!node)
        return nullptr;
    orders.push_front(std::move(node));
    return orders.front().get();
}

// Replaces the active node without calling finish on it, so callers complete or move out the old
// one first. The returned pointer doesn't own the node.
AINode* ShipAIManager::startNode(std::unique_ptr<AINode> node)
{
    if (!node)
        return nullptr;
    activeNode = std::move(node);
    activeNode->start();
    return activeNode.get();
}

// The new node goes to the front of the queue, where advance finds it at the next update. Without
// an active node, isIdle starts it instead, once the gravity drive lets go.
AINode* ShipAIManager::interruptWith(std::unique_ptr<AINode> node)
{
    if (activeNode)
        activeNode->requestInterrupt();
    return pushFrontNode(std::move(node));
}

void ShipAIManager::removeNodesWhere(const std::function<bool(AINode&)>& pick, bool allowAutoDeactivate)
{
    // Queued nodes first: completing the active node may start nothing, but its finish may ask the ship for
    // orders of its own.
    for (size_t i = 0; i < orders.size();) {
        // After an erase the next node slides into slot i, so i stays put; advancing would skip
        // that node. Queued nodes are dropped without finish, having no active role to close.
        if (pick(*orders[i]))
            orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (activeNode && pick(*activeNode))
        completeActiveNode(allowAutoDeactivate);
}

void ShipAIManager::clearOrders(bool allowAutoDeactivate)
{
    // The active node is completed while the queue still exists, and the queue is cleared last, so
    // orders added during finish go too.
    if (activeNode)
        completeActiveNode(allowAutoDeactivate);
    orders.clear();
}

void ShipAIManager::dropNonPersistent(bool allowAutoDeactivate)
{
    removeNodesWhere([](const AINode& node) { return !node.isPersistent(); }, allowAutoDeactivate);
}

void ShipAIManager::dropTemporary(bool allowAutoDeactivate)
{
    removeNodesWhere([](const AINode& node) { return node.isTemporary(); }, allowAutoDeactivate);
}

// The active node comes first, then the queue from the front, so the result is the matching order
// that is due soonest.
AINode* ShipAIManager::findNodeOfType(AINodeType type) const
{
    if (activeNode && activeNode->getType() == type)
        return activeNode.get();
    for (const auto& node : orders)
        if (node->getType() == type)
            return node.get();
    return nullptr;
}

bool ShipAIManager::hasOrder(const PhysicalObject* object, AINodeType type) const
{
    auto matches = [&](const AINode& node) { return node.getType() == type && node.targetsObject(object); };
    if (activeNode && matches(*activeNode))
        return true;
    return std::any_of(orders.begin(), orders.end(), [&](const auto& node) { return matches(*node); });
}

bool ShipAIManager::isPickingUp(const PhysicalObject* object) const
{
    const AINode* pickUp = findNodeOfType(AINodeType::PickUpObject);
    return pickUp && pickUp->targetsObject(object);
}

bool ShipAIManager::isUsingRepairPlatform(const PhysicalObject* object) const
{
    return hasOrder(object, AINodeType::UseRepairPlatform);
}

bool ShipAIManager::isOrderedOn(const PhysicalObject* object) const
{
    if (activeNode && activeNode->targetsObject(object))
        return true;
    return std::any_of(orders.begin(), orders.end(), [&](const auto& node) { return node->targetsObject(object); });
}

void ShipAIManager::removeOrdersTargeting(PhysicalObject* object, bool allowAutoDeactivate)
{
    removeNodesWhere([object](const AINode& node) { return node.targetsObject(object); }, allowAutoDeactivate);
    // The ship's target is cleared even when no order matched, since a target can be set without
    // an order.
    if (ship->getTarget() == object)
        ship->clearTarget();
}

void ShipAIManager::removeOrdersOfTypeTargeting(PhysicalObject* object, AINodeType type, bool allowAutoDeactivate)
{
    removeNodesWhere(
        [object, type](const AINode& node) { return node.getType() == type && node.targetsObject(object); },
        allowAutoDeactivate);
    if (ship->getTarget() == object)
        ship->clearTarget();
}

void ShipAIManager::removeOrdersOwnedBy(PhysicalObject* object, bool allowAutoDeactivate)
{
    removeNodesWhere([object](const AINode& node) { return node.getOrderObject() == object; }, allowAutoDeactivate);
}

void ShipAIManager::removeOrdersForgetting(PhysicalObject* object, bool allowAutoDeactivate)
{
    // Here the test itself changes nodes: forgetObject lets each one let go of the object, and
    // true asks for its removal. A retreat, for example, picks another home and answers false
    // while it finds one.
    removeNodesWhere([object](AINode& node) { return node.forgetObject(object); }, allowAutoDeactivate);
}

void ShipAIManager::removeOrdersWithTarget()
{
    // Orders without a target object, such as a flight to a bare position, are kept. Passing true
    // lets a player's autopilot switch off when its order goes.
    removeNodesWhere([](const AINode& node) { return node.getTargetObject() != nullptr; }, true);
    ship->clearTarget();
}

void ShipAIManager::removeLostTargetOrders()
{
    removeNodesWhere([](const AINode& node) { return node.isTargetLost(); }, true);
}

void ShipAIManager::cancelWaits()
{
    removeNodesWhere([](const AINode& node) { return node.getType() == AINodeType::Wait; }, false);
}

void ShipAIManager::removeOrdersOnFaction(const Faction* faction)
{
    auto ofFaction = [faction](const AINode& node) {
        const PhysicalObject* target = node.getTargetObject();
        return faction && target && target->getFaction() == faction;
    };
    removeNodesWhere(ofFaction, false);
    if (ship->getTarget() && ship->getTarget()->getFaction() == faction)
        ship->clearTarget();
}

void ShipAIManager::cancelOrders(bool alsoGuards)
{
    removeOrdersWithTarget();
    enemyQueuePopped = false;
    clearEnemyTargets();
    if (alsoGuards)
        friendlyGuardList.clear();
}

// The lists here hold plain pointers, so the object has to leave each of them before it is
// destroyed. The erase-remove pairs also take out repeated entries.
void ShipAIManager::onObjectRemoved(PhysicalObject* object)
{
    attackers.erase(std::remove_if(attackers.begin(), attackers.end(),
                                   [object](const AttackerRecord& r) { return r.attacker == object; }),
                    attackers.end());
    removeOrdersTargeting(object, true);
    removeOrdersOwnedBy(object, true);
    removeOrdersForgetting(object, true);
    attackPatterns.forgetObject(object);
    turnNode->forgetObject(object);
    enemyTargetQueue.erase(std::remove(enemyTargetQueue.begin(), enemyTargetQueue.end(), object),
                           enemyTargetQueue.end());
    friendlyGuardList.erase(std::remove(friendlyGuardList.begin(), friendlyGuardList.end(), object),
                            friendlyGuardList.end());
}

AINodeType ShipAIManager::getActiveNodeType() const
{
    return activeNode ? activeNode->getType() : AINodeType::NoOrder;
}

std::string ShipAIManager::getStatusText() const
{
    return activeNode ? activeNode->getStatusText() : "No orders";
}

AIPosture ShipAIManager::getEffectivePosture() const
{
    // An order can impose holdPosture but no other posture; in all other cases the ship's own
    // setting counts.
    return activeNode && activeNode->getPosture() == holdPosture ? holdPosture : posture;
}

bool ShipAIManager::isActiveNodeDirect() const
{
    return activeNode && activeNode->isDirectCommand();
}

Ogre::Vector3 ShipAIManager::getHoldPosition() const
{
    const AINode* hold = findNodeOfType(AINodeType::HoldPosition);
    return hold ? hold->getTargetPosition() : ship->getPosition();
}

bool ShipAIManager::hasDirectHoldOrder() const
{
    const AINode* hold = findNodeOfType(AINodeType::HoldPosition);
    return hold && hold->isDirectCommand();
}

float ShipAIManager::getWaitTimeLeft() const
{
    const AINode* wait = findNodeOfType(AINodeType::Wait);
    return wait ? static_cast<const WaitNode*>(wait)->getRemaining() : 0;
}

std::vector<PhysicalObject*> ShipAIManager::getEnemyTargets() const
{
    // The current target leads the list and appears twice if it is also in the queue.
    std::vector<PhysicalObject*> list;
    if (ship->getTarget())
        list.push_back(ship->getTarget());
    list.insert(list.end(), enemyTargetQueue.begin(), enemyTargetQueue.end());
    return list;
}

bool ShipAIManager::isFollowing() const
{
    return ship->isCombatShip() && (findNodeOfType(AINodeType::Follow) || findNodeOfType(AINodeType::FormationFollow));
}

bool ShipAIManager::isFollowingObject(const PhysicalObject* object) const
{
    return ship->isCombatShip() &&
           (hasOrder(object, AINodeType::Follow) || hasOrder(object, AINodeType::FormationFollow));
}

bool ShipAIManager::isGuarding(const PhysicalObject* object) const
{
    return std::find(friendlyGuardList.begin(), friendlyGuardList.end(), object) != friendlyGuardList.end();
}

bool ShipAIManager::isInFormationWith(const Ship* lead) const
{
    const auto* follow = static_cast<const FormationNode*>(activeNodeOfType(AINodeType::FormationFollow));
    return lead && follow && follow->getLead() == lead;
}

Ogre::Vector3 ShipAIManager::getFormationSlot() const
{
    const auto* follow = static_cast<const FormationNode*>(activeNodeOfType(AINodeType::FormationFollow));
    // A missing follow order, lead or formation gives the ship's own position, so a caller
    // steering to the slot has no distance to cover.
    const Formation* formation = follow && follow->getLead() ? follow->getLead()->formations().getFormation() : nullptr;
    return formation ? formation->getSlotPosition(ship) : ship->getPosition();
}

float ShipAIManager::getAttackerDamage(const PhysicalObject* attacker) const
{
    for (const AttackerRecord& record : attackers)
        if (record.attacker == attacker)
            return record.damage;
    return 0;
}

AINode* ShipAIManager::activeNodeOfType(AINodeType type) const
{
    return activeNode && activeNode->getType() == type ? activeNode.get() : nullptr;
}

std::vector<Ogre::Vector3> ShipAIManager::getRoutePositions() const
{
    if (const AINode* route = activeNodeOfType(AINodeType::GoToPositions))
        return static_cast<const GoToPositionsNode*>(route)->getPositions();
    if (const AINode* goTo = activeNodeOfType(AINodeType::GoToPosition))
        return {static_cast<const GoToPositionNode*>(goTo)->getDestination()};
    return {};
}

const PatrolPositionNode* ShipAIManager::activePatrol() const
{
    const AINode* patrol = activeNodeOfType(AINodeType::PatrolPosition);
    // The cast below also covers PatrolObject, so the node class behind that type must derive from
    // PatrolPositionNode.
    if (!patrol)
        patrol = activeNodeOfType(AINodeType::PatrolObject);
    return static_cast<const PatrolPositionNode*>(patrol);
}

Ogre::Vector3 ShipAIManager::getPatrolCentre() const
{
    const PatrolPositionNode* patrol = activePatrol();
    return patrol ? patrol->getPatrolCentre() : Ogre::Vector3::ZERO;
}

float ShipAIManager::getPatrolRadius() const
{
    const PatrolPositionNode* patrol = activePatrol();
    return patrol ? patrol->getPatrolRadius() : 0;
}

Ogre::Vector3 ShipAIManager::getRallyPosition() const
{
    const AINode* rally = findNodeOfType(AINodeType::Rally);
    return rally ? static_cast<const RallyNode*>(rally)->getRallyPosition() : ship->getPosition();
}

Ogre::Vector3 ShipAIManager::getTurnTarget() const
{
    const AINode* turn = activeNodeOfType(AINodeType::TurnPosition);
    return turn ? turn->getTargetPosition() : Ogre::Vector3::ZERO;
}

std::vector<Ogre::Vector3> ShipAIManager::getTravelPath() const
{
    // A persistent travel order can remain the active node after the AI is switched off; this test
    // hides its path then.
    if (!active)
        return {};
    if (const AINode* travel = activeNodeOfType(AINodeType::TravelPosition))
        return static_cast<const TravelToPositionNode*>(travel)->getPath();
    if (const AINode* travel = activeNodeOfType(AINodeType::TravelObject))
        return static_cast<const TravelToObjectNode*>(travel)->getPath();
    return {};
}

PhysicalObject* ShipAIManager::getTravelTargetObject() const
{
    const AINode* travel = active ? activeNodeOfType(AINodeType::TravelObject) : nullptr;
    return travel ? travel->getTargetObject() : nullptr;
}

Ogre::Vector3 ShipAIManager::getTravelTargetPosition() const
{
    const AINode* travel = active ? activeNodeOfType(AINodeType::TravelPosition) : nullptr;
    return travel ? travel->getTargetPosition() : Ogre::Vector3::ZERO;
}

bool ShipAIManager::isDockingWith(const PhysicalObject* object) const
{
    // Null is refused here because a miner that isn't docking may have a null base, which would
    // otherwise compare equal to a null object.
    if (!active || !object)
        return false;
    if (const AINode* dock = activeNodeOfType(AINodeType::DockWithObject))
        return dock->targetsObject(object);
    // A miner delivering its rock docks with an asteroid base as a step of its mining order.
    const auto* mine = static_cast<const MineAsteroidNode*>(activeNodeOfType(AINodeType::Mine));
    return mine && mine->getDockingBase() == object;
}
