// Whom a ship's AI fights: the attack order and its node by combat class, the enemy target queue, the friendly
// guard list, the attacker records, the posture with its break-off rule, and the combat work scan.

#include "ai/ShipAIManager.h"

#include "ai/AINode.h"
#include "ai/AttackNode.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

// The growing search stops before this range; a step that lands exactly on it is not tried.
constexpr float expandingSearchLimit = 20000;
// Added to a smaller step, not used in its place: an aggressive range of 400 gives steps of 1400.
constexpr float expandingSearchMinimumStep = 1000;
constexpr float expandingSearchFallback = 50000;

bool belongsTo(const PhysicalObject* object, const Faction* faction)
{
    // A null object or null faction never matches, so the removal methods below leave objects
    // alone when they are given no faction.
    return object && faction && object->getFaction() == faction;
}

// The size classes a ship of size class `attacker` may record damage from, by this ship's size class.
bool comparableSizes(int attacker, int own)
{
    // Equal size classes match before the table is asked, even for classes that the switch does
    // not list.
    if (attacker == own)
        return true;
    const ShipClass ownClass = shipClassOf(own);
    auto ownIsAnyOf = [ownClass](std::initializer_list<ShipClass> classes) {
        return std::find(classes.begin(), classes.end(), ownClass) != classes.end();
    };
    // The table is not symmetric, so the arguments must not be swapped. A corvette may record a
    // destroyer's damage, but a destroyer does not record a corvette's.
    switch (shipClassOf(attacker)) {
    case ShipClass::FighterDrone:
        return ownIsAnyOf({ShipClass::Fighter});
    case ShipClass::Fighter:
        return ownIsAnyOf({ShipClass::FighterDrone, ShipClass::Gunship});
    case ShipClass::Gunship:
        return ownIsAnyOf({ShipClass::Fighter, ShipClass::Corvette});
    case ShipClass::Corvette:
        return ownIsAnyOf({ShipClass::Fighter, ShipClass::Gunship, ShipClass::Frigate});
    case ShipClass::Frigate:
        return ownIsAnyOf({ShipClass::Corvette, ShipClass::Destroyer});
    case ShipClass::Destroyer:
        return ownIsAnyOf(
            {ShipClass::Corvette, ShipClass::Frigate, ShipClass::Cruiser, ShipClass::Carrier, ShipClass::Dreadnaught});
    case ShipClass::Cruiser:
        return ownIsAnyOf({ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Carrier, ShipClass::Dreadnaught});
    case ShipClass::Carrier:
        return ownIsAnyOf({ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Cruiser, ShipClass::Dreadnaught});
    case ShipClass::Dreadnaught:
        return ownIsAnyOf({ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Cruiser, ShipClass::Carrier});
    default:
        return false;
    }
}

// A ship armed only with missile turrets: no primary hardpoints, and automatic turrets that all carry missiles.
bool hasOnlyMissileTurrets(const Ship* ship)
{
    const std::vector<Turret*>& turrets = ship->weapons().getAutoTurrets();
    // The test for empty turrets matters because all_of is true for an empty range: an unarmed
    // ship would otherwise count as a missile ship.
    if (!ship->weapons().getPrimaryHardpoints().empty() || turrets.empty())
        return false;
    return std::all_of(turrets.begin(), turrets.end(),
                       [](const Turret* turret) { return turret->getWeaponType() == WeaponType::Missile; });
}

AttackNodeKind smallCraftKind(WeaponType weapon, bool drone)
{
    // Collision weapons decide first, for drones and other craft alike. After that a drone is set
    // apart only by a beam and the others only by missiles, so a drone with missiles still gets
    // Fighter.
    if (weapon == WeaponType::Collision)
        return AttackNodeKind::SmallShipCollisionWeapon;
    if (drone)
        return weapon == WeaponType::Beam ? AttackNodeKind::FighterBeamWeapon : AttackNodeKind::Fighter;
    return weapon == WeaponType::Missile ? AttackNodeKind::MissileCorvette : AttackNodeKind::Fighter;
}

} // namespace

