/*
 * Gives the attack patterns their shared parts: closing in, aiming and firing, flying around
 * obstacles and working out points around the target. Three child nodes do the flying and turning,
 * while the stage, the timer and the frame time dt are state that the helpers and the derived
 * patterns share. Most helpers read the target without a test, so they must not run after
 * forgetObject() has cleared it. retarget() readies a used pattern for another attack.
 */
#include "ai/AttackPatternNode.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/PathCheckNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
// Arrival lies a little inside weapon range: a range of 500 gives 450.
constexpr float patternApproachFactor = 0.9f;
constexpr float detourPeriod = 1;
constexpr float runUpHeightExtents = 1.75f;
} // namespace

AttackPatternNode::AttackPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AINode(world, ship, AINodeType::AttackPattern), target(target),
      approachNode(std::make_unique<CombatGoToObjectNode>(world, ship, target)),
      facingNode(createTurnNodeForShip(ship, world, Ogre::Vector3::ZERO)),
      detourNode(std::make_unique<GoToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    // fireWhenAligned() asks this child whether it is aimed, which is what the check is for.
    facingNode->setAimCheck(true);
    // The path leads to the target itself, so the target must not count as an obstacle on it.
    detourNode->getPathCheck().setIgnoredObject(target);
}

AttackPatternNode::~AttackPatternNode() = default;

void AttackPatternNode::start()
{
    AINode::start();
    ship->setTargetDirect(target);
    setApproachDistance();
    approachNode->distanceToTarget();
}

std::string AttackPatternNode::getStatusText() const
{
    return "Attacking " + (target ? target->getDisplayName() : std::string());
}

// The children hold world positions of their own, so each has to move along when the world is
// shifted.
void AttackPatternNode::translate(const Ogre::Vector3& shift)
{
    approachNode->translate(shift);
    facingNode->translate(shift);
    detourNode->translate(shift);
}

bool AttackPatternNode::forgetObject(PhysicalObject* object)
{
    approachNode->forgetObject(object);
    detourNode->forgetObject(object);
    AINode::forgetObject(object);
    if (object != target)
        return false;
    target = nullptr;
    return true;
}

// The time limit and the timed flag are build settings and stay. The arrival distance is not reset
// here; AttackNode::start() sets it again. The facing child needs no new target, since aim() gives
// it a position before each update.
void AttackPatternNode::retarget(PhysicalObject* newTarget)
{
    target = newTarget;
    approachNode->retarget(newTarget);
    detourNode->getPathCheck().setIgnoredObject(newTarget);
    detourCountdown = detourPeriod;
    detouring = false;
    stage = 0;
    timer = timeLimit;
    running = false;
    collisionCount = 0;
    lastCollider = nullptr;
}

void AttackPatternNode::setTimeLimit(float seconds)
{
    timeLimit = timer = seconds;
    timed = true;
}

void AttackPatternNode::setApproachDistance()
{
    approachNode->setArrivalDistance(patternApproachFactor * weaponRange());
}

// Works on the current distance, so repeated calls multiply: 450 scaled by 0.75 is 337.5, and
// scaled again about 253.
void AttackPatternNode::scaleApproachDistance(float factor)
{
    approachNode->setArrivalDistance(approachNode->getGoToDistance() * factor);
}

// Also releases the trigger when the aim is off. It uses the result of the facing child's last
// update, so aim() has to come first.
void AttackPatternNode::fireWhenAligned()
{
    ship->weapons().setPrimaryTrigger(facingNode->isAimed());
}

void AttackPatternNode::aim()
{
    // Distance and aim point are refreshed before the aim point is read below. If the ship has no
    // target set, the pattern aims at its own target's position.
    if (ship->getTarget()) {
        ship->computeTargetDistance();
        ship->updateAimPoint();
    }
    facingNode->setTargetPosition(ship->getTarget() ? ship->getWeaponAimPoint() : target->getPosition());
    facingNode->update(dt);
}

void AttackPatternNode::aimAndFire()
{
    aim();
    fireWhenAligned();
}

