/*
 * Flies one flank attack in four steps, with a movement node for each leg: reachNode closes in,
 * moveNode flies to the flank point and holdNode keeps the ship there. flankPosition is relative
 * to the target, and toWorld() converts it each frame, so the place moves along with the target.
 * The timer first limits the way to the point and is then rearmed for the hold. Derived patterns
 * vary the draw, the approach clock and what happens while aimed through the virtual methods.
 */
#include "ai/FlankPatternNode.h"

#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/MultiThrustToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float flankTimeLimit = 10;
constexpr float flankReachRange = 1.5f;
constexpr float flankNearest = 0.5f;
constexpr float flankDivisor = 1.5f;
constexpr float flankHeightExtents = 1.75f;
constexpr float flankTravelMargin = 2;
} // namespace

FlankPatternNode::FlankPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target), reachNode(std::make_unique<GoToObjectNode>(world, ship, target)),
      moveNode(std::make_unique<GoToPositionNode>(world, ship, target->getPosition())),
      holdNode(std::make_unique<MultiThrustToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    reachNode->setArrivalDistance(flankReachRange * ship->weapons().getWeaponRange());
    // The way to the flank point counts as done within one weapon range of it; holdNode covers the
    // rest. With a range of 400, reachNode stops 600 from the target and moveNode 400 from the
    // point.
    moveNode->setArrivalDistance(ship->weapons().getWeaponRange());
    holdNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(flankTimeLimit);
}

FlankPatternNode::~FlankPatternNode() = default;

void FlankPatternNode::retarget(PhysicalObject* newTarget)
{
    AttackPatternNode::retarget(newTarget);
    reachNode->retarget(newTarget);
    // holdNode needs no new position here, because holdOnFlank() sets it on each frame.
    moveNode->setTargetPosition(newTarget->getPosition());
}

void FlankPatternNode::translate(const Ogre::Vector3& shift)
{
    AttackPatternNode::translate(shift);
    reachNode->translate(shift);
    moveNode->translate(shift);
    holdNode->translate(shift);
    flankPosition += shift;
}

bool FlankPatternNode::forgetObject(PhysicalObject* object)
{
    reachNode->forgetObject(object);
    moveNode->forgetObject(object);
    holdNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

void FlankPatternNode::drawFlankPosition(float farthest, float nearest, float heightExtents)
{
    float q = farthest;
    const float current = approachNode->distanceToTarget();
    if (current < q)
        q = current;
    // The nearest bound is applied last and the division follows both, so the result can be below
    // it. With bounds 400 and 200, a distance of 900 gives 400 / 1.5 = 267, 300 gives 200, and 100
    // is raised to 200 and gives 133.
    if (q < nearest)
        q = nearest;
    q /= flankDivisor;
    const Ogre::Vector3 side = sideOfTarget();
    const Ogre::Vector3 size = target->getSize();
    const float h =
        static_cast<float>(randomSum(static_cast<int>(ship->getMaxExtent() * heightExtents), static_cast<int>(size.y)));
    const float xSign = static_cast<float>(randomSign());
    // The random sign and the target's width scatter the point to either side, so repeated flanks
    // from one direction do not end in the same spot. The width is cut to a whole number first.
    const float x = side.x * q + xSign * static_cast<float>(randomInt(static_cast<int>(size.x)));
    const float zSign = static_cast<float>(randomSign());
    const float z = side.z * q + zSign * static_cast<float>(randomInt(static_cast<int>(size.z)));
    // The minus sign changes the side in height: side.y = 1 and h = 50 put the point at -50.
    flankPosition = Ogre::Vector3(x, -side.y * h, z);
}

void FlankPatternNode::computeFlankPosition()
{
    drawFlankPosition(weaponRange(), flankNearest * weaponRange(), flankHeightExtents);
    // The expected travel time needs the point just drawn, so the draw comes first. For 600 at a
    // cruise speed of 40 with 5 s to reach cruise, the limit is 15 + 5 + 2 = 22 s.
    timer = ship->getPosition().distance(toWorld(flankPosition)) / cruise() + motion().getTimeTillCruise() +
            flankTravelMargin;
}

bool FlankPatternNode::reachTarget(float seconds)
{
    return reachNode->update(seconds);
}

bool FlankPatternNode::countDownApproach(float seconds)
{
    timer -= seconds;
    return timer < 0;
}

void FlankPatternNode::approachFlank(float seconds)
{
    const bool timedOut = countDownApproach(seconds);
    moveNode->setTargetPosition(toWorld(flankPosition));
    if (moveNode->update(seconds) || timedOut) {
        // A timed-out approach also leads to the hold, from wherever the ship is by then, and gets
        // the full time limit, so a slow way does not shorten the firing.
        approachNode->setSpeed(cruise());
        timer = timeLimit;
        setStageTo(Step::HoldFlank);
        return;
    }
    // The afterburner waits until the ship has turned to the point, since burning earlier would
    // drive it off in another direction.
    if (moveNode->isTurned())
        motion().engageAfterburner();
}

bool FlankPatternNode::holdOnFlank(float seconds)
{
    aim();
    holdNode->setTargetPosition(toWorld(flankPosition));
    holdNode->update(seconds);
    // Without a time limit the hold does not end by itself. The step goes back to Reach before
    // true is returned, so a pattern that is updated again begins a fresh flank.
    if (timed && timer < 0) {
        setStageTo(Step::Reach);
        return true;
    }
    fireWhenAligned();
    // The hook runs only in aimed frames, while the timer below runs in all of them, so time kept
    // by a derived pattern can lag behind it.
    if (facingNode->isAimed())
        onAimedOnFlank(seconds);
    timer -= seconds;
    return false;
}

bool FlankPatternNode::update(float seconds)
{
    dt = seconds;
    switch (stageAs<Step>()) {
    case Step::Reach:
        if (reachTarget(seconds))
            setStageTo(Step::PlanFlank);
        return false;
    case Step::PlanFlank:
        computeFlankPosition();
        setStageTo(Step::ApproachFlank);
        return false;
    case Step::ApproachFlank:
        approachFlank(seconds);
        return false;
    default:
        return holdOnFlank(seconds);
    }
}

void FlankPatternNode::savePatternKeys(std::ostream& stream) const
{
    writeXmlReal(stream, "timer", timer, patternKeyDepth);
    writeXmlVector3(stream, "flankPosition", flankPosition, patternKeyDepth);
}

void FlankPatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "timer", timer);
    readKey(element, "flankPosition", flankPosition);
}