std::optional<AttackNodeKind> ShipAIManager::attackKind() const
{
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    // The definition's combat class takes precedence over the ship's own class, so a ship can
    // fight in the manner of another class.
    const int combatClass = definition ? definition->combatAIClass : ship->getShipClass();
    const WeaponType weapon = ship->weapons().getPrimaryWeaponType();
    switch (shipClassOf(combatClass)) {
    case ShipClass::FighterDrone:
        return smallCraftKind(weapon, true);
    case ShipClass::Fighter:
    case ShipClass::Gunship:
        return smallCraftKind(weapon, false);
    case ShipClass::Corvette:
        // Missiles are tested before collision weapons, and a corvette without primary hardpoints
        // still counts as a missile ship if its automatic turrets all carry missiles.
        if (weapon == WeaponType::Missile || hasOnlyMissileTurrets(ship))
            return AttackNodeKind::SmallMissileCapitalShip;
        if (weapon == WeaponType::Collision)
            return AttackNodeKind::SmallCollisionWeaponCapitalShip;
        return AttackNodeKind::SmallCapitalShip;
    default:
        break;
    }
    // From here on the larger and unlisted classes are told apart by weapon. The order counts: a
    // hangar or collision weapon wins over a hold order, and a ship without a primary weapon gets
    // no attack node even while holding. The smaller classes above get a kind whatever their
    // weapon.
    if (weapon == WeaponType::Hangar)
        return AttackNodeKind::Carrier;
    if (weapon == WeaponType::Collision)
        return AttackNodeKind::CollisionWeapon;
    if (weapon == WeaponType::None)
        return std::nullopt;
    if (hasDirectHoldOrder())
        return AttackNodeKind::HoldPosition;
    return AttackNodeKind::CapitalShip;
}

std::unique_ptr<AttackNode> ShipAIManager::makeAttackNode(PhysicalObject* target, AttackNodeKind kind)
{
    // The node is given the address of this manager's pattern pool, which is shared by the attacks
    // made here.
    auto node = std::make_unique<AttackNode>(world, ship, target, kind, &attackPatterns);
    if (kind == AttackNodeKind::SmallCapitalShip) {
        const Ship_LibraryObject* definition = ship->getShipDefinition();
        node->setUseMobilePatterns(definition && definition->bUseMobilePattern);
    }
    // The position is handed over when the node is made, from the manager's hold order at that
    // moment.
    if (kind == AttackNodeKind::HoldPosition)
        node->setHoldPosition(getHoldPosition());
    return node;
}

// Makes an attack node without placing it in the queue or starting it. Null means there is no
// target or the ship has no way to attack.
std::unique_ptr<AttackNode> ShipAIManager::createAttackNode(PhysicalObject* target)
{
    if (!target)
        return nullptr;
    const std::optional<AttackNodeKind> kind = attackKind();
    return kind ? makeAttackNode(target, *kind) : nullptr;
}

void ShipAIManager::attackFaction(const Faction* faction)
{
    // Uses world without a null test, so it must be set before this call. If no target is found,
    // the current orders stay as they are.
    if (PhysicalObject* target =
            world->getTargetChoice().getBestTargetOfFaction(ship, faction, ship->getTargetPriorityList()))
        orderAttack(target, false, false, false);
}

