/*
 * Runs the stages of TailPatternNode with two changes: behindDepth places the point behind at a
 * share of weapon range, and finalStage keeps the ship on that point by thrusters while it aims
 * and fires.
 */
#include "ai/TailPatternHoldBehindNode.h"

#include "ai/MultiThrustToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"

namespace {
constexpr float holdBehindTimeLimit = 7;
constexpr float holdBehindRange = 0.6f;
} // namespace

TailPatternHoldBehindNode::TailPatternHoldBehindNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : TailPatternNode(world, ship, target),
      holdNode(std::make_unique<MultiThrustToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    holdNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(holdBehindTimeLimit);
}

TailPatternHoldBehindNode::~TailPatternHoldBehindNode() = default;

bool TailPatternHoldBehindNode::forgetObject(PhysicalObject* object)
{
    holdNode->forgetObject(object);
    return TailPatternNode::forgetObject(object);
}

float TailPatternHoldBehindNode::behindDepth() const
{
    // With a weapon range of 500 the point lies 300 behind.
    return holdBehindRange * weaponRange();
}

bool TailPatternHoldBehindNode::finalStage(float seconds)
{
    aimAndFire();
    // Aimed but out of reach: catch up.
    if (facingNode->isAimed() && targetDistance() > weaponRange())
        motion().engageAfterburner();
    // Converted anew each frame, since the point is kept relative to the target and moves with it.
    holdNode->setTargetPosition(toWorld(behindPosition));
    holdNode->update(seconds);
    // Reaching the point ends nothing; only the timer ends the stage.
    timer -= seconds;
    return timer < 0;
}
