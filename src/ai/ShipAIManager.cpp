#include "ai/ShipAIManager.h"

#include "objects/PhysicalObject.h"
#include "ships/Ship.h"

#include <algorithm>
#include <array>

namespace {

// Manager kinds by ship class code 0 to 15.
constexpr std::array<AIManagerKind, 16> kindsByClass = {
    AIManagerKind::OreDrone,    AIManagerKind::FighterDrone,     AIManagerKind::FighterShip,
    AIManagerKind::FighterShip, AIManagerKind::SmallCapitalShip, AIManagerKind::RepairShip,
    AIManagerKind::MiningShip,  AIManagerKind::SmallCapitalShip, AIManagerKind::CombatShip,
    AIManagerKind::CaptureShip, AIManagerKind::TransportShip,    AIManagerKind::TugShip,
    AIManagerKind::CombatShip,  AIManagerKind::CombatShip,       AIManagerKind::CombatShip,
    AIManagerKind::CombatShip,
};

AIOrder orderOn(AINodeType type, PhysicalObject* object, bool direct = false)
{
    AIOrder order;
    order.type = type;
    order.object = object;
    order.direct = direct;
    return order;
}

AIOrder orderAt(AINodeType type, const Ogre::Vector3& position, bool direct = false, bool preserveTarget = false)
{
    AIOrder order;
    order.type = type;
    order.positions.push_back(position);
    order.direct = direct;
    order.preserveTarget = preserveTarget;
    return order;
}

bool isOfFaction(const PhysicalObject* object, const Faction* faction)
{
    return object && faction && object->getFaction() == faction;
}

} // namespace

ShipAIManager::ShipAIManager(WorldFactory* world, Ship* ship, AIManagerKind kind) : world(world), ship(ship), kind(kind)
{}

AIManagerKind ShipAIManager::kindForShipClass(int shipClass)
{
    if (shipClass < 0 || shipClass >= static_cast<int>(kindsByClass.size()))
        return AIManagerKind::Plain;
    return kindsByClass[static_cast<size_t>(shipClass)];
}

void ShipAIManager::update(float) {}

void ShipAIManager::give(AIOrder order, bool queue)
{
    if (!queue)
        orders.clear();
    orders.push_back(std::move(order));
}

void ShipAIManager::orderAttack(PhysicalObject* target, bool queue)
{
    if (target)
        give(orderOn(AINodeType::Attack, target), queue);
}

void ShipAIManager::orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue)
{
    if (!object)
        return;
    AIOrder order = orderOn(AINodeType::GoToObject, object, direct);
    order.value = stopDistance;
    give(std::move(order), queue);
}

void ShipAIManager::orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    give(orderAt(AINodeType::GoToPosition, position, direct, preserveTarget), queue);
}

void ShipAIManager::orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    give(orderAt(AINodeType::ThrustToPosition, position, direct, preserveTarget), queue);
}

void ShipAIManager::orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    give(orderAt(AINodeType::TurnPosition, position, direct, preserveTarget), queue);
}

void ShipAIManager::orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget,
                                       bool queue)
{
    AIOrder order;
    order.type = AINodeType::GoToPositions;
    order.positions = positions;
    order.direct = direct;
    order.preserveTarget = preserveTarget;
    give(std::move(order), queue);
}

void ShipAIManager::orderMoveAwayFrom(PhysicalObject* object, bool queue)
{
    if (object)
        give(orderOn(AINodeType::MoveAwayFromObject, object), queue);
}

void ShipAIManager::orderDock(PhysicalObject* object, bool queue)
{
    if (object)
        give(orderOn(AINodeType::DockWithObject, object), queue);
}

void ShipAIManager::orderEnterGate(PhysicalObject* gate, bool direct, bool queue)
{
    if (gate)
        give(orderOn(AINodeType::EnterGate, gate, direct), queue);
}

void ShipAIManager::orderFormation(Ship* leader, bool queue)
{
    if (leader)
        give(orderOn(AINodeType::FormationFollow, leader), queue);
}

void ShipAIManager::orderHoldPosition(const Ogre::Vector3& position, bool queue)
{
    give(orderAt(AINodeType::HoldPosition, position), queue);
}

void ShipAIManager::orderIdle(bool queue)
{
    give(orderOn(AINodeType::Idle, nullptr), queue);
}

void ShipAIManager::orderPatrolObject(PhysicalObject* object, bool queue)
{
    if (object)
        give(orderOn(AINodeType::PatrolObject, object), queue);
}

