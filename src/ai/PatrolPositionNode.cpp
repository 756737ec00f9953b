/*
 * Flies a ship to a centre and then around it without end, as a small state machine advanced once
 * per update. Each leg sets a goal, an arrival distance and a speed, then steers until the
 * inherited steering reports arrival, which moves the stage on. The angle is kept in radians but
 * planned and saved in degrees. Subclasses change the centre and the long trip request, and reuse
 * the same steps.
 */
#include "ai/PatrolPositionNode.h"

#include "ai/ShipAIManager.h"
#include "ai/ShipMotion.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

#include <OgreMath.h>

namespace {
constexpr float patrolApproachExtents = 1.2f;
constexpr float patrolCentreApproach = 1.5f;
constexpr int patrolStepBase = 30;
constexpr int patrolStepSpread = 10;
} // namespace

PatrolPositionNode::PatrolPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& centre, float radius,
                                       AINodeType nodeType)
    : GoTowardPositionNode(world, ship, centre, nodeType), patrolCentre(centre),
      patrolRadius(ship->getMaxExtent() + radius), patrolDirection(randomSign())
{
    persistent = true;
    reportsIdle = true;
    longTrips = true;
    goToDistance = patrolApproachExtents * ship->getMaxExtent();
    setPeriodicSpeedChoice(false);
}

void PatrolPositionNode::start()
{
    AINode::start();
    clearShipTargetUnlessPreserved();
    reset();
}

void PatrolPositionNode::reset()
{
    stage = Step::Start;
    angle = 0;
    setSpeed(motion().getCruiseSpeed());
    goToPosition = patrolCentre;
    // The approach ends well outside the orbit: with a patrol radius of 600 it stops at 900, while
    // the circle itself is flown at 300.
    goToDistance = patrolRadius * patrolCentreApproach;
}

Ogre::Vector3 PatrolPositionNode::orbitPoint(float radians) const
{
    const Ogre::Quaternion turn(Ogre::Radian(radians), Ogre::Vector3::UNIT_Y);
    // Angle 0 lies on +Z and angles grow toward +X, so 90 is +X, 180 is -Z and 270 is -X.
    // startAngleDegrees relies on this layout.
    return patrolCentre + turn * Ogre::Vector3(0, 0, patrolRadius * 0.5f);
}

float PatrolPositionNode::getAngleDegrees() const
{
    return Ogre::Radian(angle).valueDegrees();
}

float PatrolPositionNode::startAngleDegrees() const
{
    const Ogre::Vector3 d = ship->getPosition() - getOrbitCentre();
    const bool right = d.x > 0, left = d.x<0, back = d.z> 0, front = d.z < 0;
    // Picks the end of the ship's current quadrant that lies ahead in the patrol direction, so the
    // first leg does not turn back. A ship at +X and +Z is between 0 and 90: it starts at 0 when
    // angles fall and at 90 when they grow. An offset exactly on an axis matches no quadrant and
    // gives 0.
    if (patrolDirection < 0) {
        if (right && back)
            return 0;
        if (right && front)
            return 90;
        if (left && front)
            return 180;
        if (left && back)
            return 270;
        return 0;
    }
    if (right && back)
        return 90;
    if (right && front)
        return 180;
    if (left && front)
        return 270;
    return 0;
}

void PatrolPositionNode::stepPatrol()
{
    switch (stage) {
    case Step::Start:
        reset();
        // Must follow reset, which puts the stage back to Start; the other way round the patrol
        // would never leave this step.
        stage = Step::ToCentre;
        if (longTrips)
            askForLongTrip();
        break;
    case Step::ToCentre:
        if (steerStep())
            stage = Step::PlanOrbit;
        break;
    case Step::PlanOrbit:
        angle = Ogre::Degree(startAngleDegrees()).valueRadians();
        goToPosition = orbitPoint(angle);
        goToDistance = ship->getMaxExtent();
        setSpeed(motion().getCruiseSpeed());
        stage = Step::ToOrbitPoint;
        break;
    case Step::ToOrbitPoint:
        if (steerStep())
            stage = Step::NextOrbitPoint;
        break;
    default: {
        // A step is below 40 degrees, so one correction is enough to wrap the angle: 350 plus 35
        // becomes 25, and 10 minus 35 becomes 335.
        float degrees =
            getAngleDegrees() + static_cast<float>((patrolStepBase + randomInt(patrolStepSpread)) * patrolDirection);
        if (degrees > 360)
            degrees -= 360;
        if (degrees < 0)
            degrees += 360;
        angle = Ogre::Degree(degrees).valueRadians();
        goToPosition = orbitPoint(angle);
        goToDistance = ship->getMaxExtent();
        setSpeed(motion().getCruiseSpeed());
        stage = Step::ToOrbitPoint;
        break;
    }
    }
}

void PatrolPositionNode::askForLongTrip()
{
    ship->getAIManager()->tryGravityDriveToPosition(patrolCentre, true);
}

bool PatrolPositionNode::update(float seconds)
{
    dt = seconds;
    stepPatrol();
    return false;
}

void PatrolPositionNode::translate(const Ogre::Vector3& shift)
{
    patrolCentre += shift;
    // The goal of the current leg is stored, not derived from the centre each frame, so it has to
    // shift as well.
    goToPosition += shift;
}

void PatrolPositionNode::saveKeys(std::ostream& stream, bool isActive) const
{
    GoTowardPositionNode::saveKeys(stream, isActive);
    writeXmlInt(stream, "stage", static_cast<int>(stage), keyDepth);
    writeXmlVector3(stream, "patrolPosition", patrolCentre, keyDepth);
    writeXmlReal(stream, "patrolRadius", patrolRadius, keyDepth);
    writeXmlInt(stream, "patrolDirection", patrolDirection, keyDepth);
    writeXmlReal(stream, "mRotHorizontal", getAngleDegrees(), keyDepth);
}

void PatrolPositionNode::load(const XmlNode* element)
{
    GoTowardPositionNode::load(element);
    int stageCode = static_cast<int>(stage);
    readKey(element, "stage", stageCode);
    // A number outside the enum lands in the default branch of stepPatrol, which plans the next
    // orbit point.
    stage = static_cast<Step>(stageCode);
    readKey(element, "patrolPosition", patrolCentre);
    readKey(element, "patrolRadius", patrolRadius);
    readKey(element, "patrolDirection", patrolDirection);
    // Seeded with the current angle, so an element without the key leaves it unchanged.
    float degrees = getAngleDegrees();
    readKey(element, "mRotHorizontal", degrees);
    angle = Ogre::Degree(degrees).valueRadians();
}