// Null does not always mean failure: it is also returned when the target was only added to the
// enemy queue or is already under attack. Callers that want to change the node must test for it.
AINode* ShipAIManager::orderAttack(PhysicalObject* target, bool queue, bool enqueueOnly, bool direct)
{
    if (!target || target == ship || target->isUntargetable())
        return nullptr;
    // Returns before clearEnemyTargets, so that targets can be collected one after another without
    // losing the earlier ones.
    if (enqueueOnly) {
        enqueueEnemy(target);
        return nullptr;
    }
    // Happens before the remaining checks, so an order that is refused below has already had this
    // effect on the enemy queue.
    clearEnemyTargets();
    if (isAttacking(target))
        return nullptr;
    // Settled before any order is removed: a ship that cannot attack keeps its orders, and
    // attackKind still sees a direct hold order.
    const std::optional<AttackNodeKind> kind = attackKind();
    if (!kind)
        return nullptr;
    dropTemporary(false);
    // The attacks this one replaces go first, so that the new node takes their patterns from the pool.
    if (!queue)
        removeAttackOrders();
    std::unique_ptr<AttackNode> node = makeAttackNode(target, *kind);
    node->setDirectCommand(direct);
    if (!queue)
        return interruptWith(std::move(node));
    if (!activeNode)
        return pushFrontNode(std::move(node));
    // Even a queued attack does not wait behind other work: it interrupts an active order that is
    // not an attack.
    if (!activeNode->isAttackNode())
        return interruptWith(std::move(node));
    // After the attacks already at the front of the queue.
    auto after = std::find_if(orders.begin(), orders.end(), [](const auto& queued) { return !queued->isAttackNode(); });
    // With attack, attack, patrol in the queue, the new node goes in third, ahead of the patrol.
    // If all are attacks, or the queue is empty, it goes to the end. The returned pointer is not
    // owned by the caller.
    return orders.insert(after, std::move(node))->get();
}

void ShipAIManager::removeAttackOrders()
{
    removeNodesWhere([](const AINode& node) { return node.isAttackNode(); }, false);
}

void ShipAIManager::setPosture(AIPosture value)
{
    posture = value;
    // Only the hold posture acts at once. Other changes take effect when breakOffCheck or the next
    // target search reads the posture.
    if (value != holdPosture)
        return;
    removeAttackOrders();
    if (ship->getTarget() && ship->isHostileTo(ship->getTarget()))
        cancelOrders(true);
    clearEnemyTargets();
}

void ShipAIManager::enqueueEnemy(PhysicalObject* object)
{
    // A target already waiting keeps its place, so repeated reports neither lengthen the queue nor
    // move it back.
    if (object && std::find(enemyTargetQueue.begin(), enemyTargetQueue.end(), object) == enemyTargetQueue.end())
        enemyTargetQueue.push_back(object);
}

PhysicalObject* ShipAIManager::popEnemy()
{
    // Tells the next clearEnemyTargets to spare the queue. With A and B waiting, acquireTarget
    // pops A and orders the attack on it, and orderAttack then clears the targets; without this
    // flag B would be lost. It is set even when the queue is empty.
    enemyQueuePopped = true;
    if (enemyTargetQueue.empty())
        return nullptr;
    PhysicalObject* front = enemyTargetQueue.front();
    enemyTargetQueue.pop_front();
    return front;
}

void ShipAIManager::clearEnemyTargets()
{
    // The flag spares the queue for one call only; the call after that clears it, unless another
    // pop comes between.
    if (enemyQueuePopped) {
        enemyQueuePopped = false;
        return;
    }
    enemyTargetQueue.clear();
}

void ShipAIManager::addFriendlyGuard(PhysicalObject* object, bool keepOthers)
{
    // Other ships are turned away before the list is touched, so their list stays the same even
    // when keepOthers is false.
    if (!ship->isCombatShip() && shipClassOf(ship->getShipClass()) != ShipClass::Repair)
        return;
    // The list is emptied before the new object is checked, so a null or unsuitable object leaves
    // it empty.
    if (!keepOthers)
        friendlyGuardList.clear();
    addToGuardList(object);
}

