/*
 * Flies at cruise speed until the approach arrives, then stops and fires, moving off again when
 * the approach no longer counts as arrived.
 */
#include "ai/StopAndGoPatternNode.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/TurnToPositionNode.h"

StopAndGoPatternNode::StopAndGoPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target)
{
    // On arrival the ship stops turning with the approach; the facing child aims instead.
    approachNode->getTurnNode().setAimCheck(false);
}

bool StopAndGoPatternNode::update(float seconds)
{
    dt = seconds;
    if (timed) {
        timer -= seconds;
        // The timer is refilled before reporting done, so the next run starts with its full time.
        if (timer < 0) {
            timer = timeLimit;
            return true;
        }
    }
    if (!approachNode->update(seconds)) {
        approachNode->setSpeed(cruise());
        return false;
    }
    approachNode->setSpeed(0);
    if (!detourStep())
        aimAndFire();
    return false;
}
