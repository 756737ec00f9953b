// The ship's overrides of the mover's flight: speed and strafe steps with the engine fall-off beyond cruise
// speed and the lateral boost within it, turning by size class, the control lock and drive flight.

#include "ships/Ship.h"

#include "data/ShipClass.h"
#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "ships/ShipFormations.h"

namespace {

constexpr int driveForwardFactor = 20;
constexpr int driveStrafeFactor = 50;

// Fighter drones, fighters and gunships turn through the turn gain; larger ships turn at once.
bool turnsThroughGain(int sizeClass)
{
    const ShipClass size = shipClassOf(sizeClass);
    return size >= ShipClass::FighterDrone && size <= ShipClass::Gunship;
}

} // namespace

float Ship::computeSpeedStep(float speed, float rate, int factor, bool& inputFlag)
{
    if (factor > 1)
        return rate * getFrameTime() * static_cast<float>(factor);
    const float limit = getMaxSpeed();
    if (speed > -limit && speed < limit)
        return rate * getFrameTime();
    return applyEngineFallOff(speed, rate, inputFlag, forwardChangedFlag()) * getFrameTime();
}

float Ship::computeStrafeStep(float speed, float rate, int factor, bool& inputFlag)
{
    if (factor > 1)
        return rate * getFrameTime() * static_cast<float>(factor);
    const float limit = getMaxSpeed();
    if (speed > -limit && speed < limit)
        return rate * getFrameTime() * lateralBoost;
    return applyEngineFallOff(speed, rate, inputFlag, strafeChangedFlag()) * getFrameTime();
}

float Ship::applyEngineFallOff(float speed, float rate, bool& inputFlag, bool& changedFlag) const
{
    // Braking against the motion keeps its full rate.
    if ((speed < 0 && rate > 0) || (speed > 0 && rate < 0))
        return rate;
    inputFlag = true;
    changedFlag = true;
    return Afterburner::fallOffStep(speed, rate, engineFallOff);
}

bool Ship::turnTowards(float yaw, float pitch, float roll)
{
    return turnTowardsImpl(yaw, pitch, roll, !turnsThroughGain(sizeClass));
}

void Ship::setControlsLocked(bool on)
{
    if (isDying())
        return;
    setSpeedLocked(on);
    lockControls(on);
    setEnginesOff(on);
}

void Ship::enterDriveFlight(PhysicalObject* destination, float travelSpeed)
{
    formationsPart->passDriveTargetToFormation(destination);
    setThrustFactors(driveForwardFactor, driveForwardFactor, driveStrafeFactor);
    setForwardSpeed(travelSpeed);
    setBraking(true);
    setSpeedLocked(true);
    lockControls(true);
}

void Ship::leaveDriveFlight()
{
    resetRates();
    setLinearVelocity(Ogre::Vector3::ZERO);
    setSpeedLocked(false);
    lockControls(false);
}

float Ship::getGravityDriveSpeed() const
{
    return gravityDrive ? gravityDrive->getSpoolUpSpeed() : getMaxSpeed();
}

float Ship::getGravityDriveTravelSpeed() const
{
    return gravityDrive ? gravityDrive->getTravelSpeed() : getMaxSpeed();
}
