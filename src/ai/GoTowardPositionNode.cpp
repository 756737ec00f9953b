/*
 * Steers a ship to a point and reports arrival; other movement nodes build on it. Each step
 * measures the distance, lets the path check replace the goal with a detour, turns, and then sets
 * the engine speed. That order matters, because the limit on sharp turns reads the yaw demand the
 * turn has just produced. The speed comes either from the owner through setSpeed or from
 * chooseSpeed at intervals.
 */
#include "ai/GoTowardPositionNode.h"

#include "ai/PathCheckNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "data/ShipClass.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

constexpr float farDistanceExtentFactor = 5000;
constexpr float farDistanceBase = 10000;
constexpr float speedChoicePeriod = 0.2f;
constexpr float tightTurnLimit = 15;
constexpr float noTurnLimit = -1;

// The largest yaw demand at which the engines keep running; negative for no limit.
float turnLimitFor(const Ship* ship, bool tightTurns)
{
    if (tightTurns)
        return tightTurnLimit;
    // The ship's class is looked at before its size, so a transport gets the tight limit however
    // small it is.
    const ShipClass shipClass = shipClassOf(ship->getShipClass());
    if (shipClass == ShipClass::Capture || shipClass == ShipClass::Transport)
        return tightTurnLimit;
    switch (shipClassOf(ship->getSizeClass())) {
    case ShipClass::OreDrone:
    case ShipClass::FighterDrone:
    case ShipClass::Fighter:
    case ShipClass::Gunship:
        return noTurnLimit;
    case ShipClass::Corvette:
        return 90;
    case ShipClass::Frigate:
        return 50;
    case ShipClass::Destroyer:
        return 25;
    default:
        return tightTurnLimit;
    }
}

} // namespace

GoTowardPositionNode::GoTowardPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position,
                                           AINodeType nodeType)
    : AINode(world, ship, nodeType), goToPosition(position),
      currentDistance(ship->getMaxExtent() * farDistanceExtentFactor + farDistanceBase),
      turnNode(createTurnNodeForShip(ship, world, position)), pathCheck(std::make_unique<PathCheckNode>(world, ship))
{
    setSpeed(motion().getCruiseSpeed());
}

GoTowardPositionNode::~GoTowardPositionNode() = default;

bool GoTowardPositionNode::update(float seconds)
{
    dt = seconds;
    return steerStep();
}

void GoTowardPositionNode::finish()
{
    running = false;
    motion().setReverseSpeed(0);
    motion().setSpeedControl(true);
}

bool GoTowardPositionNode::forgetObject(PhysicalObject* object)
{
    pathCheck->forgetObject(object);
    return AINode::forgetObject(object);
}

bool GoTowardPositionNode::steerStep()
{
    Ogre::Vector3 goal = goToPosition + appendPosition;
    currentDistance = ship->getPosition().distance(goal);
    ship->setTargetDistance(currentDistance);
    // Measured to the real goal before any detour, so reaching a detour point does not count as
    // arriving.
    if (goToDistance > currentDistance) {
        // A node with an aim check keeps turning after it has arrived.
        if (turnNode->hasAimCheck())
            turned = turnNode->update(dt);
        setSpeed(0);
        return true;
    }
    // Closer than about 1.4 units the path is no longer checked.
    if (ship->getPosition().squaredDistance(goal) >= 2 && pathCheck->checkPath(dt, goal)) {
        goal = pathCheck->getTargetPosition();
        // Has to be set before the turn node's update below, which is the one that flies the
        // detour.
        turnNode->setDetourThisFrame();
    }
    turnNode->setTargetPosition(goal);
    turned = turnNode->update(dt);
    // A sharp turn skips the periodic step altogether, so its timer stands still meanwhile. With
    // periodic choice on, the engines get a new speed only when the timer runs out, and keep the
    // last one in between.
    if (!isTurnTooSharp() && !periodicSpeedStep())
        motion().setReverseSpeed(goToSpeed);
    onSteeringStep();
    return false;
}

void GoTowardPositionNode::setSpeed(float speed)
{
    goToSpeed = speed;
    motion().setReverseSpeed(speed);
    motion().setSpeedControl(true);
}

void GoTowardPositionNode::setPeriodicSpeedChoice(bool on)
{
    periodicSpeedChoice = on;
    // At zero, the next step that gets as far as the timer chooses a speed at once.
    speedTimer = 0;
}

bool GoTowardPositionNode::isTurnTooSharp()
{
    const float limit = turnLimitFor(ship, tightTurns);
    if (limit < 0)
        return false;
    const float yaw = turnNode->getYawDemand();
    // The limit itself is still allowed: at 50 degrees, a demand of 50 keeps the engines running,
    // while 60 or -60 stops them.
    if (yaw <= limit && yaw >= -limit)
        return false;
    motion().setReverseSpeed(0);
    return true;
}

bool GoTowardPositionNode::periodicSpeedStep()
{
    if (!periodicSpeedChoice)
        return false;
    speedTimer -= dt;
    if (speedTimer < 0) {
        speedTimer = speedChoicePeriod;
        chooseSpeed();
    }
    return true;
}

void GoTowardPositionNode::chooseSpeed()
{
    const float cruise = motion().getCruiseSpeed();
    const float remaining = currentDistance - goToDistance;
    // A rough braking distance that scales the speed steps. With cruise speed 100 reached in 4 s
    // it is 400: below 200 left the ship flies at 25, below 400 at 50, up to 1200 at 100 and
    // beyond that at 150.
    const float brake = cruise * motion().getTimeTillCruise();
    if (remaining < brake * 0.5f)
        setSpeed(cruise * 0.25f);
    else if (remaining < brake)
        setSpeed(cruise * 0.5f);
    else if (remaining > brake * 3)
        setSpeed(cruise * 1.5f);
    else
        setSpeed(cruise);
}

void GoTowardPositionNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "goToPosition", goToPosition, keyDepth);
    writeXmlVector3(stream, "appendPosition", appendPosition, keyDepth);
    writeXmlReal(stream, "goToDistance", goToDistance, keyDepth);
    writeXmlReal(stream, "goToSpeed", goToSpeed, keyDepth);
}

void GoTowardPositionNode::load(const XmlNode* element)
{
    AINode::load(element);
    readKey(element, "goToPosition", goToPosition);
    readKey(element, "appendPosition", appendPosition);
    readKey(element, "goToDistance", goToDistance);
    readKey(element, "goToSpeed", goToSpeed);
    // Reading the key changes only the field; this passes the speed on to the ship's motion.
    setSpeed(goToSpeed);
}