void ShipAIManager::addToGuardList(PhysicalObject* object)
{
    if (!object || object == ship)
        return;
    // Only stations and ships can be guarded. Null, the ship itself and duplicates are ignored as
    // well.
    const ObjectType kind = object->getObjectType();
    if (kind != ObjectType::Station && kind != ObjectType::Ship)
        return;
    if (std::find(friendlyGuardList.begin(), friendlyGuardList.end(), object) == friendlyGuardList.end())
        friendlyGuardList.push_back(object);
}

void ShipAIManager::onDamaged(PhysicalObject* attacker, PhysicalObject* damagedObject, float damage)
{
    // Hits on other objects are ignored, as are those that arrive while the manager is inactive.
    if (active && damagedObject == ship)
        recordAttack(attacker, damage);
}

void ShipAIManager::recordAttack(PhysicalObject* attacker, float damage)
{
    if (!attacker || attacker->getObjectType() != ObjectType::Ship)
        return;
    // One record per attacker, with damage summed: hits of 30 and 20 give a single record of 50. A
    // known attacker is not checked for size again.
    for (AttackerRecord& record : attackers) {
        if (record.attacker == attacker) {
            record.damage += damage;
            return;
        }
    }
    // The cast is valid because the object type was checked above. An attacker of unsuitable size
    // leaves no record.
    if (isComparableSizeClass(static_cast<const Ship*>(attacker)))
        attackers.push_back({attacker, damage});
}

bool ShipAIManager::isComparableSizeClass(const Ship* attacker) const
{
    // Both ships must be combat ships, and the attacker's size class goes first because the table
    // depends on direction.
    return attacker->isCombatShip() && ship->isCombatShip() &&
           comparableSizes(attacker->getSizeClass(), ship->getSizeClass());
}

void ShipAIManager::removeAttackersOfFaction(const Faction* faction)
{
    attackers.erase(std::remove_if(attackers.begin(), attackers.end(),
                                   [faction](const AttackerRecord& r) { return belongsTo(r.attacker, faction); }),
                    attackers.end());
}

void ShipAIManager::removeAttacksOnFaction(const Faction* faction)
{
    removeNodesWhere(
        [faction](const AINode& node) { return node.isAttackNode() && belongsTo(node.getTargetObject(), faction); },
        true);
}

void ShipAIManager::removeEnemiesOfFaction(const Faction* faction)
{
    // Clears waiting targets and attacker records but not attacks already ordered;
    // removeAttacksOnFaction deals with those.
    enemyTargetQueue.erase(std::remove_if(enemyTargetQueue.begin(), enemyTargetQueue.end(),
                                          [faction](const PhysicalObject* o) { return belongsTo(o, faction); }),
                           enemyTargetQueue.end());
    removeAttackersOfFaction(faction);
}

void ShipAIManager::breakOffCheck()
{
    // Directly commanded attacks are exempt, which includes those acquireTarget takes from the
    // enemy queue or from a guarded friend's surroundings.
    if (!activeNode || !activeNode->isAttackNode() || activeNode->isDirectCommand())
        return;
    // Zero stays in force for postures without a case, so any distance above zero ends the attack.
    // At exactly the permitted range the attack goes on.
    float range = 0;
    switch (posture) {
    case AIPosture::Pursue:
    case AIPosture::SearchAndDestroy:
        return;
    case AIPosture::Engage:
        range = aggressiveRange;
        break;
    case AIPosture::Defend:
        range = defensiveRange;
        break;
    default:
        break;
    }
    if (ship->getTargetDistance() > range)
        completeActiveNode(true);
}

void ShipAIManager::lookForWork()
{
    if (isInGravityDrive())
        return;
    // An idle station is the last resort, taken only when the scan for class work reports nothing.
    if (!lookForClassWork())
        takeIdleStation();
}

