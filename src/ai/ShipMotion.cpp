/*
 * Passes steering, thrust, afterburner and gravity-drive requests to one ship and reads its state
 * back for the AI. The speed and speed-control commands are recorded here before they reach the
 * ship. getAnglesTo measures the angles that turnTowards takes as demands. The gravity-drive
 * queries fetch the drive anew on each call and fall back to false, cruise speed or zero without
 * one.
 */
#include "ai/ShipMotion.h"

#include "ships/GravityDrive.h"
#include "ships/Ship.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>

#include <cmath>

void ShipMotion::getAnglesTo(const Ogre::Vector3& point, float& yaw, float& pitch, float& roll) const
{
    // The offset is turned into the ship's own axes, where forward is -Z, so yaw negates both x
    // and z. A local (-10, 0, 0) gives yaw 90 and (0, 10, -10) gives pitch 45.
    const Ogre::Vector3 local = ship->getOrientation().Inverse() * (point - ship->getPosition());
    const float flat = std::sqrt(local.x * local.x + local.z * local.z);
    yaw = Ogre::Math::ATan2(-local.x, -local.z).valueDegrees();
    pitch = Ogre::Math::ATan2(local.y, flat).valueDegrees();
    roll = getRollDegrees();
}

float ShipMotion::getRollDegrees() const
{
    Ogre::Matrix3 basis;
    ship->getOrientation().ToRotationMatrix(basis);
    Ogre::Radian yaw, pitch, roll;
    basis.ToEulerAnglesYXZ(yaw, pitch, roll);
    return roll.valueDegrees();
}

bool ShipMotion::turnTowards(float yaw, float pitch, float roll)
{
    return ship->turnTowards(yaw, pitch, roll);
}

bool ShipMotion::levelRoll()
{
    return ship->levelRoll();
}

bool ShipMotion::levelPitch()
{
    return ship->levelPitch();
}

void ShipMotion::setReverseSpeed(float v)
{
    // Kept negated, and getCommandedSpeed negates it again: 50 is stored as -50 and read back as
    // 50.
    recordSpeed(v);
    ship->setForwardSpeed(v);
}

void ShipMotion::setSpeedControl(bool on)
{
    recordSpeedControl(on);
    ship->setBraking(on);
}

void ShipMotion::accelerate()
{
    ship->thrustBackward(true);
}

void ShipMotion::decelerate()
{
    ship->thrustForward(true);
}

void ShipMotion::strafeLeft()
{
    ship->strafeLeft(true);
}

void ShipMotion::strafeRight()
{
    ship->strafeRight(true);
}

// The strength is ignored here, so any value asks for the same step.
void ShipMotion::thrustUp(float)
{
    ship->thrustUp(true);
}

void ShipMotion::thrustDown()
{
    ship->thrustDown(true);
}

float ShipMotion::getCruiseSpeed() const
{
    return ship->getMaxSpeed();
}

float ShipMotion::getTimeTillCruise() const
{
    return ship->getAccelerationTime();
}

float ShipMotion::getAccelerationRate() const
{
    // A cruise speed of 100 reached in 4 s gives 25; the test below avoids dividing by a zero
    // time.
    const float time = getTimeTillCruise();
    return time > 0 ? getCruiseSpeed() / time : 0;
}

float ShipMotion::getCurrentSpeed() const
{
    return ship->getLocalLinearVelocity().z;
}

void ShipMotion::engageAfterburner()
{
    ship->engageAfterburner();
}

void ShipMotion::holdAfterburner()
{
    ship->holdAfterburner();
}

bool ShipMotion::isAfterburnerCharged() const
{
    return ship->isAfterburnerCharged();
}

// The ship's own rule (an enabled drive, its side's permission) and the AI's: no trips of its own while a
// travel order hops.
bool ShipMotion::canUseGravityDrive() const
{
    return gravityDrivePermitted && ship->canUseGravityDrive();
}

// The AI's permission is tested in canUseGravityDrive and not here, so a start can be asked for
// while it is cleared.
bool ShipMotion::startGravityDrive(PhysicalObject* destination)
{
    return ship->startGravityDrive(destination);
}

void ShipMotion::toggleGravityDrive()
{
    GravityDrive* drive = ship->getGravityDrive();
    // An idle drive is left alone, so this call can end a run but never begin one.
    if (!drive || !drive->isActive())
        return;
    if (drive->isStarting())
        drive->cancel();
    else
        drive->dropOut();
}

bool ShipMotion::isGravityDriveEngaged() const
{
    const GravityDrive* drive = ship->getGravityDrive();
    return drive && drive->isEnabled() && drive->isEngaged();
}

bool ShipMotion::isGravityDriveStarting() const
{
    const GravityDrive* drive = ship->getGravityDrive();
    return drive && drive->isStarting();
}

float ShipMotion::getGravityDriveSpeed() const
{
    const GravityDrive* drive = ship->getGravityDrive();
    return drive ? drive->getSpoolUpSpeed() : getCruiseSpeed();
}

float ShipMotion::getGravityTravelSpeed() const
{
    const GravityDrive* drive = ship->getGravityDrive();
    return drive ? drive->getTravelSpeed() : getCruiseSpeed();
}

Ogre::Vector3 ShipMotion::getGravityHopPosition() const
{
    GravityDrive* drive = ship->getGravityDrive();
    return drive ? drive->getArrivalPoint() : Ogre::Vector3::ZERO;
}
