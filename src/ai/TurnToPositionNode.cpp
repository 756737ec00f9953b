/*
 * Measures the yaw, pitch and roll to the point on each update, tests the aim on them, then
 * adjusts the roll and passes all three to the mover. The demands are members, so computeDemands()
 * has to run before checkAim() or limitPitch() uses them.
 */
#include "ai/TurnToPositionNode.h"

#include "ai/ShipMotion.h"
#include "data/Ship_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

TurnToPositionNode::TurnToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition)
    : AINode(world, ship, AINodeType::TurnPosition), targetPosition(targetPosition)
{}

void TurnToPositionNode::computeDemands()
{
    motion().getAnglesTo(targetPosition, yaw, pitch, roll);
}

bool TurnToPositionNode::update(float seconds)
{
    dt = seconds;
    turned = false;
    detourThisFrame = false;
    computeDemands();
    aimed = checkAim();
    if (bankWithDefinitionRoll && ship->getShipDefinition())
        roll = ship->getShipDefinition()->roll;
    // Applied after the definition's roll, so suppression wins when both are on.
    if (suppressRoll)
        roll = 0;
    turned = motion().turnTowards(yaw, pitch, roll);
    if (turned && levelRollWhenTurned && !bankWithDefinitionRoll)
        motion().levelRoll();
    return turned;
}

bool TurnToPositionNode::checkAim()
{
    if (!aimCheck)
        return false;
    if (detourThisFrame) {
        detourThisFrame = false;
        return false;
    }
    return ship->weapons().hasWeapons() && ship->weapons().isWithinAimTolerance(yaw, pitch);
}

void TurnToPositionNode::verticalStrafeStep()
{
    if (pitch > 0)
        motion().thrustUp(0);
    else
        motion().thrustDown();
    motion().levelPitch();
    // Zero also keeps the last test in limitPitch() from strafing a second time.
    pitch = 0;
}

// The order of the tests matters. With limits of 1, 0.5 and 0.3, a pitch of 0.4 is simply dropped
// at a yaw of 0.6, but becomes a strafe at a yaw of 0.2.
void TurnToPositionNode::limitPitch(float steepPitch, float noPitchYaw, float maxPitch)
{
    if (pitch > steepPitch || pitch < -steepPitch)
        verticalStrafeStep();
    if (yaw > noPitchYaw || yaw < -noPitchYaw)
        pitch = 0;
    if (pitch > maxPitch || pitch < -maxPitch)
        verticalStrafeStep();
}

void TurnToPositionNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "turnToPosition", targetPosition, keyDepth);
}
