/*
 * Aims and fires until a random time limit runs out or the target is out of range. The limit is
 * drawn at construction and again at each retarget.
 */
#include "ai/RipostePatternNode.h"

#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"

namespace {
constexpr int riposteBaseSeconds = 5;
constexpr int riposteSpreadSeconds = 3;
} // namespace

RipostePatternNode::RipostePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target)
{
    drawTimeLimit();
}

void RipostePatternNode::retarget(PhysicalObject* newTarget)
{
    AttackPatternNode::retarget(newTarget);
    drawTimeLimit();
}

void RipostePatternNode::drawTimeLimit()
{
    // The draw adds 0, 1 or 2: a 2 gives 2 + 5 = 7 s.
    setTimeLimit(static_cast<float>(randomInt(riposteSpreadSeconds) + riposteBaseSeconds));
}

bool RipostePatternNode::update(float seconds)
{
    dt = seconds;
    timer -= seconds;
    if (timer < 0)
        return true;
    aim();
    // A target out of reach ends the riposte without a shot.
    if (targetDistance() >= weaponRange())
        return true;
    fireWhenAligned();
    return false;
}
