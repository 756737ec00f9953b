/*
 * Takes a ship through the hop as a small state machine, moving at most one stage per update.
 * Unless the hop is already over, update steers first through steerToObject, so the stage code
 * works with a distance and turn state measured in the same call. The motion object's drive state
 * decides when spool-up and travel end, and stopDrive is the common exit for finishing and
 * destruction.
 */
#include "ai/GravityDriveNode.h"

#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"

namespace {
// The order matters: steerToObject tests for SpoolUp or later to follow the drive's own hop
// position. HopLineUp is 0, the value stage starts with.
enum HopStage { HopLineUp, HopStart, SpoolUp, Travel };
} // namespace

GravityDriveNode::GravityDriveNode(WorldFactory* world, Ship* ship, PhysicalObject* hopObject)
    : GoToObjectNode(world, ship, hopObject, AINodeType::GravityDrive)
{
    goToDistance = hopDistance();
    motion().setGravityDrivePermitted(false);
    // The drive turns the ship plainly: no pitch limits of big ships, no aim check.
    turnNode = std::make_unique<TurnToPositionNode>(world, ship, Ogre::Vector3::ZERO);
    setPeriodicSpeedChoice(false);
}

GravityDriveNode::~GravityDriveNode()
{
    stopDrive();
}

float GravityDriveNode::hopDistance() const
{
    return targetObject ? targetObject->getArrivalDistance() : defaultHopDistance;
}

void GravityDriveNode::stopDrive()
{
    // The call is a toggle, so it is made only while the drive is engaged.
    if (motion().isGravityDriveEngaged())
        motion().toggleGravityDrive();
    motion().setGravityDrivePermitted(false);
}

void GravityDriveNode::finish()
{
    AINode::finish();
    stopDrive();
}

bool GravityDriveNode::forgetObject(PhysicalObject* object)
{
    // Going back to HopLineUp keeps the next steering step from following the hop position of a
    // drive aimed at the lost object.
    if (object == targetObject)
        stage = HopLineUp;
    return GoToObjectNode::forgetObject(object);
}

void GravityDriveNode::resyncAfterLoad()
{
    // Both branches command the speed that update sets only on entering the stage, since that
    // transition is not run again after a load.
    if (motion().isGravityDriveStarting()) {
        stage = SpoolUp;
        setSpeed(motion().getGravityDriveSpeed());
    } else if (motion().isGravityDriveEngaged()) {
        setSpeed(motion().getCruiseSpeed() * travelSpeedFactor);
        stage = Travel;
    }
}

void GravityDriveNode::setHopTarget(PhysicalObject* object)
{
    // Naming the same object again must not drop out a drive that is already on its way.
    if (object == targetObject)
        return;
    targetObject = object;
    ship->setTargetDirect(object);
    // The last arrival was at the old hop; measured afresh, the new hop is not taken as reached.
    distanceToTarget();
    if (motion().isGravityDriveEngaged())
        motion().toggleGravityDrive();
    stage = HopLineUp;
}

bool GravityDriveNode::steerToObject()
{
    Ogre::Vector3 goal = targetObject ? targetObject->getPosition() : Ogre::Vector3::ZERO;
    if (stage >= SpoolUp)
        goal = motion().getGravityHopPosition();
    goToPosition = goal;
    return steerStep();
}

bool GravityDriveNode::update(float seconds)
{
    dt = seconds;
    // This tests the distance left by the previous step. An engaged drive holds completion back:
    // with an arrival distance of 5000, a ship at 4000 keeps going until the drive lets go.
    if (arrived() && !motion().isGravityDriveEngaged()) {
        stage = HopLineUp;
        return true;
    }
    steerToObject();
    switch (stage) {
    case HopLineUp:
        stage = HopStart;
        break;
    case HopStart:
        setSpeed(motion().getGravityDriveSpeed());
        if (motion().startGravityDrive(targetObject))
            stage = SpoolUp;
        break;
    case SpoolUp:
        if (motion().isGravityDriveEngaged()) {
            setSpeed(motion().getCruiseSpeed() * travelSpeedFactor);
            stage = Travel;
        } else if (turnNode->isTurned()) {
            motion().engageAfterburner();
        }
        break;
    default: {
        const bool engaged = motion().isGravityDriveEngaged();
        if (arrived() && !engaged) {
            stage = HopLineUp;
            return true;
        }
        // With a hop distance of 5000 the limit is 7500: a drop-out at 8000 lines up again, while
        // one at 6000 stays in Travel and steerStep flies the rest.
        if (engaged || motion().isGravityDriveStarting())
            break;
        // Dropped out far short of the hop: start the sequence again.
        if (currentDistance > dropOutRetryHops * hopDistance())
            stage = HopLineUp;
        break;
    }
    }
    return false;
}
