/*
 * Runs a four-stage attack beside the target: plan a side point, dash to it, settle on it, then
 * hold it and fire. One timer serves the last three stages and is set again on entering each. The
 * side point is kept relative to the target and converted to world space at each use, so it moves
 * along with the target. Only the firing stage reports the pattern done, and it returns to
 * planning first so that the next run draws a new point.
 */
#include "ai/SideSwipePatternNode.h"

#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/GoTowardPositionNode.h"
#include "ai/MultiThrustToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float swipeTimeLimit = 3.5f;
constexpr float swipeDashRange = 0.55f;
constexpr float swipeApproachRange = 0.65f;
constexpr float swipeSideRange = 0.65f;
constexpr float swipeDashSpeed = 1.5f;
constexpr float swipeStageMargin = 3;
} // namespace

SideSwipePatternNode::SideSwipePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      dashNode(std::make_unique<GoTowardPositionNode>(world, ship, target->getPosition())),
      settleNode(std::make_unique<MultiThrustToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    // The dash stops well short of the point and leaves the rest to the thrusters: an extent of 10
    // and a range of 200 give 10 + 110 = 120.
    dashNode->setArrivalDistance(ship->getMaxExtent() + swipeDashRange * ship->weapons().getWeaponRange());
    settleNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(swipeTimeLimit);
}

SideSwipePatternNode::~SideSwipePatternNode() = default;

void SideSwipePatternNode::retarget(PhysicalObject* newTarget)
{
    AttackPatternNode::retarget(newTarget);
    dashNode->setTargetPosition(newTarget->getPosition());
}

void SideSwipePatternNode::setApproachDistance()
{
    // With a target extent of 20 and a weapon range of 200 this is 20 + 130 = 150.
    approachNode->setArrivalDistance(target->getMaxExtent() + swipeApproachRange * weaponRange());
}

void SideSwipePatternNode::translate(const Ogre::Vector3& shift)
{
    AttackPatternNode::translate(shift);
    // The side point needs no shift, being relative to the target.
    dashNode->translate(shift);
}

bool SideSwipePatternNode::forgetObject(PhysicalObject* object)
{
    dashNode->forgetObject(object);
    settleNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

bool SideSwipePatternNode::update(float seconds)
{
    dt = seconds;
    switch (stageAs<Step>()) {
    case Step::PlanSwipe: {
        const float dashSpeed = swipeDashSpeed * cruise();
        dashNode->setSpeed(dashSpeed);
        const Ogre::Vector3 side = sideOfTarget();
        const Ogre::Vector3 size = target->getSize();
        // At a range of 200 the point lies 130 units out plus a random part, all scaled by side.x.
        // The casts drop fractions, so half an extent of 7.9 draws from 7.
        const float x = side.x * (swipeSideRange * weaponRange() +
                                  static_cast<float>(randomInt(static_cast<int>(0.5f * target->getMaxExtent()))));
        const float y = static_cast<float>(randomlyNegate(randomInt(static_cast<int>(size.y))));
        const float z = static_cast<float>(randomlyNegate(randomInt(static_cast<int>(size.z))));
        sidePosition = Ogre::Vector3(x, y, z);
        // For a cruise speed of 100 the dash runs at 150, so 600 units allow 4 + 3 = 7 s.
        timer = ship->getPosition().distance(toWorld(sidePosition)) / dashSpeed + swipeStageMargin;
        setStageTo(Step::Dash);
        return false;
    }
    case Step::Dash:
        dashNode->setTargetPosition(toWorld(sidePosition));
        // The node is updated first in the test, so it still steers on the update in which the
        // time runs out.
        if (dashNode->update(seconds) || timer < 0) {
            timer = ship->getPosition().distance(toWorld(sidePosition)) / cruise() + swipeStageMargin;
            setStageTo(Step::Settle);
            return false;
        }
        // Burning waits until the dash has turned, or the boost would push the ship along its old
        // heading.
        if (dashNode->isTurned())
            motion().engageAfterburner();
        timer -= seconds;
        return false;
    case Step::Settle:
        settleNode->setTargetPosition(toWorld(sidePosition));
        if (settleNode->update(seconds) || timer < 0) {
            // The firing time starts in full here, whatever was left of the settling time.
            timer = timeLimit;
            setStageTo(Step::Fire);
            return false;
        }
        aimAndFire();
        timer -= seconds;
        return false;
    default:
        aimAndFire();
        settleNode->setTargetPosition(toWorld(sidePosition));
        // The result is dropped: reaching the point does not end this stage, and the node goes on
        // correcting the position as the target moves.
        settleNode->update(seconds);
        if (timed && timer < 0) {
            setStageTo(Step::PlanSwipe);
            return true;
        }
        timer -= seconds;
        return false;
    }
}

void SideSwipePatternNode::savePatternKeys(std::ostream& stream) const
{
    writeXmlReal(stream, "timer", timer, patternKeyDepth);
    writeXmlVector3(stream, "sidePosition", sidePosition, patternKeyDepth);
}

void SideSwipePatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "timer", timer);
    readKey(element, "sidePosition", sidePosition);
    // The dash speed is otherwise set only while planning, a stage that a pattern loaded in
    // mid-dash does not pass through again.
    if (stageAs<Step>() == Step::Dash)
        dashNode->setSpeed(swipeDashSpeed * cruise());
    else if (stageAs<Step>() == Step::Settle)
        approachNode->setSpeed(cruise());
}
