#include "ai/ShipMotion.h"

#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>

#include <cmath>

void ShipMotion::getAnglesTo(const Ogre::Vector3& point, float& yaw, float& pitch, float& roll) const
{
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

bool ShipMotion::turnTowards(float yaw, float pitch, float)
{
    return std::fabs(yaw) <= turnDoneDegrees && std::fabs(pitch) <= turnDoneDegrees;
}

bool ShipMotion::levelPitch()
{
    Ogre::Matrix3 basis;
    ship->getOrientation().ToRotationMatrix(basis);
    Ogre::Radian yaw, pitch, roll;
    basis.ToEulerAnglesYXZ(yaw, pitch, roll);
    return std::fabs(pitch.valueDegrees()) <= 1;
}

float ShipMotion::getCruiseSpeed() const
{
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    return definition ? definition->cruiseSpeed : 1.0f;
}

float ShipMotion::getTimeTillCruise() const
{
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    return definition ? definition->timeTillCruise : 3.0f;
}

float ShipMotion::getAccelerationRate() const
{
    const float time = getTimeTillCruise();
    return time > 0 ? getCruiseSpeed() / time : getCruiseSpeed();
}

float ShipMotion::getCurrentSpeed() const
{
    return ship->getLocalLinearVelocity().z;
}
