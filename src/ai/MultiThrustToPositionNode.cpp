/*
 * Flies a ship to a point by thrusting on every axis in each update, reusing the inherited thrust
 * and arrival test with a larger overshoot factor and no detour.
 */
#include "ai/MultiThrustToPositionNode.h"

#include "ai/ShipMotion.h"

namespace {
constexpr float multiThrustOvershoot = 1.2f;
} // namespace

MultiThrustToPositionNode::MultiThrustToPositionNode(WorldFactory* world, Ship* ship,
                                                     const Ogre::Vector3& targetPosition)
    : ThrustToPositionNode(world, ship, targetPosition)
{
    overshootFactor = multiThrustOvershoot;
}

bool MultiThrustToPositionNode::update(float seconds)
{
    dt = seconds;
    workingTarget = targetPosition;
    motion().setReverseSpeed(0);
    thrustAllAxes();
    return isWithinArrival();
}
