/*
 * Steps an attack through its stages, one update per frame, and returns true only when the last
 * stage ends. approachNode serves both the first closing-in and the final chase, with its own
 * arrival distance for each, while behindNode flies the leg in between. behindPosition is drawn
 * once per pass, relative to the target, and turned into a world point each frame. The one timer
 * first bounds that leg and then the last stage.
 */
#include "ai/TailPatternNode.h"

#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/GoTowardPositionNode.h"
#include "ai/ShipMotion.h"
#include "framework/Random.h"
#include "ships/Ship.h"

namespace {
constexpr float tailTimeLimit = 12;
constexpr float tailApproachRange = 0.25f;
constexpr float tailCloseRange = 1.5f;
constexpr float tailChaseRange = 0.8f;
constexpr float tailDashSpeed = 1.5f;
constexpr float tailStageMargin = 2;
constexpr int tailSideSpread = 50;
} // namespace

TailPatternNode::TailPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      behindNode(std::make_unique<GoTowardPositionNode>(world, ship, target->getPosition()))
{
    behindNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(tailTimeLimit);
}

TailPatternNode::~TailPatternNode() = default;

void TailPatternNode::setApproachDistance()
{
    approachNode->setArrivalDistance(tailApproachRange * weaponRange() + target->getMaxExtent());
}

void TailPatternNode::translate(const Ogre::Vector3& shift)
{
    AttackPatternNode::translate(shift);
    // behindPosition is relative to the target, so a shift of the world leaves it as it is.
    behindNode->translate(shift);
}

bool TailPatternNode::forgetObject(PhysicalObject* object)
{
    behindNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

float TailPatternNode::behindDepth() const
{
    return weaponRange() + target->getMaxExtent();
}

bool TailPatternNode::finalStage(float seconds)
{
    // Coming within the arrival distance does not end the chase; only the timer does.
    approachNode->update(seconds);
    timer -= seconds;
    return timer < 0;
}

bool TailPatternNode::update(float seconds)
{
    dt = seconds;
    switch (stageAs<Step>()) {
    case Step::Start:
        // With a weapon range of 400 the approach ends at 600, and the chase later closes to 320.
        approachNode->setArrivalDistance(tailCloseRange * weaponRange());
        setStageTo(Step::Approach);
        return false;
    case Step::Approach:
        if (approachNode->update(seconds))
            setStageTo(Step::PlanBehind);
        return false;
    case Step::PlanBehind: {
        const float dashSpeed = tailDashSpeed * cruise();
        behindNode->setSpeed(dashSpeed);
        const Ogre::Vector3 side = sideOfTarget();
        const float extent = target->getMaxExtent();
        // Drawn one after the other: across first, then up.
        const float across = static_cast<float>(randomInt(tailSideSpread)) + extent;
        const float up = static_cast<float>(randomInt(tailSideSpread)) + extent;
        behindPosition = Ogre::Vector3(side.x * across, side.y * up, behindDepth());
        // At a cruise speed of 100 the dash speed is 150, so a distance of 300 allows 300 / 150 +
        // 2 = 4 s.
        timer = ship->getPosition().distance(toWorld(behindPosition)) / dashSpeed + tailStageMargin;
        setStageTo(Step::GetBehind);
        return false;
    }
    case Step::GetBehind:
        behindNode->setTargetPosition(toWorld(behindPosition));
        timer -= seconds;
        // Running out of time counts like arriving: the chase starts from wherever the ship is.
        if (behindNode->update(seconds) || timer < 0) {
            approachNode->setArrivalDistance(weaponRange() * tailChaseRange);
            approachNode->setSpeed(cruise());
            // From here the timer measures the last stage instead of the leg behind the target.
            timer = timeLimit;
            setStageTo(Step::Chase);
        } else if (behindNode->isTurned() && motion().isAfterburnerCharged()) {
            motion().engageAfterburner();
        }
        return false;
    default:
        if (!finalStage(seconds))
            return false;
        // Back to the start, so that the same node can run another pass with a newly drawn point.
        setStageTo(Step::Start);
        return true;
    }
}

void TailPatternNode::savePatternKeys(std::ostream& stream) const
{
    writeXmlReal(stream, "timer", timer, patternKeyDepth);
    writeXmlVector3(stream, "behindPosition", behindPosition, patternKeyDepth);
}

void TailPatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "timer", timer);
    readKey(element, "behindPosition", behindPosition);
    // update sets these speeds only when it enters a stage, so a pattern loaded in mid-stage must
    // set them here.
    if (stageAs<Step>() == Step::GetBehind)
        behindNode->setSpeed(tailDashSpeed * cruise());
    else if (stageAs<Step>() == Step::Chase)
        approachNode->setSpeed(cruise());
}
