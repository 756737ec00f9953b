// The ship's orders, forwarded to its AI manager, the AI switches, formations and being taken aboard.

#include "ships/Ship.h"

#include "ai/Formation.h"
#include "ai/ShipAIManager.h"
#include "ai/TransportShipAIManager.h"
#include "data/AIPosture.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "objects/OreDock.h"
#include "objects/ShipDock.h"
#include "ships/GravityDrive.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
constexpr float giveWayVolumeFactor = 1.15f;
} // namespace

// Form-up, hold, idle, patrol, rally, retreat and wait orders go through here first, so they take
// a ship out of manual flight. The go-to, dock, gate, cargo and repair orders reach the manager
// without it and leave the AI switch as it is.
void Ship::activateAIIfOff()
{
    if (!aiManager->isActive())
        setAIActive(true);
}

// With the AI on, the manager turns the object into an order. With it off, the object just becomes
// the target, direct and queue have no effect, and null clears the target. The result tells
// whether the ship has a target afterwards, not whether the order was taken: a target kept from
// before also gives true.
bool Ship::orderOnObject(PhysicalObject* object, bool direct, bool queue)
{
    if (object == this)
        return false;
    if (aiManager->isActive())
        aiManager->orderOnObject(object, direct, queue);
    else
        setTargetDirect(object);
    return target != nullptr;
}

// Dropped without notice for null, for the ship itself, for anything but a ship and while the AI
// is off. Unlike orderOnObject, it doesn't fall back to setting the target.
void Ship::orderAttackTarget(PhysicalObject* ship, bool direct)
{
    if (ship && ship != this && ship->getObjectType() == ObjectType::Ship && aiManager->isActive())
        aiManager->orderAttack(ship, false, false, direct);
}

void Ship::attackFaction(Faction* faction)
{
    if (faction)
        aiManager->attackFaction(faction);
}

void Ship::notifyCargoEvent(PhysicalObject* object)
{
    if (object != this)
        aiManager->onCargoEvent(object);
}

void Ship::orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue)
{
    aiManager->orderGoToObject(object, direct, stopDistance, queue);
}

void Ship::orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    aiManager->orderGoToPosition(position, direct, preserveTarget, queue);
}

void Ship::orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget, bool queue)
{
    aiManager->orderGoToPositions(positions, direct, preserveTarget, queue);
}

void Ship::orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    aiManager->orderThrustToPosition(position, direct, preserveTarget, queue);
}

void Ship::orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue)
{
    aiManager->orderTurnToPosition(position, direct, preserveTarget, queue);
}

void Ship::orderMoveAwayFrom(PhysicalObject* object, bool queue)
{
    aiManager->orderMoveAwayFrom(object, queue);
}

void Ship::orderDock(PhysicalObject* object, bool queue)
{
    aiManager->orderDock(object, queue);
}

void Ship::orderEnterGate(PhysicalObject* gate, bool direct, bool queue)
{
    aiManager->orderEnterGate(gate, direct, queue);
}

void Ship::orderFormUp(Ship* leader)
{
    activateAIIfOff();
    aiManager->orderFormation(leader, false);
}

void Ship::orderHoldPosition(const Ogre::Vector3& position, bool queue)
{
    activateAIIfOff();
    aiManager->orderHoldPosition(position, queue);
}

void Ship::orderIdle(bool queue)
{
    activateAIIfOff();
    aiManager->orderIdle(queue);
}

void Ship::orderPatrolObject(PhysicalObject* object, bool queue)
{
    activateAIIfOff();
    aiManager->orderPatrolObject(object, queue);
}

void Ship::orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue)
{
    activateAIIfOff();
    aiManager->orderPatrolPosition(position, radius, queue);
}

void Ship::orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue)
{
    activateAIIfOff();
    aiManager->orderRally(parent, position, queue);
}

void Ship::orderRetreat(bool queue)
{
    activateAIIfOff();
    aiManager->orderRetreat(queue);
}

