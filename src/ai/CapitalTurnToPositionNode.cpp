/*
 * One frame of turning for a big ship: the yaw and pitch demands are computed, the pitch is
 * limited, and only then is the aim tested and the turn made. Roll is kept out of the turn and
 * levelled separately once the lean reaches 2.5 degrees either way.
 */
#include "ai/CapitalTurnToPositionNode.h"

#include "ai/ShipMotion.h"

namespace {
constexpr float capitalLevelBand = 2.5f;
constexpr float capitalSteepPitch = 50;
constexpr float capitalNoPitchYaw = 65;
constexpr float capitalMaxPitch = 5.5f;
} // namespace

bool CapitalTurnToPositionNode::update(float seconds)
{
    dt = seconds;
    turned = false;
    computeDemands();
    roll = 0;
    const float currentRoll = motion().getRollDegrees();
    const bool levelNeeded = !(-capitalLevelBand < currentRoll && currentRoll < capitalLevelBand);
    limitPitch(capitalSteepPitch, capitalNoPitchYaw, capitalMaxPitch);
    aimed = checkAim();
    turned = motion().turnTowards(yaw, pitch, 0);
    if (levelNeeded)
        motion().levelRoll();
    return turned;
}
