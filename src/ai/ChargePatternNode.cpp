/*
 * Runs a charge as a small state machine: set up the approach, close in, plan the break-away, fly
 * it, then return to the first step and report completion, so that the same node can charge again.
 * Two inner nodes fly the two legs, and each planning step sets up its node before the leg begins.
 * Each update handles one step, so a change of step takes effect on the next frame.
 */
#include "ai/ChargePatternNode.h"

#include "data/ShipClass.h"
#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float chargeTimeLimit = 10;
constexpr float chargeApproachRange = 0.3f;
constexpr float chargeBreakSpeed = 1.5f;
constexpr float chargeBreakRange = 1.1f;
} // namespace

ChargePatternNode::ChargePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      breakNode(std::make_unique<GoTowardPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      barrelRoll(shipClassOf(ship->getSizeClass()) == ShipClass::Fighter)
{
    breakNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(chargeTimeLimit);
}

ChargePatternNode::~ChargePatternNode() = default;

void ChargePatternNode::setApproachDistance()
{
    // Measured from the target's centre: an extent of 100 and a weapon range of 1000 give 100 +
    // 300 = 400.
    approachNode->setArrivalDistance(target->getMaxExtent() + chargeApproachRange * weaponRange());
}

bool ChargePatternNode::forgetObject(PhysicalObject* object)
{
    breakNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

bool ChargePatternNode::update(float seconds)
{
    dt = seconds;
    switch (stageAs<Step>()) {
    case Step::Start:
        approachNode->setSpeed(cruise());
        // Drawn once per approach; the flag is cleared on arrival so that the next approach starts
        // without it.
        if (barrelRoll && randomInt(10) > 4)
            approachNode->getTurnNode().setBankWithDefinitionRoll(true);
        setStageTo(Step::Approach);
        return false;
    case Step::Approach:
        if (approachNode->update(seconds)) {
            approachNode->getTurnNode().setBankWithDefinitionRoll(false);
            setStageTo(Step::PlanBreak);
        }
        return false;
    case Step::PlanBreak:
        // The approach may have left the trigger held, so it is released before the ship turns
        // away.
        ship->weapons().setPrimaryTrigger(false);
        breakNode->setSpeed(chargeBreakSpeed * cruise());
        // A weapon range of 1000 passes 1100. The offset is chosen once here, while the break step
        // renews the target's position every frame, so the point moves along with the target.
        breakNode->setAppendPosition(randomOffsetWithinDistance(static_cast<int>(weaponRange() * chargeBreakRange)));
        timer = timeLimit;
        setStageTo(Step::Break);
        return false;
    default:
        breakNode->setTargetPosition(target->getPosition());
        // The timer is lowered after this test, so a run-out ends the charge on the following
        // update.
        if (breakNode->update(seconds) || timer < 0) {
            setStageTo(Step::Start);
            return true;
        }
        if (breakNode->isTurned())
            motion().engageAfterburner();
        timer -= seconds;
        return false;
    }
}

void ChargePatternNode::savePatternKeys(std::ostream& stream) const
{
    writeXmlReal(stream, "timer", timer, patternKeyDepth);
}

void ChargePatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "timer", timer);
    // The speeds, the roll flag and the random offset are not among the keys written here. Going
    // back to the planning step sets them again, and replanning the break also restarts its timer
    // at the full limit.
    if (stageAs<Step>() == Step::Approach)
        setStageTo(Step::Start);
    else if (stageAs<Step>() == Step::Break)
        setStageTo(Step::PlanBreak);
}