void Ship::orderWait(float seconds, bool addRemaining, bool queue)
{
    activateAIIfOff();
    aiManager->orderWait(seconds, addRemaining, queue);
}

void Ship::orderDeliverCargoToPosition(const Ogre::Vector3& position, bool queue)
{
    aiManager->orderDeliverCargoToPosition(position, queue);
}

void Ship::orderDeliverOreRock(const Ogre::Vector3& position, bool queue)
{
    aiManager->orderDeliverOreRock(position, queue);
}

void Ship::orderReturnToNeutral(bool direct, bool preserveTarget, bool queue)
{
    aiManager->orderReturnToNeutral(direct, preserveTarget, queue);
}

void Ship::orderMine()
{
    aiManager->orderMineNearest();
}

// Looks for an ore dock that is empty and names an allowed asteroid, then sends the ship to the
// nearest asteroid of that kind. It ends in orderOnObject, so with the AI off the asteroid only
// becomes the target.
void Ship::orderMineAllowedAsteroid()
{
    // 0 means that no dock wants anything. The loop runs to its end, so the last matching dock
    // decides: with empty docks allowing 5 and 7 and a full one allowing 9, wanted ends as 7.
    std::uint32_t wanted = 0;
    for (const auto& dock : docks->getOreDocks())
        if (dock->isEmpty() && dock->getFirstAllowed() != 0)
            wanted = dock->getFirstAllowed();
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    const Asteroid_LibraryObject* kind = library && wanted != 0 ? library->getAsteroid(wanted) : nullptr;
    // A kind can only come from the world's library, so past this point world is known to be set.
    if (!kind)
        return;
    std::vector<PhysicalObject*> candidates = world->getQueries().getAsteroidsOfType(kind->asteroidType, false);
    if (PhysicalObject* asteroid = WorldQueries::getNearestInList(candidates, getPosition(), false))
        orderOnObject(asteroid, true, false);
}

void Ship::orderRepair(PhysicalObject* object, bool temporary)
{
    aiManager->orderRepair(object, temporary, false);
}

void Ship::orderBeingRepaired(PhysicalObject* repairer)
{
    aiManager->orderBeingRepaired(repairer, false);
}

void Ship::addFriendlyGuard(PhysicalObject* ship, bool keepOthers)
{
    aiManager->addFriendlyGuard(ship, keepOthers);
}

void Ship::setFormationLead(Ship* leader)
{
    aiManager->setFormationLead(leader);
}

void Ship::cancelCurrentOrder(bool all)
{
    aiManager->cancelOrders(all);
}

// Goes further than cancelCurrentOrder: the enemy targets and the list of guarded friends are
// emptied as well, so the manager has nothing left there to build new orders from.
void Ship::cancelOrders()
{
    aiManager->clearOrders(true);
    aiManager->clearEnemyTargets();
    aiManager->clearFriendlyGuardList();
}

void Ship::completeActiveOrder()
{
    if (aiManager->isActive())
        aiManager->completeActiveNode(true);
}

void Ship::cancelWaitOrders()
{
    aiManager->cancelWaits();
}

void Ship::removeOrdersTargeting(PhysicalObject* object)
{
    aiManager->removeOrdersTargeting(object, false);
}

void Ship::removeOrdersOnFaction(const Faction* ordersFaction)
{
    aiManager->removeOrdersOnFaction(ordersFaction);
}

// Hostility to a faction sits in three places: the manager's enemy list, its orders and the
// turrets' own targets. All three are cleared, since a turret that kept its target would go on
// with the fight.
void Ship::dropHostilityToFaction(const Faction* enemy)
{
    aiManager->removeEnemiesOfFaction(enemy);
    aiManager->removeOrdersOnFaction(enemy);
    weapons().forgetFactionOnTurrets(enemy);
}

void Ship::setHoldPosition(const Ogre::Vector3& position)
{
    aiManager->setHoldPosition(position);
}

void Ship::requestPath(const Faction* faction)
{
    if (faction)
        aiManager->requestPath(faction);
}

