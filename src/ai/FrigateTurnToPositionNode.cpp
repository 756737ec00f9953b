/*
 * Turns a ship towards a point under frigate limits: the demands are computed first, then cut
 * down, and only then handed to the motion.
 */
#include "ai/FrigateTurnToPositionNode.h"

#include "ai/ShipMotion.h"

namespace {
constexpr float frigateRollBand = 5;
constexpr float frigateSteepPitch = 50;
constexpr float frigateNoPitchYaw = 20;
constexpr float frigateMaxPitch = 3.5f;
} // namespace

bool FrigateTurnToPositionNode::update(float seconds)
{
    dt = seconds;
    turned = false;
    computeDemands();
    const float currentRoll = motion().getRollDegrees();
    if (currentRoll > frigateRollBand || currentRoll < -frigateRollBand || suppressRoll)
        roll = 0;
    limitPitch(frigateSteepPitch, frigateNoPitchYaw, frigateMaxPitch);
    aimed = checkAim();
    turned = motion().turnTowards(yaw, pitch, roll);
    // Without an aim check the roll is levelled every frame; with one, only in frames where the
    // aim holds.
    if (levelRollWhenTurned && (!aimCheck || aimed))
        motion().levelRoll();
    return turned;
}
