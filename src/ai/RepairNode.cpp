/*
 * Keeps a ship repairing a target and, once it is healthy, standing by near it. A periodic health
 * check switches between the two modes and decides whether the order may end. While repairing, the
 * pattern matching the ship's primary weapon does the flying; while supporting, the hold node
 * brings the ship to a point near the target and the turn node then faces it.
 */
#include "ai/RepairNode.h"

#include "ai/FlankRepairPatternNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/SmallShipCollisionWeaponPatternNode.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "data/Faction.h"
#include "data/WeaponType.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

RepairNode::RepairNode(WorldFactory* world, Ship* ship, PhysicalObject* target, bool temporaryJob)
    : AINode(world, ship, AINodeType::Repair), target(target),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, ship->getPosition(), false)),
      turnNode(createTurnNodeForShip(ship, world, target->getPosition())), temporaryJob(temporaryJob)
{
    // At most one pattern is created. Other weapon types leave both pointers null, which is why
    // the loops over them test each one.
    switch (ship->weapons().getPrimaryWeaponType()) {
    case WeaponType::Collision:
        collisionPattern = std::make_unique<SmallShipCollisionWeaponPatternNode>(world, ship, target);
        break;
    case WeaponType::Beam:
        repairPattern = std::make_unique<FlankRepairPatternNode>(world, ship, target);
        break;
    default:
        break;
    }
}

RepairNode::~RepairNode() = default;

void RepairNode::start()
{
    AINode::start();
    ship->setTargetDirect(target);
    // Helping another faction's ship is never a standing job, so the order may end once the target
    // is healthy.
    if (ship->getFaction() != target->getFaction())
        temporaryJob = true;
    // With the timer at zero, the first update that passes any time runs the health check at once.
    checkTimer = 0;
    for (AttackPatternNode* pattern : {repairPattern.get(), collisionPattern.get()})
        if (pattern)
            pattern->start();
}

bool RepairNode::update(float seconds)
{
    dt = seconds;
    checkTimer -= seconds;
    // The timer is tested first, so healthCheck, which restarts it, runs only when the interval
    // has passed.
    if (checkTimer < 0 && healthCheck()) {
        // A healthy target ends the order if the ship guards nobody, and the ship then takes up
        // guarding it. With a guard list already filled, only a temporary job ends; a standing one
        // goes on supporting.
        if (ship->getGuardList().empty()) {
            ship->addFriendlyGuard(target, true);
            return true;
        }
        if (temporaryJob)
            return true;
    }
    if (mode == Repairing) {
        for (AttackPatternNode* pattern : {repairPattern.get(), collisionPattern.get()})
            if (pattern)
                pattern->update(seconds);
        return false;
    }
    holdNode->update(seconds);
    // Turning waits until the ship is in place, so facing the target does not compete with the
    // flight there.
    if (holdNode->isInPlace()) {
        turnNode->setTargetPosition(target->getPosition());
        turnNode->update(seconds);
    }
    return false;
}

// Returns true when the target needs no repair. Separate limits apply to each mode: repairing
// stops on reaching repairedFraction, and supporting falls back to repairing below
// needsRepairFraction.
bool RepairNode::healthCheck()
{
    checkTimer = checkSeconds;
    const float health = target->getHealthFraction();
    if (mode == Repairing) {
        if (health < repairedFraction)
            return false;
        chooseSupportPoint();
        mode = Supporting;
        return true;
    }
    if (health < needsRepairFraction) {
        mode = Repairing;
        return false;
    }
    // The support point is fixed in space when chosen, so a new one is needed once the target has
    // moved too far from the ship.
    if (ship->getTargetDistance() > strayDistance)
        chooseSupportPoint();
    return true;
}

void RepairNode::chooseSupportPoint()
{
    const Ogre::Quaternion facing = target->getOrientation();
    // The random offset spreads supporting ships sideways and vertically in the target's own
    // frame. Turning both parts by its orientation keeps the point on its +Z side whichever way it
    // faces.
    const Ogre::Vector3 side(static_cast<float>(randomSign() * randomInt(supportSpread)),
                             static_cast<float>(randomSign() * randomInt(supportSpread)), 0);
    holdNode->setHoldPosition(target->getPosition() +
                              facing * Ogre::Vector3(0, 0, target->getMaxExtent() + supportBehind) + facing * side);
}

Ogre::Vector3 RepairNode::getSupportPoint() const
{
    return holdNode->getTargetPosition();
}

bool RepairNode::isTargetLost() const
{
    if (!target)
        return true;
    // Hostility counts only for targets of the player's faction; any other target is lost only
    // when it is gone.
    if (target->getFactionType() != FactionType::Player)
        return false;
    return ship->isHostileTo(target);
}

std::string RepairNode::getStatusText() const
{
    const std::string name = target ? target->getDisplayName() : std::string();
    switch (mode) {
    case Repairing:
        return "Repairing " + name;
    case Supporting:
        return "Supporting " + name;
    default:
        return "N/A";
    }
}

bool RepairNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    // The turn node is left out because it was given a position, not the object; translate does
    // include it, since positions must shift.
    for (AINode* child : {static_cast<AINode*>(repairPattern.get()), static_cast<AINode*>(collisionPattern.get()),
                          static_cast<AINode*>(holdNode.get())})
        if (child)
            child->forgetObject(object);
    // The order cannot go on without its target; the manager also drops it as the order's target object.
    return object == target;
}

void RepairNode::translate(const Ogre::Vector3& shift)
{
    for (AINode* child : {static_cast<AINode*>(repairPattern.get()), static_cast<AINode*>(collisionPattern.get()),
                          static_cast<AINode*>(holdNode.get()), static_cast<AINode*>(turnNode.get())})
        if (child)
            child->translate(shift);
}

void RepairNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "repairObject", target);
    if (temporaryJob)
        writeXmlBool(stream, "bTemporaryRepairJob", true, keyDepth);
}