void Ship::stopUsingRepairPlatform()
{
    aiManager->stopUsingRepairPlatform();
}

// Ignored for a ship that isn't of the transport class, for which getTransportAIManager returns
// null.
void Ship::setTransportRouteEnd(PhysicalObject* object, bool flag)
{
    if (TransportShipAIManager* transport = getTransportAIManager())
        transport->setRouteEnd(object, flag);
}

// Decides by kind first, then by formation, then by size. Stations and asteroid bases don't move,
// so the ship yields to them whatever their volume; other objects are compared by volume unless a
// shared formation settles it.
void Ship::makeWayFor(PhysicalObject* object)
{
    if (!object)
        return;
    const ObjectType kind = object->getObjectType();
    bool giveWay = object->getVolume() * giveWayVolumeFactor >= getVolume();
    if (kind == ObjectType::Station || kind == ObjectType::AsteroidBase) {
        giveWay = true;
    } else if (kind == ObjectType::Ship) {
        const auto* other = static_cast<const Ship*>(object);
        const bool leadsOther = formationsPart->formationContains(other);
        const bool followsOther = other->formations().formationContains(this);
        // Membership overrides size. A ship whose own formation contains the other keeps its
        // course even if the other is larger; a ship found only in the other's formation yields
        // even to a smaller one. Without either link the volume result stands.
        if (leadsOther || followsOther)
            giveWay = !leadsOther;
    }
    if (giveWay)
        orderMoveAwayFrom(object, false);
}

// Orders, turret targets, enemies and guarded friends belong to the old side, so they are dropped
// before the base class changes the faction. The cleanup therefore still runs with the old faction
// in place.
void Ship::setFaction(Faction* value)
{
    cancelCurrentOrder(true);
    weapons().resetTurretTargets();
    cancelOrders();
    Mover::setFaction(value);
}

void Ship::setAIActive(bool on)
{
    // Without this check a repeated call would activate or deactivate the manager again, and the
    // weapons would be told of a switch that didn't happen.
    if (on == aiManager->isActive())
        return;
    // The manager tells the ship (onAIActivated, onAIDeactivated).
    if (on)
        aiManager->activate();
    else
        aiManager->deactivate();
}

// Unlike setAIActive, this doesn't test for a change: each call reaches the manager, even with the
// same value twice.
void Ship::setAIFromPlayer(bool on)
{
    if (on)
        aiManager->resumeOnTarget();
    else
        aiManager->stopAndTarget();
}

bool Ship::isAIActive() const
{
    return aiManager->isActive();
}

int Ship::getCurrentOrderType() const
{
    return static_cast<int>(aiManager->getActiveNodeType());
}

std::string Ship::getOrderStatusText() const
{
    return aiManager->isActive() ? aiManager->getStatusText() : std::string();
}

// Compares with the effective posture, not the one getAIPosture returns. When they match, nothing
// is stored and a led formation isn't told either; otherwise the formation gets the same posture
// as its leader.
void Ship::setAIPosture(AIPosture posture)
{
    if (posture == aiManager->getEffectivePosture())
        return;
    aiManager->setPosture(posture);
    if (Formation* led = formationsPart->getFormation())
        led->setPosture(posture);
}

void Ship::resumeAfterLoad()
{
    aiManager->removeLostTargetOrders();
}

bool Ship::isFollowingObject(const PhysicalObject* object) const
{
    return aiManager->isFollowingObject(object);
}

// Asks each ship in the world whether it follows this one, so the cost grows with the number of
// ships. 0 when the ship is in no world.
int Ship::countFollowers() const
{
    if (!getWorld())
        return 0;
    const std::vector<Ship*>& ships = getWorld()->getShips();
    return static_cast<int>(
        std::count_if(ships.begin(), ships.end(), [this](const Ship* ship) { return ship->isFollowingObject(this); }));
}

