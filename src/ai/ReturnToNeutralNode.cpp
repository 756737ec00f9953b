/*
 * Levels a ship through its motion controls, finishing in the first frame where roll and pitch
 * both report level.
 */
#include "ai/ReturnToNeutralNode.h"

#include "ai/ShipMotion.h"

ReturnToNeutralNode::ReturnToNeutralNode(WorldFactory* world, Ship* ship)
    : AINode(world, ship, AINodeType::ReturnToNeutral)
{
    temporary = true;
}

bool ReturnToNeutralNode::update(float seconds)
{
    dt = seconds;
    // Roll first; both steps run every frame.
    const bool rollLevel = motion().levelRoll();
    // Kept in a local, because && between the calls would skip pitch until roll is level.
    const bool pitchLevel = motion().levelPitch();
    return rollLevel && pitchLevel;
}

void ReturnToNeutralNode::start()
{
    AINode::start();
    motion().setReverseSpeed(0);
    motion().setSpeedControl(true);
}