int AttackPatternNode::randomSum(int first, int second)
{
    // Two draws in one expression could come in either order; the order decides the seeded values.
    const int drawnFirst = randomInt(first);
    return drawnFirst + randomInt(second);
}

bool AttackPatternNode::approachAndEngage()
{
    if (approachNode->update(dt)) {
        approachNode->setSpeed(0);
        aimAndFire();
        return true;
    }
    approachNode->setSpeed(cruise());
    // True here does not mean that the ship has aimed: with a range of 500 and arrival at 450, a
    // ship at 480 gets true while still closing at cruise speed.
    return weaponRange() > targetDistance();
}

bool AttackPatternNode::detourStep()
{
    detourCountdown -= dt;
    if (detouring)
        detourNode->update(dt);
    if (detourCountdown > 0)
        return false;
    detourCountdown = detourPeriod;
    const Ogre::Vector3 goal = target->getPosition();
    PathCheckNode& pathCheck = detourNode->getPathCheck();
    // The distance is squared, so nearer than about 1.41 units the path check is skipped and a
    // detour ends.
    detouring = ship->getPosition().squaredDistance(goal) >= 2 && pathCheck.checkPath(dt, goal);
    if (detouring)
        detourNode->setTargetPosition(pathCheck.getTargetPosition());
    return detouring;
}

// An unturned target at the origin and a ship at (-30, 0, 50) give (-1, 1, 1). No axis is ever 0,
// so a distance multiplied by it is never lost.
Ogre::Vector3 AttackPatternNode::sideOfTarget() const
{
    const Ogre::Vector3 local = target->getOrientation().Inverse() * (ship->getPosition() - target->getPosition());
    return Ogre::Vector3(local.x < 0 ? -1.0f : 1.0f, local.y < 0 ? -1.0f : 1.0f, local.z < 0 ? -1.0f : 1.0f);
}

Ogre::Vector3 AttackPatternNode::toWorld(const Ogre::Vector3& local) const
{
    return target->getPosition() + target->getOrientation() * local;
}

Ogre::Vector3 AttackPatternNode::runUpOffset() const
{
    const Ogre::Vector3 side = sideOfTarget();
    const Ogre::Vector3 size = target->getSize();
    // The second draw is bounded by the first, which favours shorter run-ups. At a distance of
    // 600, draws of 200 and 100 give q = 200.
    const int r1 = randomInt(static_cast<int>(targetDistance() * 0.5f));
    const int r2 = randomInt(r1);
    const float q = static_cast<float>(r1 + r2) / 1.5f;
    const float h = static_cast<float>(
        randomSum(static_cast<int>(ship->getMaxExtent() * runUpHeightExtents), static_cast<int>(size.y)));
    // Sign and size are drawn in separate statements to keep the order of the seeded draws fixed.
    // The shift can exceed q and put the point on the target's other side.
    const float xSign = static_cast<float>(randomSign());
    const float x = side.x * q + xSign * static_cast<float>(randomInt(static_cast<int>(size.x)));
    const float zSign = static_cast<float>(randomSign());
    const float z = side.z * q + zSign * static_cast<float>(randomInt(static_cast<int>(size.z)));
    // The height is turned against the ship's side: a ship above the target gets a point below its
    // centre.
    return Ogre::Vector3(x, -side.y * h, z);
}

// Without a target this is 0, which a comparison with the weapon range takes as in range.
float AttackPatternNode::targetDistance() const
{
    return target ? ship->getPosition().distance(target->getPosition()) : 0;
}

float AttackPatternNode::weaponRange() const
{
    return ship->weapons().getWeaponRange();
}

float AttackPatternNode::cruise() const
{
    return motion().getCruiseSpeed();
}

void AttackPatternNode::saveFields(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "attackPatternNode", keyDepth);
    writeXmlInt(stream, "stage", stage, patternKeyDepth);
    savePatternKeys(stream);
    // The closing tag is written by the same helper, with the slash as part of the name.
    writeXmlOpenTag(stream, "/attackPatternNode", keyDepth);
}

// The timer is not read back here and keeps its present value.
void AttackPatternNode::load(const XmlNode* element)
{
    stage = readChildXmlInt(element, "stage");
}