// The result is reversed from what one might expect: false means the ship is now attached, true
// means it isn't. A forced call skips only the position test; a dying ship or one with a parent
// link is still turned down. Unless forced, the carrier must not be null, as its position is read.
bool Ship::attachTo(PhysicalObject* carrier, bool forced)
{
    if (isDying())
        return true;
    // Turns the offset into the carrier's own axes, so the test holds for any heading. With an
    // unrotated carrier at z 100, a ship at z 130 has a local z of 30 and is refused, while one at
    // z 80 has -20 and goes on.
    if (!forced && (carrier->getOrientation().Inverse() * (getPosition() - carrier->getPosition())).z > 0)
        return true;
    // A ship that still has a parent link isn't handed over to the carrier but killed.
    if (parentLink) {
        kill();
        return true;
    }
    weapons().setWeaponsHold(false);
    aiManager->setPosture(AIPosture::Engage);
    // Switching the AI off also calls onAIDeactivated, which informs the weapons. Orders, target
    // and turret targets are cleared after that, so the ship is carried with nothing left to act
    // on.
    setAIActive(false);
    aiManager->clearOrders(true);
    clearTarget();
    setAttachedTo(carrier);
    weapons().resetTurretTargets();
    // The carrier moves the ship from now on: its body would only collide with the carrier and fight the move.
    removeBody();
    return false;
}

// Reads parentLink, not the attachedTo pointer that attachTo sets. Null also when the parent is
// something other than a ship.
Ship* Ship::getParentShip() const
{
    return parentLink && parentLink->getObjectType() == ObjectType::Ship ? static_cast<Ship*>(parentLink) : nullptr;
}

// Keeps the pointer and the flag in step; null detaches. While the flag is set, startGravityDrive
// refuses to start.
void Ship::setAttachedTo(PhysicalObject* object)
{
    attachedTo = object;
    attached = object != nullptr;
}

void Ship::onAIActivated()
{
    weaponsPart->onAIActivated();
}

void Ship::onAIDeactivated()
{
    weaponsPart->onAIDeactivated();
}

// Forgives attackers of the player's faction that are no longer hostile to this ship; others stay
// on record.
void Ship::onRansomPaid()
{
    aiManager->removeLostTargetOrders();
    // Collected first and forgotten in a second loop, so that the attacker records aren't changed
    // while they are being walked.
    std::vector<const PhysicalObject*> forgiven;
    for (const AttackerRecords::Record& record : getAttackers().all())
        if (record.object->getFactionType() == FactionType::Player && !record.object->isHostileTo(this))
            forgiven.push_back(record.object);
    for (const PhysicalObject* attacker : forgiven)
        forgetAttacker(attacker);
}

// Holds everything back while an AI-flown ship has its gravity drive engaged. With the AI off the
// drive doesn't stop a launch.
void Ship::launchDockedShips()
{
    if (aiManager->isActive() && gravityDrive && gravityDrive->isEngaged())
        return;
    for (const auto& dock : docks->getShipDocks())
        launchDockedShip(*dock);
}

// Like launchDockedShips, but a hostile target of this ship is passed on to each craft launched.
// That order comes after the one on this ship which launchDockedShip gives.
void Ship::launchAttachedShips()
{
    if (aiManager->isActive() && gravityDrive && gravityDrive->isEngaged())
        return;
    for (const auto& dock : docks->getShipDocks()) {
        Ship* launched = launchDockedShip(*dock);
        if (launched && target && target->isHostileTo(this))
            launched->orderOnObject(target, true, false);
    }
}

// Releases the docked ship, pushes it off, wakes its AI, gives it an order on this ship and lastly
// starts the dock's launch. Null when the dock releases nothing, which callers must expect.
Ship* Ship::launchDockedShip(ShipDock& dock)
{
    Ship* launched = dock.releaseShip();
    if (!launched)
        return nullptr;
    launched->addRelativeLinearVelocity(Ogre::Vector3(0, -3, 1));
    // Must come before the order: with the AI off, orderOnObject would make this ship the launched
    // craft's target instead of giving an order.
    launched->setAIActive(true);
    launched->orderOnObject(this, false, false);
    dock.startLaunch(launched);
    return launched;
}