// Tries three sources in turn: the enemy queue, threats near guarded friends, then the posture's
// own search. The result says whether a usable target was found, not whether a new attack began;
// it is also true when orderAttack returns null, as for a target already under attack.
bool ShipAIManager::acquireTarget()
{
    PhysicalObject* target = popEnemy();
    if (!target) {
        target = targetNearGuardedFriend();
        // Whoever threatens a guarded friend from the player's side becomes an enemy of this ship.
        if (target && target->getFactionType() == FactionType::Player && !ship->isHostileTo(target))
            ship->addHostile(target);
    }
    // Must be noted before the posture search fills in target, since afterwards the source can no
    // longer be told.
    const bool fromLists = target != nullptr;
    if (!target)
        target = findTargetByPosture();
    // A popped target that fails here has already left the queue, and no other source is tried in
    // this call.
    if (!target || target->isUntargetable() || target == ship)
        return false;
    // Marking list targets as direct commands keeps breakOffCheck from ending them by distance,
    // while targets found by posture stay bound to its range.
    if (AINode* node = orderAttack(target, false, false, false))
        node->setDirectCommand(fromLists);
    return true;
}

PhysicalObject* ShipAIManager::targetNearGuardedFriend()
{
    std::vector<PhysicalObject*> hit;
    for (PhysicalObject* guarded : friendlyGuardList)
        if (guarded->wasRecentlyHit())
            hit.push_back(guarded);
    if (hit.empty() || !world)
        return nullptr;
    // The friend to help is drawn at random from those recently hit. The empty test above keeps
    // randomIntBelow from being called with zero.
    PhysicalObject* friendShip = hit[static_cast<size_t>(randomIntBelow(static_cast<int>(hit.size())))];
    if (!ship->getShipDefinition())
        return nullptr;
    return world->getTargetChoice().findTargetNearFriend(friendShip, ship, ship->getTargetPriorityList(),
                                                         defensiveRange);
}

PhysicalObject* ShipAIManager::findTargetByPosture()
{
    // A posture without a case finds nothing, so such a ship attacks only targets from the enemy
    // queue or near its guarded friends.
    switch (getEffectivePosture()) {
    case AIPosture::Pursue:
    case AIPosture::Engage:
        return findAggressiveTarget();
    case AIPosture::Defend:
        return findDefensiveTarget();
    case AIPosture::SearchAndDestroy:
        return expandingSearch();
    default:
        return nullptr;
    }
}

PhysicalObject* ShipAIManager::findEnemyWithin(float range, bool fallback) const
{
    if (!world)
        return nullptr;
    // Without a ship definition the priority search is skipped, and only the fallback can then
    // find a target.
    if (ship->getShipDefinition())
        if (PhysicalObject* best = world->getTargetChoice().getBestTarget(ship, ship->getTargetPriorityList(), range))
            return best;
    if (!fallback)
        return nullptr;
    // The query takes no range, so the distance is checked afterwards; a ship at exactly the range
    // is not accepted.
    PhysicalObject* nearest = world->getQueries().getNearestShipMatching(ship, false);
    if (nearest && nearest->getPosition().distance(ship->getPosition()) < range)
        return nearest;
    return nullptr;
}

PhysicalObject* ShipAIManager::expandingSearch() const
{
    float step = aggressiveRange;
    if (step < expandingSearchMinimumStep)
        step += expandingSearchMinimumStep;
    // Nearer targets win over better ones farther out, because each round searches from the ship
    // outwards and the first find ends it. With an aggressive range of 6000 the rounds are 6000,
    // 12000 and 18000. At 20000 or more no round runs and the search goes straight to the wide
    // range below.
    for (float range = step; range < expandingSearchLimit; range += step)
        if (PhysicalObject* found = findEnemyWithin(range, false))
            return found;
    // Only this wide round allows the nearest ship as a substitute, so that it cannot cut the
    // growing search short.
    if (PhysicalObject* found = findEnemyWithin(expandingSearchFallback, true))
        return found;
    // Last resort: the nearest matching ship at whatever distance, or null without a world.
    return world ? world->getQueries().getNearestShipMatching(ship, false) : nullptr;
}
