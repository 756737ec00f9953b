/*
 * Moves a ship across the map to a fixed point, and supplies the flight step that the object,
 * follow and base commands build on. An update stores the frame time, tests for arrival through
 * the virtual hasArrived, and otherwise turns the ship, picks a speed and moves it. The frame time
 * must be stored first, because both the arrival test and the step multiply by it.
 */
#include "overworld/commands/GoToPositionOverworldCommand.h"

#include "overworld/MapUnits.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

// Under attack a ship already moving faster than this share of its map speed is held to it.
constexpr float underAttackSpeedShare = 0.05f;
// The hold order stops the ship at most this share of its map speed ahead.
constexpr float holdDistanceShare = 0.25f;

} // namespace

GoToPositionOverworldCommand::GoToPositionOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                           const Ogre::Vector3& position)
    : OverworldCommand(overworld, ship, OverworldCommandType::GoToPosition), targetPosition(position),
      baseSpeed(ship.getMapSpeed())
{}

bool GoToPositionOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    return stepToTarget();
}

bool GoToPositionOverworldCommand::hasArrived() const
{
    const float distance = ship.getPosition().distance(targetPosition);
    // Counts the distance the ship would cover this frame: 12 units away at speed 50 with a frame
    // of 0.1 seconds leaves 7, which is within an arrival distance of 10.
    return distance - currentSpeed * frameTime < arrivalDistance;
}

bool GoToPositionOverworldCommand::stepToTarget()
{
    if (hasArrived())
        return true;
    return moveStep();
}

bool GoToPositionOverworldCommand::moveStep()
{
    const float distance = ship.getPosition().distance(targetPosition);
    // Computed before currentSpeed is overwritten, because computeSpeed still reads the previous
    // step's value.
    const float speed = computeSpeed();
    // At distance zero there is no direction to face.
    if (distance > 0.0f)
        ship.faceTowards(targetPosition);
    currentSpeed = speed;
    // A step that would reach or pass the point lands exactly on it instead: speed 50 for 0.1
    // seconds covers 5, so 4 units away the ship is set down there and does not overshoot.
    if (speed * frameTime >= distance) {
        ship.setPosition(targetPosition);
        return true;
    }
    ship.setMomentum(Ogre::Vector3(0.0f, 0.0f, -speed));
    ship.moveOnMap();
    return false;
}

float GoToPositionOverworldCommand::computeSpeed() const
{
    const float mapSpeed = ship.getMapSpeed();
    float speed = baseSpeed;
    if (ship.isInsideAnyObject())
        speed = mapSpeed * MapUnits::scaledUnitFactor;
    // Tested last, so it overrides both the base speed and the speed used inside an object.
    if (ship.isUnderAttack() && currentSpeed > underAttackSpeedShare * mapSpeed)
        speed = underAttackSpeedShare * mapSpeed;
    return speed;
}

void GoToPositionOverworldCommand::shortenToAhead()
{
    const Ogre::Vector3 position = ship.getPosition();
    // With a map speed of 100 the ship stops 25 units ahead, or nearer when the old target was
    // closer than that. The new point lies along the current heading, wherever the old target was.
    const float ahead = std::min(holdDistanceShare * ship.getMapSpeed(), position.distance(targetPosition));
    targetPosition = position + ship.getOrientation() * Ogre::Vector3(0.0f, 0.0f, -ahead);
}

void GoToPositionOverworldCommand::writeOwnXml(std::ostream& out) const
{
    writeXmlReal(out, "currentSpeed", currentSpeed, 2);
    writeXmlVector3(out, "goToPosition", targetPosition, 2);
}

// Only these two values are restored; baseSpeed keeps what the constructor or the owning command
// gave it.
void GoToPositionOverworldCommand::readOwnXml(XmlNode* element)
{
    currentSpeed = readChildXmlReal(element, "currentSpeed");
    targetPosition = readChildXmlVector3(element, "goToPosition");
}