void ShipAIManager::orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue)
{
    AIOrder order = orderAt(AINodeType::PatrolPosition, position);
    order.value = radius;
    give(std::move(order), queue);
}

void ShipAIManager::orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue)
{
    // An active rally order only moves to the new point.
    if (getActiveNodeType() == AINodeType::Rally) {
        orders.front().positions = {position};
        return;
    }
    AIOrder order = orderAt(AINodeType::Rally, position);
    order.object = parent;
    give(std::move(order), queue);
}

void ShipAIManager::orderRetreat(bool queue)
{
    give(orderOn(AINodeType::Retreat, nullptr), queue);
}

void ShipAIManager::orderWait(float seconds, bool queue)
{
    AIOrder order = orderOn(AINodeType::Wait, nullptr);
    order.value = seconds;
    give(std::move(order), queue);
}

void ShipAIManager::orderOnObject(PhysicalObject* object, bool direct, bool queue)
{
    if (!object)
        return;
    if (object->getObjectType() == ObjectType::Ship)
        give(orderOn(AINodeType::Attack, object, direct), queue);
    else
        orderGoToObject(object, direct, 0, queue);
}

void ShipAIManager::cancelOrders(bool all)
{
    if (all)
        orders.clear();
    else if (!orders.empty())
        orders.pop_front();
}

void ShipAIManager::clearOrders(bool)
{
    orders.clear();
}

void ShipAIManager::completeActiveIfAny(bool)
{
    if (!orders.empty())
        orders.pop_front();
}

void ShipAIManager::cancelWaits()
{
    removeOrdersWhere([](const AIOrder& order) { return order.type == AINodeType::Wait; });
}

template <class Pick>
void ShipAIManager::removeOrdersWhere(Pick pick)
{
    orders.erase(std::remove_if(orders.begin(), orders.end(), pick), orders.end());
}

void ShipAIManager::removeOrdersTargeting(PhysicalObject* object)
{
    removeOrdersWhere([object](const AIOrder& order) { return order.object == object; });
}

void ShipAIManager::removeOrdersOnFaction(const Faction* faction)
{
    removeOrdersWhere([faction](const AIOrder& order) { return isOfFaction(order.object, faction); });
}

void ShipAIManager::removeAttacksOnFaction(const Faction* faction)
{
    removeOrdersWhere([faction](const AIOrder& order) {
        return order.type == AINodeType::Attack && isOfFaction(order.object, faction);
    });
}

void ShipAIManager::removeEnemiesOfFaction(const Faction* faction)
{
    enemyTargets.erase(std::remove_if(enemyTargets.begin(), enemyTargets.end(),
                                      [faction](const PhysicalObject* enemy) { return isOfFaction(enemy, faction); }),
                       enemyTargets.end());
}

void ShipAIManager::setHoldPosition(const Ogre::Vector3& position)
{
    for (AIOrder& order : orders)
        if (order.type == AINodeType::HoldPosition)
            order.positions = {position};
}

void ShipAIManager::onObjectRemoved(PhysicalObject* object)
{
    removeOrdersTargeting(object);
    enemyTargets.erase(std::remove(enemyTargets.begin(), enemyTargets.end(), object), enemyTargets.end());
}

void ShipAIManager::onDamagedBy(PhysicalObject* attacker, PhysicalObject*, float)
{
    if (!attacker || std::find(enemyTargets.begin(), enemyTargets.end(), attacker) != enemyTargets.end())
        return;
    enemyTargets.push_back(attacker);
}

const AIOrder* ShipAIManager::getActiveOrder() const
{
    return orders.empty() ? nullptr : &orders.front();
}

AINodeType ShipAIManager::getActiveNodeType() const
{
    return orders.empty() ? AINodeType::NoOrder : orders.front().type;
}

int ShipAIManager::getEffectivePosture() const
{
    return posture;
}

bool ShipAIManager::isActiveNodeDirect() const
{
    return !orders.empty() && orders.front().direct;
}

bool ShipAIManager::isFollowingObject(const PhysicalObject* object) const
{
    const AINodeType type = getActiveNodeType();
    return object && (type == AINodeType::Follow || type == AINodeType::FormationFollow) &&
           orders.front().object == object;
}

bool ShipAIManager::isInFormationWith(const Ship* leader) const
{
    return getActiveNodeType() == AINodeType::FormationFollow &&
           orders.front().object == static_cast<const PhysicalObject*>(leader);
}

PhysicalObject* ShipAIManager::getTravelTargetObject() const
{
    return orders.empty() ? nullptr : orders.front().object;
}
