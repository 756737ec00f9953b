/*
 * Closes in on the target, then pushes steadily in one randomly drawn direction while aiming and
 * firing. The approach hands over to the orbit on arrival, and the orbit keeps its direction until
 * the target is too far away. The pattern then reports done with its stage back at the start, so
 * another run begins with a new approach.
 */
#include "ai/SmartThrustOrbitPatternNode.h"

#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float orbitApproachRange = 0.35f;
constexpr float orbitLeaveEngage = 0.9f;
} // namespace

SmartThrustOrbitPatternNode::SmartThrustOrbitPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target)
{
    facingNode->setAimCheck(true);
}

void SmartThrustOrbitPatternNode::setApproachDistance()
{
    approachNode->setArrivalDistance(target->getMaxExtent() + orbitApproachRange * weaponRange());
}

bool SmartThrustOrbitPatternNode::update(float seconds)
{
    dt = seconds;
    // Released on each update, so a shot lasts only if the aiming step asks for it again.
    ship->weapons().setPrimaryTrigger(false);
    switch (stageAs<Step>()) {
    case Step::Start:
        approachNode->setSpeed(cruise());
        setStageTo(Step::Approach);
        return false;
    case Step::Approach:
        if (approachNode->update(seconds)) {
            // Braking is switched off before the thrusters take over from the approach.
            motion().setSpeedControl(false);
            thrustDirection = randomInt(4);
            setStageTo(Step::Orbit);
        }
        return false;
    default:
        switch (static_cast<Thrust>(thrustDirection)) {
        case Thrust::Up:
            motion().thrustUp(1);
            break;
        case Thrust::Down:
            motion().thrustDown();
            break;
        case Thrust::Right:
            motion().strafeRight();
            break;
        // Left also takes in any number outside 0 to 2.
        default:
            motion().strafeLeft();
            break;
        }
        aimAndFire();
        // An engage range of 1000 ends the orbit beyond 900.
        if (targetDistance() > orbitLeaveEngage * ship->weapons().getEngageRange()) {
            setStageTo(Step::Start);
            return true;
        }
        return false;
    }
}

void SmartThrustOrbitPatternNode::savePatternKeys(std::ostream& stream) const
{
    // The direction is saved as a bare number, so renumbering Thrust would change what existing
    // saves mean.
    writeXmlInt(stream, "randomThrust", thrustDirection, patternKeyDepth);
}

void SmartThrustOrbitPatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "randomThrust", thrustDirection);
}
