/*
 * Adapts the flank to a repair ship by drawing the point between its own bounds and pulling it
 * inward later. computeFlankPosition() arms closeInTimer, and onAimedOnFlank() runs it down and
 * then shrinks the same flankPosition that the base class steers by.
 */
#include "ai/FlankRepairPatternNode.h"

#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

#include <cmath>

namespace {
constexpr float farthestRanges = 0.85f;
constexpr float nearestRanges = 0.6f;
constexpr float heightExtents = 1.25f;
constexpr float closeInShare = 0.33f;
constexpr float shrinkFactor = 0.95f;
constexpr int shrinkSteps = 10;
} // namespace

FlankRepairPatternNode::FlankRepairPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : FlankPatternNode(world, ship, target),
      maxDistance(farthestRanges * ship->weapons().getWeaponRange() + target->getMinExtent()),
      minDistance(nearestRanges * ship->weapons().getWeaponRange() + target->getMinExtent())
{
    // Runs after the base constructor and so replaces the limit set there.
    setTimeLimit(timeLimitSeconds);
}

int FlankRepairPatternNode::manhattanLength(const Ogre::Vector3& point)
{
    int sum = static_cast<int>(std::fabs(point.x));
    // (10.6, 5.7, 3.9) gives 10, then 15, then 18, where the plain sum is 20.2.
    sum = static_cast<int>(static_cast<float>(sum) + std::fabs(point.y));
    return static_cast<int>(static_cast<float>(sum) + std::fabs(point.z));
}

void FlankRepairPatternNode::shrinkToMaxDistance()
{
    // Ten steps leave about 0.6 of the length, so with a bound of 300 a point beyond roughly 501
    // is still outside after one call.
    for (int step = 0; step<shrinkSteps&& static_cast<float>(manhattanLength(flankPosition))> maxDistance; ++step)
        flankPosition *= shrinkFactor;
}

void FlankRepairPatternNode::computeFlankPosition()
{
    drawFlankPosition(maxDistance, minDistance, heightExtents);
    // A third of 15 s comes to 4.95 s, counted only in frames in which the ship is aimed.
    closeInTimer = closeInShare * timeLimit;
    shrinkToMaxDistance();
}

void FlankRepairPatternNode::onAimedOnFlank(float seconds)
{
    closeInTimer -= seconds;
    if (closeInTimer < 0)
        shrinkToMaxDistance();
}
